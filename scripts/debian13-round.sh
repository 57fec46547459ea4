#!/usr/bin/env bash
# The first round of ./test.sh (install, build, unit and window tests, package
# checks) on Debian 13 "trixie", in a root of its own made with mmdebstrap from
# the Debian archive this machine is configured with. The root is kept between
# runs outside the sources ($LR1_CI_CACHE, /var/cache/konstr-lr1-ci by
# default) and brought up to date each time, so the archive is asked every
# run: when it cannot be reached, the round says so and fails.
# With a COMMAND, runs that instead, in the root, from the sources (at /src).
# Usage: scripts/debian13-round.sh [COMMAND...]
# Needs root rights (chroot, mount); asks sudo for them when it has to.
set -euo pipefail
self=$(readlink -f "$0")
cd "$(dirname "$self")/.."
source_dir=$PWD
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 ||
    { echo "The Debian 13 round needs root rights (chroot, mount), and there is no sudo." >&2; exit 1; }
  exec sudo --preserve-env=LR1_CI_CACHE,CMAKE_BUILD_PARALLEL_LEVEL "$self" "$@"
fi
release=trixie
cache=${LR1_CI_CACHE:-/var/cache/konstr-lr1-ci}
root=$cache/debian13
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
section() { printf '\n======== %s ========\n' "$*"; }

# The URI of this machine's apt source that serves SUITE, from the deb822
# files (*.sources) and the one-line lists alike.
source_uri() {
  local suite=$1 files=()
  shopt -s nullglob
  files=(/etc/apt/sources.list.d/*.sources)
  if [ ${#files[@]} -gt 0 ]; then
    awk -v suite="$suite" '
      BEGIN { RS = ""; FS = "\n" }
      {
        types = uris = suites = ""; enabled = "yes"
        for (i = 1; i <= NF; i++) {
          if ($i ~ /^#/ || !match($i, /^[A-Za-z-]+:/)) continue
          key = tolower(substr($i, 1, RLENGTH - 1)); value = substr($i, RLENGTH + 1)
          gsub(/^[ \t]+|[ \t]+$/, "", value)
          if (key == "types") types = value; else if (key == "uris") uris = value
          else if (key == "suites") suites = value; else if (key == "enabled") enabled = value
        }
        if (enabled == "no" || (" " types " ") !~ / deb /) next
        if ((" " suites " ") ~ (" " suite " ")) { split(uris, uri, " "); print uri[1]; exit }
      }' "${files[@]}"
  fi
  files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  shopt -u nullglob
  for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    awk -v suite="$suite" '
      $1 == "deb" {
        i = 2
        if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
        if ($(i + 1) == suite) { print $i; exit }
      }' "$file"
  done
}

host_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
mirror=$(source_uri "$host_release" | head -1)
security=$(source_uri "$host_release-security" | head -1)
if [ -z "$mirror" ]; then
  echo "No apt source of this machine serves '$host_release': no Debian archive to make the Debian 13 root from." >&2
  exit 1
fi

scripts/install-deps.sh mmdebstrap
mkdir -p "$cache"
# One run at a time uses the root.
exec 9>"$cache/lock"
flock 9

if [ ! -x "$root/usr/bin/apt-get" ]; then
  section "Making the Debian 13 root ($root) from $mirror"
  sources=("deb $mirror $release main" "deb $mirror $release-updates main")
  if [ -n "$security" ]; then sources+=("deb $security $release-security main"); fi
  # Made aside and moved in place whole, so that a broken attempt is never used.
  partial=$root.partial
  rm -rf --one-file-system "$partial"
  mmdebstrap --variant=minbase --include=ca-certificates "$release" "$partial" "${sources[@]}" ||
    { echo "The Debian 13 root could not be made from $mirror: the Debian 13 round fails." >&2; exit 1; }
  mv "$partial" "$root"
fi

# What is mounted into the root, taken away again however the round ends.
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    # A process of the round that is still ending (an X server) may hold a
    # mount for a moment.
    umount --recursive "${mounted[i]}" 2>/dev/null || { sleep 2; umount --recursive "${mounted[i]}"; } ||
      umount --recursive --lazy "${mounted[i]}"
  done
}
trap unmount_all EXIT
trap 'exit 130' INT TERM
mount -t proc proc "$root/proc"
mounted+=("$root/proc")
mount --rbind /dev "$root/dev"
mounted+=("$root/dev")
mount --make-rslave "$root/dev"
mkdir -p "$root/src"
mount --bind "$source_dir" "$root/src"
mounted+=("$root/src")
# The round reads the sources and builds elsewhere: the clone stays as it was.
mount -o remount,bind,ro "$root/src"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"

inside() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    DEBIAN_FRONTEND=noninteractive CMAKE_BUILD_PARALLEL_LEVEL="$jobs" bash -c 'cd /src && "$@"' inside "$@"
}

section "Bringing the Debian 13 root up to date"
# An earlier run stopped halfway through an install leaves it to be finished.
inside dpkg --configure -a
apt=(apt-get -o DPkg::Lock::Timeout=600)
if ! inside "${apt[@]}" update -qq --error-on=any; then
  echo "The Debian archive ($mirror) cannot be reached: the Debian 13 round fails." >&2
  exit 1
fi
inside "${apt[@]}" upgrade -y -qq
inside cat /etc/debian_version

if [ $# -gt 0 ]; then
  inside "$@"
  exit
fi

section "Debian 13: build and tests (/build in the root)"
inside scripts/install-deps.sh
inside env BUILD_DIR=/build scripts/build.sh
inside ctest --test-dir /build --output-on-failure -j "$jobs"
