#!/usr/bin/env bash
# Builds Quizzle into build/ (installing what is missing) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake -S . -B build
cmake --build build -j"$(nproc)" --target quizzle
exec build/quizzle "$@"
