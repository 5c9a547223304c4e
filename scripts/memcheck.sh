#!/usr/bin/env bash
# Valgrind memcheck of the tests CTest labels "memcheck" (the event storm, a few thousand
# events of everything a pupil and a teacher do, every window included, and the main
# window's tests), on a plain Debug build in build-memcheck/ (valgrind and
# the sanitizers do not mix). The tests are chosen as ctest chooses them, by label or name,
# and each runs as CTest runs it (its command, environment and working folder, read from
# `ctest --show-only=json-v1`), under valgrind and without CTest's time limits. Fails on any
# memory error and on any "definitely lost" block that tests/sanitizer/valgrind.supp does not
# put down to a third-party library.
# Usage: memcheck.sh [storm events] [ctest selection]    Logs: build-memcheck/memcheck-*.log
#   memcheck.sh 300                     the tests labelled memcheck, a storm of 300 events
#   memcheck.sh 3000 -R '^test_faults$'  other tests, chosen with ctest's -R, -L, -E ...
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-3000}
shift || true
selection=("$@")
((${#selection[@]})) || selection=(-L '^memcheck$')
tree=${QUIZZLE_MEMCHECK_TREE:-build-memcheck}

scripts/deps.sh memcheck

cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DQUIZZLE_BENCH=OFF >/dev/null
# The tests chosen, and the programs they run, built first: a test of the build runs the
# target of its own name (quizzle_test() in tests/CMakeLists.txt).
list_tests() { ctest --test-dir "$tree" --show-only=json-v1 "${selection[@]}"; }
mapfile -t targets < <(list_tests | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    print(test["name"])
')
((${#targets[@]})) || { echo "memcheck: no test matches ${selection[*]}" >&2; exit 1; }
cmake --build "$tree" -j"$(nproc)" --target "${targets[@]}"

# For each test: name, working folder, environment, command; fields separated by \x1e,
# entries of the environment by \x1f.
chosen=$(list_tests | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    properties = {p["name"]: p["value"] for p in test.get("properties", [])}
    unsupported = {"FIXTURES_REQUIRED", "FIXTURES_SETUP", "FIXTURES_CLEANUP",
                   "ENVIRONMENT_MODIFICATION"} & properties.keys()
    if unsupported:
        sys.exit("memcheck: %s needs %s, which this script does not set up"
                 % (test["name"], ", ".join(sorted(unsupported))))
    if "command" not in test:
        sys.exit("memcheck: %s has no program in the build" % test["name"])
    print("\x1e".join([test["name"], properties.get("WORKING_DIRECTORY", "."),
                       "\x1f".join(properties.get("ENVIRONMENT", []))] + test["command"]))
')
while IFS=$'\x1e' read -r _ _ _ program _; do
    [[ $program == "$PWD/$tree/"* ]] ||
        { echo "memcheck: $program is not a program of the build" >&2; exit 1; }
done <<<"$chosen"

# The storm runs one seed, of the length asked for. Under valgrind a test function may
# outlast QtTest's five-minute limit.
export QUIZZLE_STORM_SEED=1 QUIZZLE_STORM_EVENTS=$events QTEST_FUNCTION_TIMEOUT=86400000
failed=0
while IFS=$'\x1e' read -r -a fields; do
    name=${fields[0]}
    directory=${fields[1]}
    IFS=$'\x1f' read -r -a environment <<<"${fields[2]}"
    command=("${fields[@]:3}")
    log=$PWD/$tree/memcheck-$name.log
    echo "memcheck: $name"
    status=0
    (cd "$directory" && env "${environment[@]}" valgrind --tool=memcheck --leak-check=full \
        --show-leak-kinds=definite,possible --errors-for-leak-kinds=definite \
        --error-exitcode=42 --num-callers=30 --suppressions="$OLDPWD/tests/sanitizer/valgrind.supp" \
        --log-file="$log" "${command[@]}" >"${log%.log}.out" 2>&1) </dev/null || status=$?
    if ((status)); then
        echo "memcheck: $name FAILED (exit $status), see $log and ${log%.log}.out"
        failed=1
    fi
    grep -E 'definitely lost|indirectly lost|possibly lost|ERROR SUMMARY' "$log" | sed 's/^==[0-9]*== /  /'
done <<<"$chosen"
exit $failed
