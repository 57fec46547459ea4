#!/usr/bin/env bash
# Builds the Debian package from a finished build tree into SCRATCH/out and
# unpacks it into SCRATCH/root, as dpkg would lay it out on a lab machine, for
# the checks that follow.
# Usage: build-deb.sh BUILD_DIR SCRATCH_DIR
set -euo pipefail
build_dir=$1 scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $scratch/out" >&2; exit 1; }
dpkg -x "${debs[0]}" "$scratch/root"
echo "package: ${debs[0]}"
