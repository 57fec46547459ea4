#!/usr/bin/env bash
# The version of a package built from this checkout. The first entry of
# debian/changelog names the release being worked towards (or the last one,
# until that entry is written); a commit tagged v<that version> is the release
# itself. Any other commit is a build between releases, numbered by its date
# (UTC), the count of commits leading to it and its short hash, so that later
# builds sort higher: below the release while it is still to come
# (1.1.0~git20261225.190.acc0c17 < 1.1.0), above it once it is tagged
# (1.1.0+git20261226.195.0123abc > 1.1.0).
# Usage: scripts/deb-version.sh [SOURCE_DIR]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
# The sources may belong to another user (a CI root reading a bind mount).
git=(git -c safe.directory='*')
"${git[@]}" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "$PWD is not a git checkout: its builds cannot be told apart" >&2; exit 1; }
release=$(dpkg-parsechangelog -S Version)
if [ "$("${git[@]}" tag --points-at HEAD --list "v$release")" = "v$release" ]; then
  echo "$release"
  exit
fi
if [ "$("${git[@]}" rev-parse --is-shallow-repository)" = true ]; then
  echo "A shallow clone does not hold the commits that number a build: git fetch --unshallow" >&2
  exit 1
fi
separator='~'
if "${git[@]}" rev-parse -q --verify "refs/tags/v$release" >/dev/null &&
   "${git[@]}" merge-base --is-ancestor "v$release" HEAD; then
  separator=+
fi
date=$(TZ=UTC "${git[@]}" log -1 --date=format-local:%Y%m%d --format=%cd HEAD)
count=$("${git[@]}" rev-list --count HEAD)
hash=$("${git[@]}" rev-parse --short=7 HEAD)
echo "$release${separator}git$date.$count.$hash"
