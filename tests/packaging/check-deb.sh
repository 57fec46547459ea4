#!/usr/bin/env bash
# Builds the Debian package from a finished build tree, then checks its control
# data, its file list and the files themselves after unpacking it into a
# scratch root, as dpkg would lay them out on a lab machine.
# Usage: check-deb.sh BUILD_DIR SCRATCH_DIR APP_ID VERSION
set -euo pipefail
build_dir=$1 scratch=$2 app_id=$3 version=$4

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$scratch"
mkdir -p "$scratch/out" "$scratch/root"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one .deb in $scratch/out" >&2; exit 1; }
deb=${debs[0]}
echo "package: $deb"

# ---- Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = konstr-lr1 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
synopsis=$(field Description | sed -n 1p)
[ -n "$synopsis" ] || fail "no Description"
[ "$(field Description | sed -n '2s/^ *//p')" != "$synopsis" ] || fail "the long Description repeats its synopsis"
depends=$(field Depends)
echo "Depends: $depends"
# The libraries dpkg-shlibdeps must have found (libqt6svg6 brings the SVG image
# plugin for the wizard's pictures, libqt6printsupport6 the report's printing),
# and the fonts, declared by hand.
depends_names=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//')
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libqt6printsupport6 fonts-liberation; do
  grep -qxF "$dep" <<<"$depends_names" || fail "Depends lacks $dep"
done
duplicated=$(sort <<<"$depends_names" | uniq -d)
[ -z "$duplicated" ] || fail "Depends names twice: $duplicated"
if grep -q 'libasan\|libubsan' <<<"$depends"; then fail "Depends names a sanitizer run-time"; fi

# ---- File list: the program and its desktop files, all under /usr.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/konstr-lr1
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "./usr/share/mime/packages/$app_id.xml"
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -v '^\./usr/\|^\./$\|^\./usr/$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
if grep -q '^\./usr/local/' <<<"$contents"; then fail "files under /usr/local"; fi

# ---- The unpacked files.
root=$scratch/root
dpkg -x "$deb" "$root"
program=$root/usr/bin/konstr-lr1
[ -x "$program" ] || fail "konstr-lr1 is not executable"
file -b "$program" | grep -q 'ELF .* executable\|ELF .* pie executable' || fail "konstr-lr1 is not an ELF program: $(file -b "$program")"
file -b "$program" | grep -q ', stripped' || fail "konstr-lr1 is not stripped"
missing_libs=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing_libs" ] || fail "unresolved libraries: $missing_libs"

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=konstr-lr1 %f' "$desktop" || fail "the desktop entry does not start konstr-lr1 with the file"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
# The description, its desktop entry and its icon, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree"
file -b "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q 'SVG' || fail "the icon is not an SVG image"

# ---- Every declared dependency is a package this Debian release has.
apt-get install -s -qq --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log" >&2; fail "apt-get cannot resolve the package's dependencies"; }

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "package checks passed"
