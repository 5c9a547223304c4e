#!/usr/bin/env bash
# Valgrind memcheck of scripted sessions: the event storm (a few thousand events of
# everything a pupil and a teacher do, every window included), the main window's tests
# and the hostile-settings table, on a plain Debug build in build-memcheck/ (valgrind and
# the sanitizers do not mix). Fails on any memory error and on any "definitely lost"
# block that tests/sanitizer/valgrind.supp does not put down to a third-party library.
# Usage: memcheck.sh [storm events]      Logs: build-memcheck/memcheck-*.log
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-3000}
tree=${QUIZZLE_MEMCHECK_TREE:-build-memcheck}

scripts/deps.sh memcheck

cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DQUIZZLE_BENCH=OFF
cmake --build "$tree" -j"$(nproc)" --target test_storm test_frmmain test_hostile

# Under valgrind a test function may outlast QtTest's five-minute limit.
export QT_QPA_PLATFORM=offscreen QT_ACCESSIBILITY=1 LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=86400000
failed=0
run() {
    local name=$1
    shift
    local log=$tree/memcheck-$name.log
    echo "memcheck: $name"
    valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite,possible \
        --errors-for-leak-kinds=definite --error-exitcode=42 --num-callers=30 \
        --suppressions=tests/sanitizer/valgrind.supp --log-file="$log" "$@" >/dev/null 2>&1 ||
        { echo "memcheck: $name FAILED (exit $?), see $log"; failed=1; }
    grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== /  /'
}
QUIZZLE_STORM_SEED=1 QUIZZLE_STORM_EVENTS=$events run storm \
    "$tree/tests/reliability/test_storm" "storm:seed 1"
run frmmain "$tree/tests/app/test_frmmain"
run hostile "$tree/tests/reliability/test_hostile" "storedValues:every key 'abc'" \
    "storedValues:division 17 to 32" "storedValues:binary garbage"
exit $failed
