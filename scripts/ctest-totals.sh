# Sourced by ./test.sh and .ci/run: the tests of a log of CTest runs, added up
# from each run's summary line ("100% tests passed, 0 tests failed out of 385").
ctest_failed() { awk '/tests passed, [0-9]+ tests failed out of/ { n += $4 } END { print n + 0 }' "$1"; }
ctest_passed() { awk '/tests passed, [0-9]+ tests failed out of/ { n += $NF - $4 } END { print n + 0 }' "$1"; }
