#!/usr/bin/env bash
# Installs what the benchmark needs (QScintilla, its second peer), builds the
# optimised bench flavour and runs the benchmark offscreen. Extra arguments go
# to the benchmark (for example --reps 9).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup-bench.sh"
"$root/scripts/build.sh" bench codeedit_bench
QT_QPA_PLATFORM=offscreen "$root/build/bench/bin/codeedit_bench" "$@"
