#!/usr/bin/env bash
# The version scripts/deb-version.sh gives a build, in a small git history
# made here: a tagged release, builds after it, the next release's changelog
# entry with builds towards it, and that release tagged. Each build must sort
# above every earlier one and on the right side of the releases, as apt
# compares them, so that a lab's repository never takes an older build for a
# newer one.
# Usage: check-version.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
deb_version=$1/scripts/deb-version.sh scratch=$2

. "$(dirname "$0")/failures.sh"

rm -rf "$scratch"
mkdir -p "$scratch/repo/debian"
cd "$scratch/repo"
git=(git -c user.name=Tester -c user.email=tester@localhost -c init.defaultBranch=main -c tag.gpgSign=false)
"${git[@]}" init -q .
entry() {
  printf 'konstr-lr1 (%s) unstable; urgency=medium\n\n  * Release %s.\n\n -- Tester <tester@localhost>  %s\n\n' \
    "$1" "$1" "$(date -u -R -d "$2")"
}
# commit DATE MESSAGE: a commit made on that day (UTC).
commit() {
  GIT_COMMITTER_DATE="$1T10:00:00+0500" GIT_AUTHOR_DATE="$1T10:00:00+0500" \
    "${git[@]}" commit -q --allow-empty -am "$2"
}
short() { "${git[@]}" rev-parse --short=7 HEAD; }

# Each step: what is done, then the version a build of that commit must get
# (with HASH for the commit's short hash), and how it must compare with the
# build of the step before (dpkg --compare-versions operator), if any.
entry 1.0.0 2026-12-22 >debian/changelog
"${git[@]}" add debian/changelog
commit 2026-12-22 "release 1.0.0"
"${git[@]}" tag v1.0.0
versions=()
check() {
  local expected=${1//HASH/$(short)} got
  got=$("$deb_version" "$scratch/repo") || { fail "no version for '$2'"; return; }
  [ "$got" = "$expected" ] || fail "$2: version $got, not $expected"
  if [ ${#versions[@]} -gt 0 ]; then
    dpkg --compare-versions "$got" gt "${versions[-1]}" || fail "$2: $got does not sort above ${versions[-1]}"
  fi
  echo "$2: $got"
  versions+=("$got")
}
check 1.0.0 "the tagged release"
commit 2026-12-23 "a fix after the release"
check "1.0.0+git20261223.2.HASH" "a build after the release"
# The morning of the 24th at +0500 is still the 23rd in UTC.
GIT_COMMITTER_DATE="2026-12-24T03:00:00+0500" "${git[@]}" commit -q --allow-empty -m "another fix"
check "1.0.0+git20261223.3.HASH" "a build the same day in UTC"
{ entry 1.1.0 2026-12-24; cat debian/changelog; } >debian/changelog.new
mv debian/changelog.new debian/changelog
commit 2026-12-24 "work towards 1.1.0"
check "1.1.0~git20261224.4.HASH" "a build towards the next release"
commit 2026-12-25 "more work"
check "1.1.0~git20261225.5.HASH" "a later build towards it"
dpkg --compare-versions "${versions[-1]}" lt 1.1.0 || fail "${versions[-1]} does not sort below the release 1.1.0"
"${git[@]}" tag v1.1.0
check 1.1.0 "the next release, tagged"

# A shallow clone cannot count the commits: refused, not numbered wrongly.
"${git[@]}" clone -q --depth 1 "file://$scratch/repo" "$scratch/shallow" 2>/dev/null
(cd "$scratch/shallow" && "${git[@]}" commit -q --allow-empty -m "on a shallow clone")
if "$deb_version" "$scratch/shallow" >/dev/null 2>"$scratch/shallow.err"; then
  fail "a shallow clone got a version"
else
  echo "shallow clone: $(cat "$scratch/shallow.err")"
fi

finish "versions sort as apt must see them: ${versions[*]}"
