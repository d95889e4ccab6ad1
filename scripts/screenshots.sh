#!/usr/bin/env bash
# Retakes the README's pictures of the window from the program's own demo data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target screenshots demo_banks
build/tools/screenshots/screenshots build/program docs/screenshots
