#!/usr/bin/env bash
# Builds the Debian packages from the sources, as the README tells a lab's
# administrator to (scripts/build-deb.sh), into SCRATCH/out, and unpacks
# konstr-lr1 into SCRATCH/root, as dpkg would lay it out on a lab machine,
# for the checks that follow, with the version it was given in SCRATCH/version.
# Usage: build-deb.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
source_dir=$1 scratch=$2

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
# The version the build gets, kept for the checks: the checkout may move on
# (a commit) while they run.
"$source_dir/scripts/deb-version.sh" "$source_dir" >"$scratch/version"
"$source_dir/scripts/build-deb.sh" "$scratch/out"
debs=("$scratch"/out/konstr-lr1_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one konstr-lr1 .deb in $scratch/out" >&2; exit 1; }
dpkg -x "${debs[0]}" "$scratch/root"
echo "package: ${debs[0]}"
