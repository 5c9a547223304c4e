#!/usr/bin/env bash
# Runs a command as it would run on a desktop with a screen reader, without touching the
# machine's own: a private session bus, a private X display (Xvfb) and the accessibility
# (AT-SPI) bus of that session. Everything started here stops when the command ends.
#   atspi-session.sh <command> [args...]
# The command's Qt programs want QT_QPA_PLATFORM=xcb and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || { echo "atspi-session: $launcher missing (package at-spi2-core)" >&2; exit 1; }

case ${ATSPI_SESSION_STAGE:-} in
'')
    # A session bus of our own, which ends with the command.
    ATSPI_SESSION_STAGE=bus exec dbus-run-session -- bash "${BASH_SOURCE[0]}" "$@"
    ;;
bus)
    # A display of our own, likewise. Xvfb picks a free display number itself and tells
    # it on a pipe, so that runs side by side never race for one.
    fifo_dir=$(mktemp -d)
    trap 'rm -rf "$fifo_dir"' EXIT
    mkfifo "$fifo_dir/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo_dir/display" \
        >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true; rm -rf "$fifo_dir"' EXIT
    read -r -t 30 number <"$fifo_dir/display" || { echo "atspi-session: Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$number ATSPI_SESSION_STAGE=display bash "${BASH_SOURCE[0]}" "$@"
    ;;
display)
    # The launcher puts the accessibility bus on the session bus and on the display, where
    # Qt's bridge finds it.
    "$launcher" --launch-immediately >/dev/null 2>&1 &
    bus_launcher=$!
    trap 'kill "$bus_launcher" 2>/dev/null; wait "$bus_launcher" 2>/dev/null || true' EXIT
    "$@"
    ;;
esac
