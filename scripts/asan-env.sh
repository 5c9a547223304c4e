# shellcheck shell=bash
# The AddressSanitizer and UBSan build shared by test.sh and soak.sh, sourced from the top
# of the tree: asan_configure sets up build-asan/ ($asan_tree), and the leak checker and
# UBSan get their options and the suppressions in tests/sanitizer/. ASAN_OPTIONS is left
# to each script.
asan_tree=build-asan

# -O1 keeps the instrumented tree quick to build while the stack traces stay readable.
asan_configure() {
    cmake -S . -B "$asan_tree" -DQUIZZLE_SANITIZE=ON -DQUIZZLE_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"
}

export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=$PWD/tests/sanitizer/ubsan.supp
