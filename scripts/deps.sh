#!/usr/bin/env bash
# Installs the Debian packages Quizzle needs that are missing; usage:
#   deps.sh build|test|bench|memcheck|screenreader
# Every group but build also brings what the build needs. Runs apt-get as root, or through
# sudo for an ordinary user.
set -euo pipefail

# One package a line, with what needs it; every group but build adds to build's.
build_pkgs=(
    cmake
    g++
    make
    qt6-base-dev
    qt6-base-dev-tools
    qt6-svg-dev
    qt6-charts-dev         # the progress chart plugin (windows/chart)
    libqt6opengl6-dev      # Qt6Charts' CMake files need Qt6OpenGL's; qt6-charts-dev lacks the dependency
    libgl-dev
    qt6-tools-dev          # CMake's Qt6LinguistTools: lupdate and lrelease targets
    qt6-l10n-tools         # lupdate and lrelease
    qt6-translations-l10n  # Qt's own texts (buttons of message boxes) in the user's language
    fonts-liberation
    libqt6sql6-sqlite      # Qt SQL's SQLite driver (the record); libqt6sql6 only recommends it
)
test_pkgs=(
    cups                   # cupsd and lpadmin/lpstat: the print tests' own scheduler
    poppler-utils          # pdftotext, pdftoppm, pdffonts: printed pages read back
    procps                 # ps: printing-state.sh
    xvfb                   # private X displays: atspi-session.sh, xvfb-session.sh
    xauth
    at-spi2-core           # test_spoken: the accessibility bus
    dbus-daemon            # dbus-run-session
    desktop-file-utils     # desktop-file-validate
    appstream              # appstreamcli
    dpkg-dev               # cpack -G DEB: dpkg-shlibdeps
    file
    man-db                 # man, lexgrog: the manual page's check
    groff-base
    weston                 # the windows on a private headless Wayland compositor
    qt6-wayland
    xdotool                # real pointer drags on a private X display
)
bench_pkgs=(
    xdotool
    xvfb
    time                   # /usr/bin/time: peak memory
    x11-apps               # xwd
    x11-utils              # xev
    bsdextrautils          # column
)
memcheck_pkgs=(
    valgrind
    python3                # reads ctest's list of the tests chosen
)
screenreader_pkgs=(         # scripts/orca-check.sh
    orca
    speech-dispatcher      # its dummy output logs what Orca speaks
    xdotool
    xvfb
    at-spi2-core
    dbus-daemon
    sqlite3                # lists pupils in the record before the second start
)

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
