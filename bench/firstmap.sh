#!/usr/bin/env bash
# Usage: firstmap.sh <program> <window title>
# Starts the program and prints the milliseconds from its start to the moment a window of
# it with exactly that title is mapped on $DISPLAY, then kills it. xdotool's own --sync
# waits half a second between looks, so it is polled here instead; each look costs about
# a millisecond, the same for every program measured. Killing the program and the
# shell's own start are outside the span timed.
set -u
export LC_ALL=C
start=$EPOCHREALTIME
"$1" >/dev/null 2>&1 &
pid=$!
title="^$2\$"
until xdotool search --all --onlyvisible --pid "$pid" --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "firstmap: $1 ended before its window was mapped" >&2
        exit 1
    fi
done
end=$EPOCHREALTIME
{
    kill -KILL "$pid"
    wait "$pid"
} 2>/dev/null
awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
