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
# -O1 keeps the instrumented tree quick to build while the stack traces stay readable.
cmake -S . -B build-asan -DQUIZZLE_SANITIZE=ON -DQUIZZLE_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"
cmake --build build-asan -j"$(nproc)"
supp=$PWD/tests/sanitizer
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:strict_string_checks=1:check_initialization_order=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$supp/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$supp/ubsan.supp
ctest --test-dir build-asan --output-on-failure "$@"
