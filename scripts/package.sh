#!/usr/bin/env bash
# Makes the Debian package of the trainer in build-package/ and says where it is.
#   scripts/package.sh          installs what is missing, builds and packs
#   scripts/package.sh --check  then checks the package: its files, lintian, the menu entry, the
#                               metadata, and the installed program started from another folder
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh package
# The demo data is made once, in the normal build, and the package takes it from there.
cmake --preset default >/dev/null
cmake --build --preset default --target demo_banks
cmake --preset package >/dev/null
cmake --build --preset package
rm -f build-package/zanmor_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(echo build-package/zanmor_*.deb)
echo "The package: $PWD/$deb"
echo "Install it with: sudo apt install $PWD/$deb"
if [[ "${1:-}" == --check ]]; then
    scripts/check-package.sh "$deb"
fi
