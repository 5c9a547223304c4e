#!/usr/bin/env bash
# Builds Quizzle and its tests into build/ (installing what is missing) and runs them; then
# builds them again with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/
# and runs the whole suite there too. Arguments go to both ctest runs.
# QUIZZLE_SANITIZE=0 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake -S . -B build
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure "$@"

if [[ "${QUIZZLE_SANITIZE:-1}" == 0 ]]; then
    exit 0
fi
source scripts/asan-env.sh
asan_configure
cmake --build "$asan_tree" -j"$(nproc)"
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1
ctest --test-dir "$asan_tree" --output-on-failure "$@"
