#!/usr/bin/env bash
# Checks the manual pages of the unpacked package: every program in /usr/bin
# has its page in English and in Russian, and each page reads cleanly with
# lexgrog (the whatis line) and with man's own warnings on; every file of the
# system a page names is in the package.
# Usage: check-man.sh SCRATCH_DIR
set -euo pipefail
root=$1/root
export LC_ALL=C.UTF-8 MANWIDTH=80

. "$(dirname "$0")/failures.sh"

programs=("$root"/usr/bin/*)
[ -e "${programs[0]}" ] || fail "no programs in /usr/bin"
for program in "${programs[@]}"; do
  name=$(basename "$program")
  for dir in man1 ru/man1; do
    page=$root/usr/share/man/$dir/$name.1.gz
    [ -f "$page" ] || { fail "no manual page $dir/$name.1.gz"; continue; }
    gzip -t "$page" || fail "$dir/$name.1.gz is not gzip data"
    whatis=$(lexgrog "$page") || fail "lexgrog cannot read the NAME section of $dir/$name.1.gz"
    echo "$whatis"
    grep -qF "\"$name - " <<<"$whatis" || fail "the whatis line of $dir/$name.1.gz does not name $name"
    warnings=$(man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man --warnings on $dir/$name.1.gz: $warnings"
    for named in $(man -l "$page" 2>/dev/null | grep -o '/usr/[^ ,;:)]*'); do
      [ -e "$root$named" ] || fail "$dir/$name.1.gz names $named, which the package does not hold"
    done
  done
done

finish "manual pages checked: ${#programs[@]} program(s)"
