#!/usr/bin/env bash
# Installs what is missing, builds the optimised flavour and opens the demo
# host on the file given (a sample VHDL file when none is given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/release/bin/codeedit-demo" "$@"
