#!/usr/bin/env bash
# Configures (once) and builds one flavour of the tree.
#   scripts/build.sh test     sanitizer build of the library and its tests
#   scripts/build.sh release  optimised build of the library and the demo host
#   scripts/build.sh release-tests  the release build with its tests (optimised
#                             code finds other faults than the sanitizers)
#   scripts/build.sh bench    optimised build with the benchmarks
#   scripts/build.sh fuzz     clang build of the libFuzzer targets (scripts/run-fuzz.sh)
# Extra arguments go to the build tool (for example a target name).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
flavour=${1:-test}
shift || true

case "$flavour" in
    test)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCODEEDIT_SANITIZE=ON -DCODEEDIT_DEMO=ON) ;;
    release) opts=(-DCMAKE_BUILD_TYPE=Release -DCODEEDIT_TESTS=OFF) ;;
    release-tests) opts=(-DCMAKE_BUILD_TYPE=Release -DCODEEDIT_DEMO=ON -DCODEEDIT_WERROR=ON) ;;
    bench)   opts=(-DCMAKE_BUILD_TYPE=Release -DCODEEDIT_TESTS=OFF -DCODEEDIT_BENCH=ON) ;;
    fuzz)    opts=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCODEEDIT_FUZZ=ON
                   -DCODEEDIT_TESTS=OFF -DCODEEDIT_DEMO=OFF -DCODEEDIT_WERROR=ON) ;;
    *) echo "unknown flavour: $flavour" >&2; exit 2 ;;
esac

build="$root/build/$flavour"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja "${opts[@]}"
fi
# New headers with Q_OBJECT can slip past AUTOMOC's incremental scan after a
# pull or rebase; dropping its stamps makes it rescan (cheap: moc reruns only
# for files that changed).
find "$build" -path '*_autogen*' -name timestamp -delete
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" ${1:+--target "$@"}
