#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in two builds:
# the sanitizer build and the optimised release build (each finds faults the
# other does not). Both run even when the first fails. Then each fuzz target
# runs for FUZZ_SECONDS (default 30; 0 skips them) from its seed corpus
# (scripts/run-fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" test
"$root/scripts/build.sh" release-tests
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for flavour in test release-tests; do
    echo "== tests of the $flavour build"
    (cd "$root/build/$flavour" && ctest --output-on-failure --parallel "${JOBS:-$(nproc)}" "$@") ||
        status=1
done
if [ "${FUZZ_SECONDS:-30}" != 0 ]; then
    echo "== fuzz targets"
    "$root/scripts/run-fuzz.sh" || status=1
fi
exit $status
