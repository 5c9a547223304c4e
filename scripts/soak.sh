#!/usr/bin/env bash
# Soak run of the event storm: the driver of tests/reliability/test_storm with a million
# events (or as many as the first argument says), on an optimised build in build-soak/.
# Usage: soak.sh [events] [--asan]
#   --asan  builds and runs in build-asan/ under AddressSanitizer and UBSan instead.
# QUIZZLE_STORM_SEED picks the seed; by default it is taken from the clock and printed, so
# that a failing run can be replayed. Not part of CI: a million events take tens of minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

events=1000000
asan=0
for arg in "$@"; do
    case $arg in
    --asan) asan=1 ;;
    *) events=$arg ;;
    esac
done
seed=${QUIZZLE_STORM_SEED:-$(date +%s)}

if [[ $asan == 1 ]]; then
    source scripts/asan-env.sh
    tree=$asan_tree
    asan_configure
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
else
    tree=build-soak
    cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUIZZLE_BENCH=OFF
fi
cmake --build "$tree" -j"$(nproc)" --target test_storm

echo "soak: $events events, seed $seed (QUIZZLE_STORM_SEED=$seed replays it)"
start=$(date +%s)
status=0
# QtTest ends a test function after five minutes unless told otherwise.
QT_QPA_PLATFORM=offscreen QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=864000000 \
    QUIZZLE_STORM_SEED=$seed QUIZZLE_STORM_EVENTS=$events \
    "$tree/tests/reliability/test_storm" "storm:seed 1" || status=$?
echo "soak: finished with status $status after $(($(date +%s) - start)) s"
exit $status
