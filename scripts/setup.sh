#!/usr/bin/env bash
# Installs the Debian packages the project needs, only those that are missing,
# so that a second run costs nothing. Extra package names may be passed.
set -euo pipefail

packages=(cmake g++ ninja-build ccache pkg-config
          qt6-base-dev libboost-dev libboost-regex-dev libboost-filesystem-dev
          zlib1g-dev libgtest-dev fonts-dejavu-core python3-clang-14
          # Not needed by the build: the fonts most desktops have, with which
          # "Courier" is another font than the suite's own, so that the
          # suite is checked not to depend on the machine's fonts.
          fonts-urw-base35 "$@")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
