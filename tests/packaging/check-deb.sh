#!/usr/bin/env bash
# Checks the Debian package that build-deb.sh made and unpacked: its control
# data, its dependencies against what the programs really load, its file list
# and the files themselves, and the debugging symbols beside it.
# Usage: check-deb.sh SOURCE_DIR SCRATCH_DIR APP_ID HOMEPAGE QTPATHS QT_PLUGIN...
# (each QT_PLUGIN a path inside Qt's plugin folder, which QTPATHS tells)
set -euo pipefail
source_dir=$1 scratch=$2 app_id=$3 homepage=$4 qtpaths=$5
shift 5
plugin_dir=$("$qtpaths" --plugin-dir)
plugins=()
for plugin in "$@"; do plugins+=("$plugin_dir/$plugin"); done
here=$(dirname "$0")

. "$here/failures.sh"

deb=$(echo "$scratch"/out/konstr-lr1_*.deb)
root=$scratch/root
version=$(cat "$scratch/version")
# The program's own library folder, where the print system's module stands.
module_dir=usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/konstr-lr1

# ---- Control data.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = konstr-lr1 ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ "$(field Homepage)" = "$homepage" ] || fail "Homepage is '$(field Homepage)', not the configured '$homepage'"
synopsis=$(field Description | sed -n 1p)
[ -n "$synopsis" ] || fail "no Description"
[ "$(field Description | sed -n '2s/^ *//p')" != "$synopsis" ] || fail "the long Description repeats its synopsis"

# ---- Depends: every package that holds a library the programs link, a Qt
# plugin they load or the fonts they draw with, and nothing else. The fonts
# are alternatives: whichever of them the machine has installed must be one.
# Debian 13
# renamed some libraries for its 64-bit time (libqt6core6t64), so the names
# are those of the packages this release's files are in.
depends=$(field Depends)
# Qt's Russian texts are wanted, not needed: the program runs without them.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is not qt6-translations-l10n"
# «Далее» starts the next laboratory program through wine.
[ "$(field Suggests)" = wine ] || fail "Suggests is '$(field Suggests)', not wine"
echo "Depends: $depends"
# One alternative group a line, each name alone, versions dropped.
groups=$(tr ',' '\n' <<<"$depends" | sed 's/([^)]*)//g; s/|/ /g; s/  */ /g; s/^ //; s/ $//')
# The package a file is in; Debian 12 and 13 list some libraries under /lib,
# whose files are reached through /usr/lib too.
owner() {
  local file
  for file in "$1" "$(readlink -f "$1")" "${1#/usr}"; do
    if dpkg -S "$file" >/dev/null 2>&1; then
      dpkg -S "$file" | sed -n '1s/[:,].*//p'
      return
    fi
  done
  fail "no package holds $1"
}
programs=()
while IFS= read -r -d '' file; do
  if [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ]; then programs+=("$file"); fi
done < <(find "$root" -type f -print0)
[ ${#programs[@]} -ge 1 ] || fail "the package holds no program"
needed=()
for program in "${programs[@]}"; do
  for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
    path=$(ldd "$program" | awk -v so="$soname" '$1 == so { print $3 }')
    [ -n "$path" ] || { fail "${program#"$root"} links $soname, which is not installed"; continue; }
    needed+=("$(owner "$path")")
  done
done
for plugin in "${plugins[@]}"; do needed+=("$(owner "$plugin")"); done
for family in "Liberation Sans" "Liberation Mono"; do
  needed+=("$(owner "$(fc-match -f '%{file}' "$family")")")
done
mapfile -t needed < <(printf '%s\n' "${needed[@]}" | sort -u)
echo "needed: ${needed[*]}"
for package in "${needed[@]}"; do
  tr ' ' '\n' <<<"$groups" | grep -qxF -- "$package" || fail "Depends lacks $package"
done
while read -r group; do
  used=0
  for alternative in $group; do
    for package in "${needed[@]}"; do [ "$alternative" = "$package" ] && used=1; done
  done
  [ $used -eq 1 ] || fail "Depends names '$group', which nothing in the package uses"
done <<<"$groups"
# The Qt libraries themselves, whichever name this release gives them.
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
  tr ' ' '\n' <<<"$groups" | grep -qxE -- "${library}(t64)?" || fail "Depends lacks $library"
done
# A library the programs link may also stand in an alternative, as libqt6svg6
# does beside the SVG plugin's package; alone it is named once.
duplicated=$(grep -v ' ' <<<"$groups" | sort | uniq -d)
[ -z "$duplicated" ] || fail "Depends names twice: $duplicated"

# ---- File list: the program, its desktop files and its documents, all under /usr.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
expected=(
  ./usr/bin/konstr-lr1
  ./usr/bin/konstr-lr1-teacher
  "./$module_dir/konstr-lr1-printing.so"
  "./usr/share/applications/$app_id.desktop"
  "./usr/share/metainfo/$app_id.metainfo.xml"
  "./usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "./usr/share/mime/packages/$app_id.xml"
  ./usr/share/doc/konstr-lr1/copyright
  ./usr/share/doc/konstr-lr1/changelog.gz
  ./usr/share/doc/konstr-lr1/README.md.gz
)
for path in "${expected[@]}"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
outside=$(grep -v '^\./usr/\|^\./$\|^\./usr/$' <<<"$contents" || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"
if grep -q '^\./usr/local/' <<<"$contents"; then fail "files under /usr/local"; fi

# ---- The unpacked files.
program=$root/usr/bin/konstr-lr1
[ -x "$program" ] || fail "konstr-lr1 is not executable"
file -b "$program" | grep -q 'ELF .* executable\|ELF .* pie executable' || fail "konstr-lr1 is not an ELF program: $(file -b "$program")"
file -b "$program" | grep -q ', stripped' || fail "konstr-lr1 is not stripped"
missing_libs=$(ldd "$program" | grep 'not found' || true)
[ -z "$missing_libs" ] || fail "unresolved libraries: $missing_libs"
# The print system's module, which the program loads from its library folder.
module=$root/$module_dir/konstr-lr1-printing.so
file -b "$module" | grep -q 'ELF .* shared object' || fail "the print system's module is not a shared object"
file -b "$module" | grep -q ', stripped' || fail "the print system's module is not stripped"
[ -z "$(ldd "$module" | grep 'not found' || true)" ] || fail "the print system's module has unresolved libraries"
readelf --dyn-syms -W "$module" | awk '$4 == "FUNC" && $7 != "UND" { print $8 }' | grep -qx lr1_print_system_1 ||
  fail "the print system's module does not export its entry"
# The program looks for it there, by the folder's path from its own (a UTF-16 text in the program).
strings -el "$program" | grep -qxF "/../${module_dir#usr/}/" ||
  fail "the program does not look for the print system's module in its package's library folder"

desktop=$root/usr/share/applications/$app_id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx 'Exec=konstr-lr1 %f' "$desktop" || fail "the desktop entry does not start konstr-lr1 with the file"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon is not $app_id"
# The description, its desktop entry and its icon, as a software centre reads them.
bash "$here/validate-appstream.sh" "$homepage" validate-tree "$root" || fail "appstreamcli validate-tree"
file -b "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" | grep -q 'SVG' || fail "the icon is not an SVG image"

# The changelog and the description name the same version and date.
changelog=$(zcat "$root/usr/share/doc/konstr-lr1/changelog.gz")
head -1 <<<"$changelog" | grep -qF "konstr-lr1 ($version) " || fail "the changelog's first entry is not version $version"
release=$(grep -o '<release [^>]*>' "$root/usr/share/metainfo/$app_id.metainfo.xml")
grep -qF "version=\"$version\"" <<<"$release" || fail "the description's release is not $version: $release"
release_date=$(sed 's/.*date="\([^"]*\)".*/\1/' <<<"$release")
changelog_date=$(sed -n 's/^ -- .*>  //p' <<<"$changelog" | head -1)
[ "$(date -u -d "$changelog_date" +%F)" = "$release_date" ] ||
  fail "the changelog is dated $changelog_date, the description's release $release_date"
grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  "$root/usr/share/doc/konstr-lr1/copyright" || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: MIT' "$root/usr/share/doc/konstr-lr1/copyright" || fail "the copyright file does not name the MIT licence"
# The holder and the permission notice are those of LICENSE: the text after
# the last "License: MIT", its lines unindented and " ." read as empty.
notice=$(awk '/^License: MIT$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
  "$root/usr/share/doc/konstr-lr1/copyright" | sed 's/^ //; s/^\.$//')
[ "$notice" = "$(sed -n '/^Permission/,$p' "$source_dir/LICENSE")" ] ||
  fail "the copyright file's licence text is not LICENSE's"
holder=$(sed -n 's/^Copyright (c) //p' "$source_dir/LICENSE")
grep -qxF "Copyright: $holder" "$root/usr/share/doc/konstr-lr1/copyright" ||
  fail "the copyright file does not name LICENSE's holder, $holder"

# ---- The debugging symbols: one file for each program, under its build id.
dbgsym=$scratch/out/konstr-lr1-dbgsym_${version}_$(dpkg --print-architecture).deb
if [ -f "$dbgsym" ]; then
  symbols=$(dpkg-deb -c "$dbgsym" | awk '{print $NF}')
  for program in "${programs[@]}"; do
    id=$(readelf -n "$program" | sed -n 's/^ *Build ID: //p')
    [ -n "$id" ] || { fail "${program#"$root"} has no build id"; continue; }
    grep -qxF "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$symbols" ||
      fail "the debugging symbols of ${program#"$root"} are not in $(basename "$dbgsym")"
  done
else
  fail "no package of debugging symbols: $dbgsym"
fi

# ---- Every declared dependency is a package this Debian release has.
apt-get install -s -qq --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log" >&2; fail "apt-get cannot resolve the package's dependencies"; }

finish "package checks passed"
