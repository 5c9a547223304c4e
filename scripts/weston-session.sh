#!/usr/bin/env bash
# Runs a command on a Wayland display of its own, without touching the machine's: weston
# with its headless backend (it draws into memory; no screen, no input devices), a private
# runtime folder and socket. Weston and whatever it started stop when the command ends.
#   weston-session.sh <command> [args...]
#   WESTON_BACKEND=x11 weston-session.sh <command> [args...]
# The second runs weston in a window of the X display in DISPLAY (a private Xvfb, say), at
# its top-left corner: weston's pointer is then the X server's, which xdotool moves and
# presses, and the command keeps DISPLAY for that.
# The command gets WAYLAND_DISPLAY, XDG_RUNTIME_DIR and QT_QPA_PLATFORM=wayland. Weston
# runs with its debug protocol, so that weston-debug (scene-graph) and weston-screenshooter
# work on that display. When weston is missing or does not start, the script says so and
# exits with 77, which CTest takes for a skipped test, not a passed one.
set -euo pipefail

skip=77
if ! command -v weston >/dev/null; then
    echo "weston-session: weston is missing (scripts/deps.sh test installs it): skipped" >&2
    exit "$skip"
fi

runtime=$(mktemp -d) # 0700, as Wayland wants its runtime folder
socket=wayland-quizzle
weston_pid=
stop() {
    if [[ -n $weston_pid ]]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap stop EXIT
trap 'exit 130' INT TERM HUP

# Not the user's weston.ini but one without animations, so that a window shows at once
# and at its size, and a closed one is gone at once; no idle blanking.
cat >"$runtime/weston.ini" <<'INI'
[shell]
animation=none
close-animation=none
startup-animation=none
focus-animation=none
INI
# Without an X backend, no X display to fall back to.
keep=(-u DISPLAY)
backend=headless-backend.so
if [[ ${WESTON_BACKEND:-headless} == x11 ]]; then
    [[ -n ${DISPLAY:-} ]] || { echo "weston-session: the X11 backend needs DISPLAY" >&2; exit 1; }
    keep=()
    backend=x11-backend.so
fi
env "${keep[@]}" -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend="$backend" --use-pixman --config="$runtime/weston.ini" \
    --socket="$socket" \
    --width=1024 --height=768 --idle-time=0 --debug --log="$runtime/weston.log" \
    >/dev/null 2>&1 &
weston_pid=$!

# Ready once it listens and its shell client runs, which draws the desktop the windows
# open on.
ready=
for _ in $(seq 200); do
    kill -0 "$weston_pid" 2>/dev/null || break
    if [[ -S $runtime/$socket ]] && grep -q 'launching.*weston-desktop-shell' "$runtime/weston.log"; then
        ready=1
        break
    fi
    sleep 0.05
done
if [[ -z $ready ]]; then
    echo "weston-session: weston did not start: skipped" >&2
    cat "$runtime/weston.log" >&2 2>/dev/null || true
    exit "$skip"
fi

status=0
env "${keep[@]}" XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@" ||
    status=$?
# A command that failed with the skip code would read as skipped: call it failed.
[[ $status -eq $skip ]] && status=1
exit "$status"
