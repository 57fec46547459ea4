#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test through CTest three
# times over: the normal build (build/), the same tests under AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/), and the fuzz targets of the
# design core with Clang's libFuzzer (build-fuzz/). Quick when all is built.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
section() { printf '\n======== %s ========\n' "$*"; }

section "Dependencies"
scripts/install-deps.sh

section "Build and tests (build/)"
scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

section "Tests under AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/)"
BUILD_DIR=build-asan scripts/build.sh -DLR1_SANITIZE=ON -DLR1_BUILD_BENCH=OFF
# LeakSanitizer stays on, with no suppressions: on the offscreen platform that
# the tests use, Qt and fontconfig free what they allocate or keep it reachable
# until exit, so any leak it reports is one of ours.
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j "$jobs"

section "Fuzz targets, Clang and libFuzzer (build-fuzz/)"
BUILD_DIR=build-fuzz BUILD_TARGET=fuzzers scripts/build.sh -DCMAKE_CXX_COMPILER=clang++ \
  -DLR1_BUILD_FUZZ=ON -DLR1_BUILD_TESTS=OFF -DLR1_BUILD_BENCH=OFF
ctest --test-dir build-fuzz --output-on-failure -j "$jobs"

section "All tests passed"
