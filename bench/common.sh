# shellcheck shell=bash
# What bench/run.sh and bench/compare.sh share, sourced by both (from the repository's top):
# a throw-away home under a private Xvfb server, the log of windows mapped that
# bench/firstmap.sh times start-up against, the median and spread of a series, and a
# session of the program measured for peak memory and idle CPU.

# bench_home: a temporary folder ($work) holding a throw-away HOME with its XDG folders and
# a runtime folder, all removed on exit with the X server. Nothing else is written.
bench_home() {
    work=$(mktemp -d)
    xvfb_pid=
    trap bench_cleanup EXIT
    export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache \
        XDG_DATA_HOME=$work/home/.local/share XDG_RUNTIME_DIR=$work/run
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
}

bench_cleanup() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}

# bench_xvfb: starts the private X server and exports its DISPLAY.
bench_xvfb() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        2>/dev/null &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        sleep 0.05
    done
    [[ -s $work/display ]] || { echo "bench: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$(head -1 "$work/display")
}

# bench_maplog: the map log, $work/maps.log, gets the arrival time of every MapNotify on
# the root window; xev ends with the X server. bench/firstmap.sh times against it.
bench_maplog() {
    : >"$work/maps.log"
    stdbuf -oL xev -root -event substructure 2>/dev/null > >(
        while IFS= read -r line; do
            [[ $line == MapNotify* ]] && echo "$EPOCHREALTIME"
        done >>"$work/maps.log"
    ) &
    sleep 0.5
}

# spread <file> <column>: median, lowest and highest of a column of numbers
spread() {
    cut -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%.1f %.1f %.1f", m, v[1], v[NR] }'
}

# The addition button imgAction_0: 240, 870 twips with a 615 x 630 twips cell, 15 twips a
# pixel; the floor gets the same click on its empty face.
click_x=36
click_y=79
clk_tck=$(getconf CLK_TCK)
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# Time on the CPU in ns per thread ("<tid> <ns>"), from the scheduler: utime and stime
# come in 10 ms ticks, which over 30 s is a sixth of the target.
cpu_ns() {
    local t
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)"
    done
}
shot() { xwd -silent -id "$1" | md5sum; }

# session <name> <idle seconds> <title> <program> [<argument>...]: sets rss_<name> (KB),
# idle_<name> and idlens_<name> (%, from ticks and from the scheduler), ticking_<name>
# (whether the window changed while idle) and read_<name> (bytes the program had read
# from files when it was stopped)
session() {
    local name=$1 idle=$2 title=$3 wid= pid t0 t1 n0 n1 before after tries=0
    shift 3
    /usr/bin/time -f '%M' -o "$work/$name.rss" "$@" >/dev/null 2>&1 &
    local time_pid=$!
    until wid=$(xdotool search --all --onlyvisible --name "^$title\$" 2>/dev/null | head -1) &&
        [[ -n $wid ]]; do
        ((++tries < 200)) || { echo "bench: no window \"$title\"" >&2; exit 1; }
        sleep 0.05
    done
    pid=$(xdotool getwindowpid "$wid")
    xdotool mousemove --window "$wid" "$click_x" "$click_y" click 1
    sleep 1.5
    before=$(shot "$wid")
    t0=$(cpu_ticks "$pid")
    n0=$(cpu_ns "$pid")
    sleep "$idle"
    t1=$(cpu_ticks "$pid")
    n1=$(cpu_ns "$pid")
    after=$(shot "$wid")
    printf -v "read_$name" '%s' "$(awk '$1 == "rchar:" { print $2 }' "/proc/$pid/io")"
    kill -TERM "$pid"
    wait "$time_pid" || true
    printf -v "rss_$name" '%s' "$(tail -1 "$work/$name.rss")"
    printf -v "idle_$name" '%s' "$(awk -v t=$((t1 - t0)) -v hz="$clk_tck" -v s="$idle" \
        'BEGIN { printf "%.3f", t / hz / s * 100 }')"
    # Threads that ended meanwhile (Qt's pool threads retire when idle) count for nothing.
    printf -v "idlens_$name" '%s' "$(awk -v s="$idle" 'NR == FNR { a[$1] = $2; next }
        { d += $2 - ($1 in a ? a[$1] : 0) } END { printf "%.3f", d / 1e9 / s * 100 }' \
        <(echo "$n0") <(echo "$n1"))"
    if [[ $before != "$after" ]]; then
        printf -v "ticking_$name" yes
    else
        printf -v "ticking_$name" no
    fi
}
