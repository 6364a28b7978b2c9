#!/usr/bin/env bash
# The installed package as a host uses it: installs a build of the library to
# a temporary prefix, builds the host project beside this script against it
# in a temporary folder (outside the source tree and the prefix), with the
# README's minimal host taken from the README, runs both, and checks that
# every declaration of the installed headers links.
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

# The library file is named after its ABI version, as the system's libraries
# are: libCodeEdit.so.N.x.y with the SONAME libCodeEdit.so.N.
soname=$(objdump -p "$library" | awk '$1 == "SONAME" { print $2 }')
file=$(basename "$(readlink -f "$library")")
if [[ ! "$soname" =~ ^libCodeEdit\.so\.[0-9]+$ || ! "$file" =~ ^"$soname"\.[0-9]+\.[0-9]+$ ]]; then
    echo "FAILED: the library file $file does not carry the ABI version of its SONAME $soname" >&2
    exit 1
fi

# The library's insides stay out of the installed interface: the switches
# that only the library and its tests use (the document's eager marking, the
# model's hold on its notifications) are not declared there.
include="$prefix/include/CodeEdit"
if grep -rnwE --include='*.h' 'setLazyMarking|holdNotifications|releaseNotifications' "$include" >&2; then
    echo "FAILED: the installed headers declare the library's internal switches" >&2
    exit 1
fi

# The stylesheet that an HTML export links is installed where the README
# says it is.
if [ ! -s "$prefix/share/vmr/vhdl.css" ] || ! grep -q 'share/vmr/vhdl.css' "$here/../../README.md"; then
    echo "FAILED: share/vmr/vhdl.css is not installed, or the README does not say where it is" >&2
    exit 1
fi

# ccache sees the same paths on every run when they are taken relative to
# the work folder.
cp -r "$here/host" "$work/host-src"
# The README's minimal host, as the README shows it: the first C++ block
# after "A minimal host".
awk '/^A minimal host/ { found = 1 } found && /^```cpp$/ { copy = 1; next }
     copy && /^```$/ { exit } copy' "$here/../../README.md" > "$work/host-src/readme-host.cpp"
if ! grep -q "int main" "$work/host-src/readme-host.cpp"; then
    echo "FAILED: no minimal host found in README.md" >&2
    exit 1
fi
# The README's lines of the host's CMakeLists.txt, as the README shows them:
# the first CMake block after "Embedding".
awk '/^## Embedding/ { found = 1 } found && /^```cmake$/ { copy = 1; next }
     copy && /^```$/ { exit } copy' "$here/../../README.md" > "$work/host-src/readme-host.cmake"
if ! grep -q "find_package(CodeEdit" "$work/host-src/readme-host.cmake"; then
    echo "FAILED: no find_package(CodeEdit) line found in README.md" >&2
    exit 1
fi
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
printf 'entity e is\nend entity e;' > "$work/run/readme.vhd"
"$work/host-build/myhost" "$work/run/readme.vhd"

/usr/bin/python3 "$here/check-exports.py" "$prefix/include/CodeEdit" "$library" \
    "$work/host-build/compile_commands.json"
