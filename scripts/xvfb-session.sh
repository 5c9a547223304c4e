#!/usr/bin/env bash
# Runs a command on a private X display (Xvfb) with no window manager, so that nothing
# else moves, places or decorates its windows. Xvfb stops when the command ends.
#   xvfb-session.sh <command> [args...]
set -euo pipefail

fifo_dir=$(mktemp -d)
xvfb=
stop() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$fifo_dir"
}
trap stop EXIT
trap 'exit 130' INT TERM HUP

# Xvfb picks a free display number itself and tells it on a pipe, so that runs side by
# side never race for one.
mkfifo "$fifo_dir/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 30 number <"$fifo_dir/display" || { echo "xvfb-session: Xvfb did not start" >&2; exit 1; }
env -u WAYLAND_DISPLAY DISPLAY=":$number" "$@"
