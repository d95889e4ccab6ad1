#!/usr/bin/env bash
# Installs the Debian packages the trainer needs that are missing; does nothing when all are there.
#   scripts/setup.sh build    what building and running the tests needs
#   scripts/setup.sh run      the above, and what showing the window without a display needs
#   scripts/setup.sh fuzz     the above build set, and clang with libFuzzer
#   scripts/setup.sh package  the above build set, and what making and checking the Debian package needs
#   scripts/setup.sh bench    the above build set, and a virtual display with the accessibility bus
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config clang-format git qt6-base-dev libgtest-dev libbenchmark-dev
          fonts-dejavu-core fonts-dejavu-extra)
if [[ "${1:-build}" == run ]]; then
    packages+=(xvfb x11vnc xauth)
fi
if [[ "${1:-build}" == fuzz ]]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi
if [[ "${1:-build}" == bench ]]; then
    packages+=(xvfb xauth dbus at-spi2-core)
fi
if [[ "${1:-build}" == package ]]; then
    packages+=(dpkg-dev file lintian desktop-file-utils appstream)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then
    exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
    sudo=(sudo)
fi
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
