#!/usr/bin/env bash
# Installs what the benchmarks need beyond the library's own packages: the
# peer editor QScintilla (the library and its tests never need it).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" libqscintilla2-qt6-dev
