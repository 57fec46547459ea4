#!/usr/bin/env bash
# Installs, with apt-get, whatever of the build and test dependencies is missing.
# Quick when everything is there: it only asks dpkg. Debian 12 "bookworm" and
# Debian 13 "trixie" (and later) are told apart by /etc/os-release, which
# exists before any package list does.
set -euo pipefail

packages=(
  cmake g++ make
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core
  # Qt's own dialogs in Russian
  qt6-translations-l10n
  # the locale sources, so a test can read numbers under a decimal-comma locale
  locales
  xvfb xauth
  # the start-up benchmark watches Xvfb for the first window mapped
  pkgconf libxcb1-dev
  # reads the X11 clipboard back in the hand-off test
  xclip
  # the Wayland round: a compositor with a headless backend that keeps no copy
  # of the clipboard, XWayland, Qt on native Wayland, a Wayland clipboard
  # reader and keys typed into the program
  sway xwayland qt6-wayland wl-clipboard wtype
  # the report's tests read its PDF back: pdftotext, pdffonts, pdfinfo, pdftoppm
  poppler-utils
  # the teacher's tool reads the reports back with poppler's C++ interface
  libpoppler-cpp-dev pkgconf
  # the Debian package: dpkg-buildpackage, which also wants build-essential,
  # debhelper, and git, which numbers a build between releases
  dpkg-dev build-essential debhelper git
  # its checks: file, desktop-file-validate, appstreamcli, lintian,
  # hardening-check (devscripts), and lexgrog and man for the manual pages
  file desktop-file-utils appstream lintian devscripts man-db
  # the data files' type: update-mime-database, xmllint, gio
  shared-mime-info libxml2-utils libglib2.0-bin
  # the fuzz targets: Clang with its libFuzzer and sanitizer run-times
  clang libclang-rt-dev
  # the round with the real screen reader: Orca, the accessibility bus, a
  # private session bus, and the keys sent to the program
  orca python3-pyatspi at-spi2-core dbus-daemon xdotool
)
# Qt's SVG image plugin, which draws the wizard's pictures, came with
# libqt6svg6 up to Debian 12; from Debian 13 on it is a package of its own.
release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
if [ "$release" != bookworm ]; then
  packages+=(qt6-svg-plugins)
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
  else
    echo "Missing packages (${missing[*]}) and no root rights: install them, then run this again." >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# Other installs may hold dpkg's lock for a while: wait for it, not fail.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
