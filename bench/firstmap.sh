#!/usr/bin/env bash
# Usage: firstmap.sh <map log> <program> <window title> [<NAME=value>...]
# Prints the milliseconds from starting the program, with the environment settings given,
# to the X server's MapNotify for its window, then kills it. The map log is kept by bench/run.sh: an xev watching the root
# window appends the arrival time of every MapNotify. xdotool then confirms that the
# window mapped is the program's own, with exactly that title.
#
# Timing the event, not a poll with `xdotool search --onlyvisible`, matters: a poll
# finds the window only on its next look, and a program that starts its first paint
# right after mapping (fonts, pictures) competes with the poller for the CPU and the X
# server, so its figure would grow by the poller's delay and the floor's would not.
set -u
export LC_ALL=C
log=$1
program=$2
title=$3
settings=("${@:4}")

stop() {
    {
        kill -KILL "$pid"
        wait "$pid"
    } 2>/dev/null
}

seen=$(wc -l <"$log")
start=$EPOCHREALTIME
# Every program starts the same way, settings or none: a subshell that execs it.
(
    ((${#settings[@]} == 0)) || export "${settings[@]}"
    exec "$program"
) >/dev/null 2>&1 &
pid=$!
tries=0
until (($(wc -l <"$log") > seen)); do
    if ! kill -0 "$pid" 2>/dev/null || ((++tries > 2000)); then
        echo "firstmap: no window of $program was mapped" >&2
        stop
        exit 1
    fi
    sleep 0.005
done
mapped=$(sed -n "$((seen + 1))p" "$log")
tries=0
until xdotool search --all --onlyvisible --pid "$pid" --name "^$title\$" >/dev/null 2>&1; do
    if ((++tries > 400)); then
        echo "firstmap: the window mapped is not \"$title\" of $program" >&2
        stop
        exit 1
    fi
    sleep 0.005
done
stop
awk -v a="$start" -v b="$mapped" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
