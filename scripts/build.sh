#!/usr/bin/env bash
# Configures (once) and builds the program and its tests in build/, or in
# $BUILD_DIR with the CMake options given as arguments; $BUILD_TARGET, when
# set, builds only that target. CMAKE_BUILD_PARALLEL_LEVEL, when set, caps
# the parallel jobs (on a shared machine); otherwise every processor is used.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
fi
target=()
if [ -n "${BUILD_TARGET:-}" ]; then
  target=(--target "$BUILD_TARGET")
fi
cmake --build "$build_dir" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" "${target[@]}"
