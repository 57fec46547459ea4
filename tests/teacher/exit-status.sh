#!/usr/bin/env bash
# The installed program's exit statuses as a shell sees them, and what goes to
# stdout and stderr. Usage: exit-status.sh PROGRAM SCRATCH_DIR
set -uo pipefail
program=$1 scratch=$2
failures=0
expect() { # STATUS STDOUT_EMPTY(yes|no) STDERR_EMPTY(yes|no) ARGUMENTS...
  local status=$1 out_empty=$2 err_empty=$3; shift 3
  "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  [ "$got" -eq "$status" ] || { echo "FAIL: '$*' ended with $got, not $status" >&2; failures=$((failures + 1)); }
  [ "$([ -s "$scratch/out" ] && echo no || echo yes)" = "$out_empty" ] || { echo "FAIL: '$*' stdout" >&2; failures=$((failures + 1)); }
  [ "$([ -s "$scratch/err" ] && echo no || echo yes)" = "$err_empty" ] || { echo "FAIL: '$*' stderr" >&2; failures=$((failures + 1)); }
}
rm -rf "$scratch" && mkdir -p "$scratch"
expect 0 no yes --help
expect 2 yes no
expect 2 yes no assign --count 3
expect 0 yes yes assign --count 3 --seed 1 --out "$scratch/group"
expect 0 no yes answers "$scratch/group"
expect 1 no no answers "$scratch/group" "$scratch/missing.lr1"
# The issued files handed back unchanged are each a right submission.
expect 0 no yes check --issued "$scratch/group" "$scratch/group"
expect 1 no yes check --issued "$scratch/group" "$scratch/group/variant-01.lr1"
expect 2 yes no check --issued "$scratch/group"
grep -q '^Использование:' <("$program" --help) || { echo "FAIL: the help is not the Russian one" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ]
