#!/usr/bin/env bash
# Installs the Debian packages Quizzle needs that are missing; usage: deps.sh build|test.
# Runs apt-get as root, or through sudo for an ordinary user.
set -euo pipefail

build_pkgs=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
            fonts-liberation)
test_pkgs=(cups printer-driver-cups-pdf poppler-utils xvfb xauth desktop-file-utils appstream
           dpkg-dev file)

want=("${build_pkgs[@]}")
if [[ "${1:-build}" == test ]]; then
    want+=("${test_pkgs[@]}")
fi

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
