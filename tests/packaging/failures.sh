# Sourced by the checks that go on after a failure to report every fault at
# once: fail MESSAGE counts one; finish MESSAGE ends the check, failed when
# anything was counted, else saying MESSAGE.
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "$*"
}
