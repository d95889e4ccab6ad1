#!/usr/bin/env bash
# Builds the benchmarks in a Release build (build-bench) and runs them: loading a full bank and one
# question-and-answer step against their floors, the exam's start and its refill at question 31
# against a practice start, "Ok." at a block's first question on the shown window against an
# ordinary one, then the start-up of the trainer against a bare window and the memory a run through
# every picture of the demo banks keeps. Prints each
# figure as a ratio against its floor, with its goal. Judges nothing: it fails only when something
# cannot be built or run. docs/benchmarks.md tells what each one measures.
#   scripts/bench.sh [start-up runs, 20 by default]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh bench
export QT_QPA_PLATFORM=offscreen
dir=build-bench
runs=${1:-20}
results=$dir/bench/bank_and_model.csv
window_results=$dir/bench/window.csv

cmake --preset default >/dev/null
cmake --build --preset default --target demo_banks
cmake --preset bench >/dev/null
cmake --build --preset bench --target zanmor_bench startup_driver picture_memory

echo "== Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')," \
     "$(date -u '+%Y-%m-%d %H:%M UTC')"
echo "== Bank loading and the question-and-answer step"
# Medians of 10 repetitions, the repetitions of all benchmarks interleaved in random order so that a
# busy moment of the machine falls on each of them alike.
options=(--benchmark_repetitions=10 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
         --benchmark_enable_random_interleaving=true --benchmark_out_format=csv)
"$dir"/bench/zanmor_bench --benchmark_filter=-Window "${options[@]}" --benchmark_out="$results"

echo
echo "== \"Ok.\" on the shown window, with the bridge to screen readers on"
# The offscreen platform has no accessibility bridge: the window is shown on a virtual X display,
# with a session bus of its own where the accessibility bus is started before the trainer, and the
# bridge kept on as if a screen reader listened.
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
    xvfb-run -a -s "-screen 0 1024x768x24" "$@"' _ \
    "$dir"/bench/zanmor_bench --benchmark_filter=Window "${options[@]}" --benchmark_out="$window_results" \
    2> >(grep -v -e "^dbus-daemon" -e "SpiRegistry" >&2)

echo
echo "Against the goals (median wall times):"
awk -F, '
    # Median wall time of each benchmark in microseconds, by its name without the suffixes.
    { gsub(/"/, "", $1) }
    $1 ~ /\/real_time_median$/ {
        name = $1
        sub(/\/real_time_median$/, "", name)
        scale = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1000000 : 1
        us[name] = $3 * scale
    }
    function ratio(what, measured, floor, goal,    r) {
        if (!(measured in us) || !(floor in us) || us[floor] <= 0) {
            printf "  %-40s not measured\n", what
            return
        }
        r = us[measured] / us[floor]
        printf "  %-40s %8.1f us / %8.1f us = %6.3fx", what, us[measured], us[floor], r
        if (goal > 0)
            printf "   goal <= %gx: %s", goal, r <= goal ? "met" : "MISSED"
        printf "\n"
    }
    END {
        ratio("bank load / read and decode", "BM_BankLoad_LoadBankFile", "BM_BankLoad_Floor", 2)
        ratio("(in memory) ReadBank / decode", "BM_BankLoad_ReadBankFromBytes", "BM_BankLoad_DecodeOnly", 0)
        us["one millisecond"] = 1000
        ratio("question and answer / 1 ms", "BM_Model_QuestionAndAnswer", "one millisecond", 0.1)
        us["one 60 Hz frame"] = 1000000 / 60
        ratio("exam start / practice start", "BM_Exam_Start", "BM_Exam_PracticeStart", 0)
        ratio("refill at question 31 / practice start", "BM_Exam_RefillAt31", "BM_Exam_PracticeStart", 0)
        ratio("exam start / 60 Hz frame", "BM_Exam_Start", "one 60 Hz frame", 0.25)
        ratio("refill at question 31 / 60 Hz frame", "BM_Exam_RefillAt31", "one 60 Hz frame", 0.25)
        for (q = 11; q <= 31; q += 10) {
            ratio("window: Ok. to question " q " / to question 15", "BM_Window_Ok/" q, "BM_Window_Ok/15", 1.5)
            ratio("window: Ok. to question " q " / 60 Hz frame", "BM_Window_Ok/" q, "one 60 Hz frame", 1)
        }
    }' "$results" "$window_results"

echo
echo "== Start-up"
"$dir"/bench/startup_driver "$runs"

echo
echo "== Memory kept by the pictures shown"
"$dir"/bench/picture_memory
"$dir"/bench/picture_memory --photos 600
