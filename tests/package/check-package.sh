#!/usr/bin/env bash
# The installed package as a host uses it: installs a build of the library to
# a temporary prefix, builds the host project beside this script against it
# in a temporary folder (outside the source tree and the prefix), runs it,
# and checks that every declaration of the installed headers links.
#   check-package.sh BUILD_DIR CXX_COMPILER [CXX_FLAGS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
cxx=$2
flags=${3:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/codeedit-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" > "$work/install.log"
installed=$(ls "$prefix/include")
if [ "$installed" != "CodeEdit" ]; then
    echo "FAILED: the include folder holds more than the project's own folder: $installed" >&2
    exit 1
fi
library=$(find "$prefix" -name libCodeEdit.so -print -quit)

# ccache sees the same paths on every run when they are taken relative to
# the work folder.
cp -r "$here/host" "$work/host-src"
export CCACHE_BASEDIR="$work" CCACHE_NOHASHDIR=1
launcher=()
if command -v ccache > /dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
if ! cmake -S "$work/host-src" -B "$work/host-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" "${launcher[@]}" \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON > "$work/configure.log" 2>&1; then
    cat "$work/configure.log" >&2
    exit 1
fi
cmake --build "$work/host-build"

mkdir "$work/run"
"$work/host-build/codeedit-host" "$work/run"

/usr/bin/python3 "$here/check-exports.py" "$prefix/include/CodeEdit" "$library" \
    "$work/host-build/compile_commands.json"
