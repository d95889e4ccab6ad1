#!/usr/bin/env bash
# Fuzzes the bank reader with libFuzzer, under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh reader [SECONDS]  the reader alone, thousands of inputs a second
#   scripts/fuzz.sh window [SECONDS]  the reader, then the practice presenters and the exam over
#                                     what it read, tens of inputs a second
#   scripts/fuzz.sh [SECONDS]         both, each for half the time (rounded up); CI's smoke
# SECONDS is 60 by default; 0 runs one target until stopped. Each target's corpus grows in
# build-fuzz/corpus/TARGET from the seeds in fuzz/seeds; a crash is written to build-fuzz/ (its name
# begins with the target's) and stops the run with a non-zero exit.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
    echo "usage: scripts/fuzz.sh [reader|window] [SECONDS]" >&2
    exit 2
}
targets=(reader window)
if [[ "${1:-}" == reader || "${1:-}" == window ]]; then
    targets=("$1")
    shift
fi
seconds=${1:-60}
[[ "$seconds" =~ ^[0-9]+$ && $# -le 1 ]] || usage
if ((${#targets[@]} > 1)); then
    # libFuzzer takes 0 for no limit: two targets cannot both run until stopped.
    ((seconds > 0)) || { echo "fuzz.sh: name the target to run until stopped: reader or window" >&2; exit 2; }
    seconds=$(((seconds + 1) / 2))
fi

scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
executables=()
for target in "${targets[@]}"; do
    executables+=("zanmor_${target}_fuzz")
done
cmake --build --preset fuzz --target "${executables[@]}"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
for target in "${targets[@]}"; do
    echo "== Fuzzing: $target, ${seconds}s"
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/fuzz/zanmor_${target}_fuzz" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
        -dict=fuzz/bank.dict -artifact_prefix="build-fuzz/$target-" -print_final_stats=1 \
        "build-fuzz/corpus/$target" fuzz/seeds
done
