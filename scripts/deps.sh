#!/usr/bin/env bash
# Installs the Debian packages Quizzle needs that are missing; usage:
#   deps.sh build|test|bench|memcheck|screenreader
# Every group but build also brings what the build needs. Runs apt-get as root, or through
# sudo for an ordinary user.
set -euo pipefail

# qt6-l10n-tools: lupdate and lrelease; qt6-translations-l10n: Qt's own texts (buttons of
# message boxes) in the user's language.
build_pkgs=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
            qt6-l10n-tools qt6-translations-l10n fonts-liberation)
# weston and qt6-wayland: the windows on a private headless Wayland compositor; xdotool:
# real pointer drags on a private X display.
test_pkgs=(cups poppler-utils xvfb xauth at-spi2-core dbus-daemon desktop-file-utils appstream
           dpkg-dev file man-db groff-base weston qt6-wayland xdotool)
# bench/run.sh: xdotool, Xvfb, GNU time, xwd (x11-apps), xev (x11-utils), column.
bench_pkgs=(xdotool xvfb time x11-apps x11-utils bsdextrautils)
memcheck_pkgs=(valgrind)
# scripts/orca-check.sh: the screen reader, its speech server (dummy output) and real keys.
screenreader_pkgs=(orca speech-dispatcher xdotool xvfb at-spi2-core dbus-daemon)

want=("${build_pkgs[@]}")
case ${1:-build} in
build) ;;
test) want+=("${test_pkgs[@]}") ;;
bench) want+=("${bench_pkgs[@]}") ;;
memcheck) want+=("${memcheck_pkgs[@]}") ;;
screenreader) want+=("${screenreader_pkgs[@]}") ;;
*)
    echo "usage: deps.sh build|test|bench|memcheck|screenreader" >&2
    exit 2
    ;;
esac

missing=()
for p in "${want[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "deps: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    as_root=(sudo)
fi
echo "deps: installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
