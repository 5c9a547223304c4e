#!/usr/bin/env bash
# Usage: firstmap.sh <program> <window title>
# Starts the program and returns as soon as a window of it with exactly that title is
# mapped on $DISPLAY, then kills it. Timed by hyperfine from bench/run.sh: exec to first
# mapped window. xdotool's own --sync waits half a second between looks, so it is polled
# here instead; each look costs about a millisecond, the same for every program measured.
set -u
"$1" >/dev/null 2>&1 &
pid=$!
title="^$2\$"
until xdotool search --all --onlyvisible --pid "$pid" --name "$title" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "firstmap: $1 ended before its window was mapped" >&2
        exit 1
    fi
done
kill -KILL "$pid"
wait "$pid" 2>/dev/null
exit 0
