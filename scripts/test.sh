#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the bank reader for a minute
# (its two targets, half a minute each), and makes and checks the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

run() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== Tests"
run build -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
run build-sanitize -DCMAKE_BUILD_TYPE=Debug -DZANMOR_SANITIZE=ON
echo "== Fuzzing the bank reader for a minute: the reader alone, then the window model behind it"
scripts/fuzz.sh 60
echo "== The Debian package"
scripts/package.sh --check
