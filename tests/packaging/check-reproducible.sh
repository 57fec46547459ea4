#!/usr/bin/env bash
# Builds the packages a second time from the source package that build-deb.sh
# made, elsewhere, in another time zone and with another umask, as Debian's
# reproducibility checks vary a build, and compares the two byte for byte.
# Usage: check-reproducible.sh SCRATCH_DIR
set -euo pipefail
scratch=$1
rebuild=$scratch/rebuild

. "$(dirname "$0")/failures.sh"

rm -rf "$rebuild"
mkdir -p "$rebuild"
dsc=$(echo "$scratch"/out/*.dsc)
dpkg-source -x "$dsc" "$rebuild/konstr-lr1" >"$rebuild/unpack.log" 2>&1 ||
  { cat "$rebuild/unpack.log" >&2; fail "dpkg-source cannot unpack $dsc"; finish; }
# No compiler cache, as for the first build (scripts/build-deb.sh).
if ! (cd "$rebuild/konstr-lr1" && umask 0002 &&
      env -u CMAKE_CXX_COMPILER_LAUNCHER -u SOURCE_DATE_EPOCH TZ=XXX-11 \
        dpkg-buildpackage -us -uc -b --jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}") >"$rebuild/build.log" 2>&1; then
  tail -40 "$rebuild/build.log" >&2
  fail "the second build failed; its log is $rebuild/build.log"
  finish
fi

count=0
for deb in "$scratch"/out/*.deb; do
  count=$((count + 1))
  name=$(basename "$deb")
  again=$rebuild/$name
  [ -f "$again" ] || { fail "the second build made no $name"; continue; }
  if cmp -s "$deb" "$again"; then
    echo "same: $name ($(sha256sum <"$deb" | cut -c1-16))"
    continue
  fi
  fail "$name differs between the two builds"
  # What differs: the control data or which of the files.
  dpkg-deb -R "$deb" "$rebuild/first-$name"
  dpkg-deb -R "$again" "$rebuild/second-$name"
  diff -rq "$rebuild/first-$name" "$rebuild/second-$name" >&2 || true
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$again") >&2 || true
done
[ "$count" -ge 2 ] || fail "expected the program's package and its debugging symbols, found $count package(s)"

finish "the two builds are byte for byte the same: $count package(s)"
