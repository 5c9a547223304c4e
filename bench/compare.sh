#!/usr/bin/env bash
# This build against an earlier one (the previous main), side by side in one run under a
# private Xvfb server, with a record of 100 000 attempts in the user's data folder:
#   start-up     exec to the MapNotify of the first window (bench/firstmap.sh)
#   peak memory  maximum resident set size, from /usr/bin/time, over a session: start, a
#                click on the addition button, IDLE_SECONDS of the running drill
# Four series take turns, their order turning round by one place each round:
#   base A, base B  the earlier build, twice: how far it strays from itself in this run
#   record          this build with the record copied in afresh before every run
#   no record       this build with no record at all (the folder removed before each run)
# The earlier build runs in the same home with the record in place, or with BASE_RECORD
# when it reads a record of its own (an earlier version of the file).
# The record is read just after the first frame: each session with the record checks that
# the program had read at least the file's size from files and then sat idle, so its
# peak includes the record read and folded.
#
# Usage: BASE=<earlier build's quizzle> bench/compare.sh
#   RECORD=<record.sqlite>   the record to start over (made by quizzle_make_record from
#                            this build, 100 000 attempts, unless given)
#   BASE_RECORD=<file>       the record the earlier build starts over instead, when it
#                            reads one: the same attempts in the file's earlier version
#   RUNS=25 IDLE_SECONDS=2 BUILD_DIR=build-bench
#   OUT=<folder>             keeps every run's figures there (startup.tsv in ms,
#                            memory.tsv in KB; columns base A, base B, record, no record)
# Exits with 1 when a target is missed: start-up with the record no slower than the
# slower of the earlier build's two medians, peak memory with the record at most 3 %
# above the earlier build's. The figures with no record are printed for comparison.
set -euo pipefail
cd "$(dirname "$0")/.."

base=${BASE:?"BASE=<the earlier build's quizzle binary> bench/compare.sh"}
base=$(realpath "$base")
record=${RECORD:-}
[[ -z $record ]] || record=$(realpath "$record")
base_record=${BASE_RECORD:-}
[[ -z $base_record ]] || base_record=$(realpath "$base_record")
runs=${RUNS:-25}
idle_seconds=${IDLE_SECONDS:-2}
build=${BUILD_DIR:-build-bench}
startup_warmup=3
memory_ratio_max=1.03

scripts/deps.sh bench

# --- Release build ----------------------------------------------------------------------
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target quizzle quizzle_make_record >/dev/null
quizzle=$(realpath "$build/quizzle")

source bench/common.sh
bench_home
if [[ -z $record ]]; then
    record=$work/record.sqlite
    "$build/bench/quizzle_make_record" "$record" >/dev/null
fi
record_bytes=$(stat -c %s "$record")
bench_xvfb
bench_maplog

# --- The series -------------------------------------------------------------------------
series=(base_a base_b record empty)
declare -A label=([base_a]="previous (A)" [base_b]="previous (B)"
    [record]="this, 100 000-attempt record" [empty]="this, no record")
data=$XDG_DATA_HOME/Quizzle
# prepare <series>: the data folder as the series starts over it
prepare() {
    rm -rf "$data"
    [[ $1 == empty ]] && return
    mkdir -m 700 "$data"
    if [[ $1 == base_* && -n $base_record ]]; then
        cp "$base_record" "$data/record.sqlite"
    else
        cp "$record" "$data/record.sqlite"
    fi
    chmod 600 "$data/record.sqlite"
}
program() { [[ $1 == base_* ]] && echo "$base" || echo "$quizzle"; }
# The series in round r's order: the list turned round by r places.
order() {
    local r=$1 k
    for ((k = 0; k < ${#series[@]}; k++)); do
        echo "${series[(r + k) % ${#series[@]}]}"
    done
}
# column <series>: its column in the tables of figures
column_of() {
    local k
    for k in "${!series[@]}"; do
        [[ ${series[k]} == "$1" ]] && echo $((k + 1))
    done
}

echo "== Start-up: exec to first mapped window ($runs runs each, taking turns, after" \
    "$startup_warmup)"
: >"$work/startup.tsv"
for ((i = 0; i < startup_warmup + runs; i++)); do
    declare -A ms=()
    for s in $(order "$i"); do
        prepare "$s"
        ms[$s]=$(bench/firstmap.sh "$work/maps.log" "$(program "$s")" Quizzle)
    done
    ((i < startup_warmup)) ||
        printf '%s\t%s\t%s\t%s\n' "${ms[base_a]}" "${ms[base_b]}" "${ms[record]}" \
            "${ms[empty]}" >>"$work/startup.tsv"
done

echo "== Peak memory: start, click, ${idle_seconds} s of a running drill ($runs runs each)"
: >"$work/memory.tsv"
for ((i = 0; i < runs; i++)); do
    declare -A kb=()
    for s in $(order "$i"); do
        prepare "$s"
        session "$s" "$idle_seconds" Quizzle "$(program "$s")"
        t=ticking_$s
        if [[ ${!t} != yes ]]; then
            echo "bench: the session clock did not run ($s); the click missed" >&2
            exit 1
        fi
        if [[ $s == record ]]; then
            # Opening checks every page of the file, and the read follows on the next
            # turn of the event loop: idle afterwards, the program had read the record.
            if ((read_record < record_bytes)) ||
                awk -v c="$idlens_record" 'BEGIN { exit !(c > 2) }'; then
                echo "bench: the record was not read and folded during the session" \
                    "(read $read_record bytes, then ${idlens_record} % CPU)" >&2
                exit 1
            fi
        fi
        r=rss_$s
        kb[$s]=${!r}
    done
    printf '%s\t%s\t%s\t%s\n' "${kb[base_a]}" "${kb[base_b]}" "${kb[record]}" "${kb[empty]}" \
        >>"$work/memory.tsv"
done

# --- Summary ----------------------------------------------------------------------------
if [[ -n ${OUT:-} ]]; then
    mkdir -p "$OUT"
    cp "$work/startup.tsv" "$work/memory.tsv" "$OUT/"
fi
echo
echo "== This build against the previous one ($base), $runs runs each"
# The previous build's two series pooled, for the ratios.
pooled() { cut -f1 "$1" >"$work/pooled.tsv" && cut -f2 "$1" >>"$work/pooled.tsv" &&
    spread "$work/pooled.tsv" 1; }
# quartile <file> <column>: the lower quartile, less swayed by a loaded machine's slow runs
quartile() {
    cut -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", v[int((NR + 3) / 4)] }'
}
mb() { awk -v k="$1" 'BEGIN { printf "%.2f", k / 1024 }'; }
{
    printf 'series\tstart-up median\tlower quartile\t(low-high)\tpeak RSS median\t(low-high)\n'
    for s in "${series[@]}"; do
        read -r m lo hi <<<"$(spread "$work/startup.tsv" "$(column_of "$s")")"
        read -r km klo khi <<<"$(spread "$work/memory.tsv" "$(column_of "$s")")"
        printf '%s\t%s ms\t%s ms\t(%s-%s)\t%s MB\t(%s-%s)\n' "${label[$s]}" "$m" \
            "$(quartile "$work/startup.tsv" "$(column_of "$s")")" "$lo" "$hi" \
            "$(mb "$km")" "$(mb "$klo")" "$(mb "$khi")"
    done
} | column -t -s $'\t'

read -r start_a _ <<<"$(spread "$work/startup.tsv" 1)"
read -r start_b _ <<<"$(spread "$work/startup.tsv" 2)"
read -r start_record _ <<<"$(spread "$work/startup.tsv" 3)"
read -r start_empty _ <<<"$(spread "$work/startup.tsv" 4)"
read -r mem_base _ <<<"$(pooled "$work/memory.tsv")"
read -r mem_a _ <<<"$(spread "$work/memory.tsv" 1)"
read -r mem_b _ <<<"$(spread "$work/memory.tsv" 2)"
read -r mem_record _ <<<"$(spread "$work/memory.tsv" 3)"
read -r mem_empty _ <<<"$(spread "$work/memory.tsv" 4)"
# verdict <value> <limit>: met when value <= limit
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "met" : "MISSED") }'; }
slower=$(awk -v a="$start_a" -v b="$start_b" 'BEGIN { print (a > b ? a : b) }')
mem_limit=$(awk -v b="$mem_base" -v r="$memory_ratio_max" 'BEGIN { print b * r }')
pct() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%+.1f %%", (a / b - 1) * 100 }'; }
v_start_record=$(verdict "$start_record" "$slower")
v_mem_record=$(verdict "$mem_record" "$mem_limit")
echo
echo "previous build against itself: start-up A $start_a ms, B $start_b ms" \
    "($(pct "$start_b" "$start_a")); peak RSS A $(mb "$mem_a") MB, B $(mb "$mem_b") MB"
{
    printf 'measure\tthis build\tprevious\tdifference\ttarget\t\n'
    printf 'start-up with the record\t%s ms\t%s ms (slower of A, B)\t%s\tno slower\t%s\n' \
        "$start_record" "$slower" "$(pct "$start_record" "$slower")" "$v_start_record"
    printf 'start-up with no record\t%s ms\t%s ms (slower of A, B)\t%s\t-\t\n' \
        "$start_empty" "$slower" "$(pct "$start_empty" "$slower")"
    printf 'peak RSS with the record\t%s MB\t%s MB (A and B)\t%s\t<= +3 %%\t%s\n' \
        "$(mb "$mem_record")" "$(mb "$mem_base")" "$(pct "$mem_record" "$mem_base")" \
        "$v_mem_record"
    printf 'peak RSS with no record\t%s MB\t%s MB (A and B)\t%s\t-\t\n' \
        "$(mb "$mem_empty")" "$(mb "$mem_base")" "$(pct "$mem_empty" "$mem_base")"
} | column -t -s $'\t'
[[ $v_start_record$v_mem_record != *MISSED* ]]
