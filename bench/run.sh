#!/usr/bin/env bash
# Quizzle against the floor (a bare frameless Qt Widgets window of the same size, built in
# the same tree), side by side, under a private Xvfb server:
#   start-up     exec to the MapNotify of the first window (xev; xdotool checks it is
#                the right one), the programs taking turns
#   peak memory  maximum resident set size, from /usr/bin/time, over a whole run: start,
#                a session started with a click on the addition button, 30 s of idling
#   idle CPU     user + system time from /proc/<pid>/stat over those 30 s, and the
#                scheduler's run time of each thread (ns) as a finer check
# Start-up and peak memory are measured for Quizzle in German (LANGUAGE=de) too, against
# Quizzle in English: the translations must not cost more than a few per cent.
# And the micro-benchmarks (Qt Test's QBENCHMARK): one judged answer on the real main
# window, composing the report of a long run, drawing a problem of each operation and
# checking a typed password.
#
# Usage: bench/run.sh            (as root or a user with sudo; installs what is missing)
#   RUNS=100 IDLE_SECONDS=60 BUILD_DIR=build-bench bench/run.sh
# Exits with 1 when a target is missed. Nothing outside BUILD_DIR and a temporary folder
# is written: settings, caches and the runtime folder live in a throw-away HOME.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${RUNS:-50}
idle_seconds=${IDLE_SECONDS:-30}
build=${BUILD_DIR:-build-bench}

# Targets.
startup_ratio_max=1.25
memory_ratio_max=1.25
# The program in German against itself in English.
language_ratio_max=1.05
idle_percent_max=0.2
answer_ms_max=0.2
report_ms_max=50
frame_ms=16.7

# --- Tools ------------------------------------------------------------------------------
scripts/deps.sh bench

# --- Release build ----------------------------------------------------------------------
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" \
    --target quizzle quizzle_floor quizzle_bench_answer quizzle_bench_report \
    quizzle_bench_generator quizzle_bench_password quizzle_bench_adaptive >/dev/null
quizzle=$build/quizzle
floor=$build/bench/quizzle_floor

# --- A throw-away home and a private X server -------------------------------------------
source bench/common.sh
bench_home
bench_xvfb

# --- Start-up ---------------------------------------------------------------------------
# Timed by firstmap.sh itself, exec to the MapNotify of the window, the two programs
# taking turns: on a machine shared with other work, a block of one program's runs
# followed by a block of the other's (as hyperfine runs them) lets the load of the moment
# pick the winner, and timing the whole wrapper would add the same launch and kill costs
# to both and flatter the ratio.
bench_maplog
warmup=5
# English and German both run in the C.UTF-8 locale; LANGUAGE picks the German translation
# (and Qt's), as it does for a user.
english=(LC_ALL=C.UTF-8)
german=(LC_ALL=C.UTF-8 LANGUAGE=de)
echo "== Start-up: exec to first mapped window ($runs runs each, taking turns, after $warmup)"
: >"$work/startup.tsv"
for ((i = 0; i < warmup + runs; i++)); do
    if ((i % 2 == 0)); then
        f=$(bench/firstmap.sh "$work/maps.log" "$floor" "Quizzle floor")
        q=$(bench/firstmap.sh "$work/maps.log" "$quizzle" Quizzle "${english[@]}")
        g=$(bench/firstmap.sh "$work/maps.log" "$quizzle" Quizzle "${german[@]}")
    else
        g=$(bench/firstmap.sh "$work/maps.log" "$quizzle" Quizzle "${german[@]}")
        q=$(bench/firstmap.sh "$work/maps.log" "$quizzle" Quizzle "${english[@]}")
        f=$(bench/firstmap.sh "$work/maps.log" "$floor" "Quizzle floor")
    fi
    ((i < warmup)) || printf '%s\t%s\t%s\n' "$f" "$q" "$g" >>"$work/startup.tsv"
done
read -r startup_floor floor_low floor_high <<<"$(spread "$work/startup.tsv" 1)"
read -r startup_quizzle quizzle_low quizzle_high <<<"$(spread "$work/startup.tsv" 2)"
read -r startup_german german_low german_high <<<"$(spread "$work/startup.tsv" 3)"
printf '  floor    median %6.1f ms  (%.1f to %.1f)\n' "$startup_floor" "$floor_low" "$floor_high"
printf '  Quizzle  median %6.1f ms  (%.1f to %.1f)\n' "$startup_quizzle" "$quizzle_low" \
    "$quizzle_high"
printf '  German   median %6.1f ms  (%.1f to %.1f)\n' "$startup_german" "$german_low" \
    "$german_high"

# --- Peak memory and idle CPU -----------------------------------------------------------
echo
echo "== Peak memory and idle CPU: start, click, ${idle_seconds} s of a running session"
session floor "$idle_seconds" "Quizzle floor" "$floor"
session quizzle "$idle_seconds" Quizzle env "${english[@]}" "$quizzle"
session quizzle_de "$idle_seconds" Quizzle env "${german[@]}" "$quizzle"
if [[ $ticking_quizzle != yes ]]; then
    echo "bench: the session clock did not run; the click missed the addition button" >&2
    exit 1
fi
# What a single line of text adds to the floor: fonts, shaping and glyph caches.
session floor_text 1 "Quizzle floor" "$floor" --text

# --- Micro-benchmarks -------------------------------------------------------------------
echo
echo "== Micro-benchmarks (QBENCHMARK, median of 5)"
# Prints "<row>\t<msecs>" for every result of a Qt Test benchmark run; a function without
# data rows gives its own name as the row.
qbench() {
    QT_QPA_PLATFORM=offscreen "$@" -median 5 2>/dev/null |
        awk '/^RESULT/ { n = split($0, q, "\"")
                         if (n > 1) row = q[2]; else { row = $3; sub(/^.*::/, "", row)
                                                       sub(/\(\):$/, "", row) }
                         next }
             row != "" && /msecs per iteration/ { print row "\t" $1; row = "" }'
}
micro=(answer report generator password adaptive)
for b in "${micro[@]}"; do
    qbench "$build/bench/quizzle_bench_$b" >"$work/$b.tsv" ||
        { echo "bench: quizzle_bench_$b failed" >&2; exit 1; }
done
for b in "${micro[@]}"; do
    sed "s/^/$b\t/" "$work/$b.tsv"
done | column -t -s $'\t' | sed 's/$/ ms/'
answer_ms=$(awk -F'\t' '$1 ~ /judge and lay out$/ && $2 > m { m = $2 } END { print m + 0 }' \
    "$work/answer.tsv")
repaint_ms=$(awk -F'\t' '$1 ~ /repaint$/ && $2 > m { m = $2 } END { print m + 0 }' \
    "$work/answer.tsv")
report_ms=$(awk -F'\t' '$1 == "10 000" { print $2 }' "$work/report.tsv")
if [[ -z $answer_ms || -z $report_ms ]]; then
    echo "bench: a micro-benchmark gave no result (rows renamed?)" >&2
    exit 1
fi

# --- Summary ----------------------------------------------------------------------------
verdict() { # verdict <value> <limit>: met when value <= limit
    if awk -v v="$1" -v l="$2" 'BEGIN { exit !(v <= l) }'; then
        echo met
    else
        echo MISSED
    fi
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
mb() { awk -v k="$1" 'BEGIN { printf "%.1f MB", k / 1024 }'; }

startup_ratio=$(ratio "$startup_quizzle" "$startup_floor")
memory_ratio=$(ratio "$rss_quizzle" "$rss_floor")
german_startup_ratio=$(ratio "$startup_german" "$startup_quizzle")
german_memory_ratio=$(ratio "$rss_quizzle_de" "$rss_quizzle")
v_startup=$(verdict "$startup_ratio" "$startup_ratio_max")
v_memory=$(verdict "$memory_ratio" "$memory_ratio_max")
v_german_startup=$(verdict "$german_startup_ratio" "$language_ratio_max")
v_german_memory=$(verdict "$german_memory_ratio" "$language_ratio_max")
# Held against the larger of the two readings.
idle_worst=$(awk -v a="$idle_quizzle" -v b="$idlens_quizzle" 'BEGIN { print (a > b ? a : b) }')
v_idle=$(verdict "$idle_worst" "$idle_percent_max")
v_answer=$(verdict "$answer_ms" "$answer_ms_max")
v_repaint=$(verdict "$repaint_ms" "$frame_ms")
v_report=$(verdict "$report_ms" "$report_ms_max")
missed=0
[[ $v_startup$v_memory$v_idle$v_answer$v_repaint$v_report$v_german_startup$v_german_memory == \
    *MISSED* ]] && missed=1

echo
echo "== Quizzle against the floor"
{
    printf 'measure\tQuizzle\tfloor\tratio\ttarget\t\n'
    printf 'start-up, median\t%s ms\t%s ms\t%s\t<= %s x floor\t%s\n' \
        "$startup_quizzle" "$startup_floor" "$startup_ratio" "$startup_ratio_max" "$v_startup"
    printf 'peak memory (max RSS)\t%s\t%s\t%s\t<= %s x floor\t%s\n' \
        "$(mb "$rss_quizzle")" "$(mb "$rss_floor")" "$memory_ratio" "$memory_ratio_max" "$v_memory"
    printf '  floor with one line of text\t-\t%s\t%s\t-\t\n' \
        "$(mb "$rss_floor_text")" "$(ratio "$rss_floor_text" "$rss_floor")"
    printf 'start-up in German, median\t%s ms\t(English) %s ms\t%s\t<= %s x English\t%s\n' \
        "$startup_german" "$startup_quizzle" "$german_startup_ratio" "$language_ratio_max" \
        "$v_german_startup"
    printf 'peak memory in German\t%s\t(English) %s\t%s\t<= %s x English\t%s\n' \
        "$(mb "$rss_quizzle_de")" "$(mb "$rss_quizzle")" "$german_memory_ratio" \
        "$language_ratio_max" "$v_german_memory"
    printf 'idle CPU over %s s, utime+stime\t%s %%\t%s %%\t%s\t< %s %%\t%s\n' "$idle_seconds" \
        "$idle_quizzle" "$idle_floor" "$(ratio "$idle_quizzle" "$idle_floor")" \
        "$idle_percent_max" "$v_idle"
    printf '  ... from the scheduler\t%s %%\t%s %%\t%s\t\t\n' \
        "$idlens_quizzle" "$idlens_floor" "$(ratio "$idlens_quizzle" "$idlens_floor")"
    printf 'one judged answer, slowest op\t%s ms\t-\t-\t< %s ms\t%s\n' \
        "$answer_ms" "$answer_ms_max" "$v_answer"
    printf '  ... with its repaint\t%s ms\t-\t-\t< %s ms (a frame)\t%s\n' \
        "$repaint_ms" "$frame_ms" "$v_repaint"
    printf '10 000-attempt report\t%s ms\t-\t-\t< %s ms\t%s\n' \
        "$report_ms" "$report_ms_max" "$v_report"
} | column -t -s $'\t'
echo "(session clock running during the idle span: $ticking_quizzle; floor repainted: $ticking_floor)"
exit "$missed"
