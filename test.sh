#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest three
# times over: the normal build (build/), the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/), and the fuzz targets of the
# design core with Clang's libFuzzer (build-fuzz/); between them the hand-off
# on a headless Wayland compositor (scripts/wayland-round.sh). Quick when all
# is built.
set -euo pipefail
cd "$(dirname "$0")"
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
section() { printf '\n======== %s ========\n' "$*"; }
# Each round's CTest summary, added up for the closing line.
. scripts/ctest-totals.sh
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run_ctest() { ctest "$@" --output-on-failure -j "$jobs" | tee -a "$log"; }

section "Dependencies"
scripts/install-deps.sh

section "Build and tests (build/)"
scripts/build.sh
run_ctest --test-dir build

section "Hand-off on Wayland (sway, headless)"
scripts/wayland-round.sh build

section "Tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
BUILD_DIR=build-asan scripts/build.sh -DLR1_SANITIZE=ON -DLR1_BUILD_BENCH=OFF
# LeakSanitizer stays on, with no suppressions: on the offscreen platform that
# the tests use, Qt and fontconfig free what they allocate or keep it reachable
# until exit, so any leak it reports is one of ours.
UBSAN_OPTIONS=print_stacktrace=1 run_ctest --test-dir build-asan

section "Fuzz targets, Clang and libFuzzer (build-fuzz/)"
BUILD_DIR=build-fuzz BUILD_TARGET=fuzzers scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ \
  -DLR1_BUILD_FUZZ=ON -DLR1_BUILD_TESTS=OFF -DLR1_BUILD_BENCH=OFF
run_ctest --test-dir build-fuzz

section "All tests passed"
echo "$(ctest_passed "$log") passed, 0 failed"
