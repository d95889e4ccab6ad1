#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in a normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the bank reader
# for a minute (its two targets, half a minute each), and makes and checks the Debian package.
# Every build treats a warning as an error. Prints each stage's time at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
stages=()

# Runs one stage and notes how long it took.
stage() {
    local name=$1
    shift
    echo "== $name"
    local start=$SECONDS
    "$@"
    stages+=("$(printf '%6ds  %s' $((SECONDS - start)) "$name")")
}

formatting() {
    # The whole tree is formatted as .clang-format says; a file that is not fails the run.
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
}

tests() {
    local preset=$1
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset" -j "$jobs"
}

sanitized_tests() {
    # The demo data of the normal build is taken as it is (the preset says so).
    export ASAN_OPTIONS=abort_on_error=1:detect_stack_use_after_return=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
    tests sanitize
}

stage "Installing what is missing" scripts/setup.sh build
export QT_QPA_PLATFORM=offscreen
stage "Formatting" formatting
stage "Tests" tests default
stage "Tests under AddressSanitizer and UndefinedBehaviorSanitizer" sanitized_tests
stage "Fuzzing the bank reader for a minute: the reader alone, then the window model behind it" scripts/fuzz.sh 60
stage "The Debian package" scripts/package.sh --check

echo "== Time taken"
printf '%s\n' "${stages[@]}"
echo "$(printf '%6ds' "$SECONDS")  in all"
