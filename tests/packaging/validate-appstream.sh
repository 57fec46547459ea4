#!/usr/bin/env bash
# Runs appstreamcli (validate or validate-tree, with the given arguments) and
# passes when it finds no error and no warning, pedantic notes included, but
# one: without a configured homepage, the newer validator's warning that the
# homepage is missing, which only a real address clears.
# Usage: validate-appstream.sh HOMEPAGE validate|validate-tree ARG...
set -uo pipefail
homepage=$1
shift
. "$(dirname "$0")/verdict.sh"

report=$(appstreamcli "$@" --no-net --pedantic 2>&1)
status=$?
echo "$report"
tolerated=()
if [ -z "$homepage" ]; then tolerated+=(url-homepage-missing); fi
verdict "appstreamcli $1" "$status" "$report" "${tolerated[@]}"
