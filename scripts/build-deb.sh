#!/usr/bin/env bash
# Builds the lab's Debian package the way Debian builds packages
# (dpkg-buildpackage over debian/): konstr-lr1, konstr-lr1-dbgsym with the
# debugging symbols, and the source package, all into OUT_DIR. The build runs
# in a copy of the files under version control, as they are in this checkout
# (changes not yet committed included), so nothing built or left lying in the
# checkout goes in, and nothing is written into it. The copy's changelog gets
# the version of this build (scripts/deb-version.sh) and, between releases,
# the commit's date, from which the build takes its time stamps.
# --maintainer and --homepage name whoever builds the package for a lab, and
# the program's web page, in the package's fields, changelog and copyright.
# Usage: scripts/build-deb.sh [--maintainer "Name <address>"] [--homepage URL] OUT_DIR
set -euo pipefail
usage() { echo "Usage: $0 [--maintainer \"Name <address>\"] [--homepage URL] OUT_DIR" >&2; exit 2; }
maintainer='' homepage=''
while [ $# -gt 1 ]; do
  case $1 in
    --maintainer) maintainer=$2; shift 2 ;;
    --homepage) homepage=$2; shift 2 ;;
    *) usage ;;
  esac
done
[ $# -eq 1 ] || usage
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
source_dir=$PWD

version=$(scripts/deb-version.sh)
release=$(dpkg-parsechangelog -S Version)
work=$(mktemp -d "$out/build.XXXXXX")
tree=$work/konstr-lr1-$version
mkdir "$tree"
# A file deleted but not yet committed is left out.
git -c safe.directory='*' ls-files -z --cached |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$tree"

cd "$tree"
if [ "$version" != "$release" ]; then
  commit=$(git -C "$source_dir" -c safe.directory='*' rev-parse HEAD)
  stamp=$(date -u -R -d "@$(git -C "$source_dir" -c safe.directory='*' log -1 --format=%ct HEAD)")
  # The first entry becomes this build's: its version, a line naming the
  # commit, and the commit's date on its closing line.
  awk -v version="$version" -v commit="$commit" -v stamp="$stamp" '
    NR == 1 { sub(/\([^)]*\)/, "(" version ")"); print; getline; print
              print "  * Built between releases, from commit"; print "    " commit "."; next }
    !done && /^ -- / { sub(/>  .*$/, ">  " stamp); done = 1 }
    { print }' debian/changelog >debian/changelog.new
  mv debian/changelog.new debian/changelog
fi
if [ -n "$maintainer" ]; then
  # The entries signed with the project's placeholder (the Maintainer that
  # control names) are signed by whoever builds the package.
  placeholder=$(sed -n 's/^Maintainer: //p' debian/control)
  sed -i "s|^Maintainer: .*|Maintainer: $maintainer|" debian/control
  awk -v old=" -- $placeholder  " -v new=" -- $maintainer  " \
    'index($0, old) == 1 { $0 = new substr($0, length(old) + 1) } { print }' debian/changelog >debian/changelog.new
  mv debian/changelog.new debian/changelog
fi
if [ -n "$homepage" ]; then
  sed -i "s|^Standards-Version: .*|&\nHomepage: $homepage|" debian/control
  sed -i "s|^Upstream-Name: .*|&\nSource: $homepage|" debian/copyright
fi

# The time stamps come from the changelog, as on Debian's own build machines.
unset SOURCE_DATE_EPOCH
# No compiler cache, should the environment name one for CMake: a cache hit
# made in another folder writes that folder's paths into the debugging
# symbols (ccache's CCACHE_BASEDIR rewrites them), and the package would
# differ from one built without it.
unset CMAKE_CXX_COMPILER_LAUNCHER
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
if ! dpkg-buildpackage -us -uc --jobs="$jobs" >"$out/build.log" 2>&1; then
  tail -40 "$out/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
fi
cd "$out"
# The results go into OUT_DIR, the copy and its build away.
find "$work" -maxdepth 1 -type f -exec mv -t "$out" {} +
rm -rf "$work"
ls "$out"
