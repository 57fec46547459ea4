# Sourced by the checks that run one of Debian's checkers (lintian,
# appstreamcli). verdict TOOL STATUS REPORT [TOLERATED_TAG...] passes when the
# checker's REPORT holds no error ("E: ") or warning ("W: ") but the tolerated
# tags, and when a failing STATUS is explained by one of those; a checker that
# fails without reporting a tag is itself broken.
verdict() {
  local tool=$1 status=$2 report=$3
  shift 3
  local problems tag explained=0
  problems=$(grep -E '^ *[EW]: ' <<<"$report")
  for tag in "$@"; do
    if grep -qE "[: ]$tag( |$)" <<<"$problems"; then explained=1; fi
    problems=$(grep -vE "[: ]$tag( |$)" <<<"$problems")
  done
  if [ -n "$problems" ]; then
    echo "$tool: errors or warnings:" >&2
    echo "$problems" >&2
    return 1
  fi
  if [ "$status" -ne 0 ] && [ $explained -eq 0 ]; then
    echo "$tool failed" >&2
    return 1
  fi
  return 0
}
