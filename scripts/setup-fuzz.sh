#!/usr/bin/env bash
# Installs what the fuzz targets need beyond the library's own packages:
# clang and its runtime libraries (libFuzzer and the sanitizers).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" clang libclang-rt-14-dev
