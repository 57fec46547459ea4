#!/usr/bin/env bash
# Debian's own package checker on the source package and the binary packages
# (the .changes of the build names them all), pedantic: no error and no
# warning, but for those that only facts the project has not got yet would
# clear: a maintainer address (the unconfigured one is on localhost) and a
# homepage (without it the newer AppStream validator fails the description,
# which the metainfo test checks apart from that). Info and pedantic notes are
# shown, not failed on.
# Usage: check-lintian.sh SCRATCH_DIR HOMEPAGE
set -uo pipefail
scratch=$1 homepage=$2
. "$(dirname "$0")/verdict.sh"
changes=$(echo "$scratch"/out/*.changes)
deb=$(echo "$scratch"/out/konstr-lr1_*.deb)

tolerated=()
if dpkg-deb -f "$deb" Maintainer | grep -q '@localhost>'; then
  tolerated+=(bogus-mail-host bogus-mail-host-in-debian-changelog)
fi
if [ -z "$homepage" ]; then
  tolerated+=(appstream-metadata-validation-failed)
fi

lintian --version
report=$(lintian --pedantic --display-info --display-experimental "$changes" 2>&1)
status=$?
echo "$report"
verdict lintian "$status" "$report" "${tolerated[@]}" || exit 1
echo "lintian: nothing beyond the unconfigured maintainer and homepage"
