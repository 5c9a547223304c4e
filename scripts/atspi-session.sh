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
    # A display of our own, likewise.
    ATSPI_SESSION_STAGE=display exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        bash "${BASH_SOURCE[0]}" "$@"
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
