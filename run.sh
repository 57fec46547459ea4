#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display to show the program on."
  echo "On a machine without a screen, start it on a virtual one:"
  echo "    xvfb-run -a ./run.sh"
  exit 1
fi
exec build/bin/konstr-lr1
