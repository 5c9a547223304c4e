#!/usr/bin/env bash
# Builds Quizzle and its tests into build/ (installing what is missing) and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure "$@"
