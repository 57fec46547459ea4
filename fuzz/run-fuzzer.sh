#!/usr/bin/env bash
# Runs one fuzz target for a bounded number of inputs, from a fixed seed so that
# a failure repeats. New inputs go to a scratch folder, never into the corpus
# kept with the sources; a failing input is left there as crash-* or leak-*.
# Usage: run-fuzzer.sh FUZZER CORPUS_DIR SCRATCH_DIR RUNS [libFuzzer options...]
set -euo pipefail
fuzzer=$1 corpus=$2 scratch=$3 runs=$4
shift 4
rm -rf "$scratch"
mkdir -p "$scratch/new"
exec "$fuzzer" "$scratch/new" "$corpus" -runs="$runs" -seed=1 -artifact_prefix="$scratch/" \
  -print_final_stats=1 "$@"
