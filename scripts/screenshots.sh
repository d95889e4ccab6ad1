#!/usr/bin/env bash
# Retakes the README's pictures of the window from the program's own demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake --preset default >/dev/null
cmake --build --preset default --target screenshots demo_banks
build/tools/screenshots/screenshots build/program docs/screenshots
