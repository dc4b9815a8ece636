#!/usr/bin/env bash
# Builds Corvanta and runs every check, installing what is missing:
#   1. the packages the checks need, where some are missing;
#   2. a gcc build with the tests and the benchmarks (the "ci" preset, in build/);
#   3. static analysis: clang-format, clang-tidy and cppcheck;
#   4. every test of that build, the real-stack suites and the Debian package check included;
#   5. a clang build with AddressSanitizer, LeakSanitizer and UBSan (the "asan" preset, in
#      build-sanitize/);
#   6. the same tests under the sanitizers, and each fuzz target for a few seconds;
#   7. a check that the tests left no process of theirs running.
# Each step says when it starts; a step whose build failed is skipped and said so; the last line
# sums it all up. The exit status is 0 only when every step passed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
started=$(date +%s)
failed=()
skipped=()
step_number=0

step() {
    local name=$1
    shift
    step_number=$((step_number + 1))
    echo
    echo "==== step $step_number: $name"
    local began
    began=$(date +%s)
    if "$@"; then
        echo "==== step $step_number passed: $name ($(($(date +%s) - began)) s)"
        return 0
    fi
    echo "==== step $step_number FAILED: $name"
    failed+=("$name")
    return 1
}

skip() {
    step_number=$((step_number + 1))
    echo
    echo "==== step $step_number skipped: $1, because $2 failed"
    skipped+=("$1")
}

# Every process a test starts carries this mark in its environment, so that what is left of
# them afterwards can be found.
CORVANTA_TEST_RUN="test-sh-$$-$started"
export CORVANTA_TEST_RUN
# Leaks of system libraries are not the project's; tests/sanitizers/lsan.supp names them.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"

gcc_build() { cmake --preset ci && cmake --build --preset ci; }
gcc_tests() { ctest --preset ci --parallel "$jobs"; }
sanitizer_build() { cmake --preset asan && cmake --build --preset asan; }
sanitizer_tests() { ctest --preset asan --parallel "$jobs"; }
nothing_left() { /usr/bin/python3 tests/desktop/leftovers.py "$CORVANTA_TEST_RUN"; }

step "install the packages the checks need" scripts/install-deps.sh test ||
    { echo "test.sh: the packages could not be installed; nothing was run"; exit 1; }
if step "gcc build (build/)" gcc_build; then
    step "static analysis" scripts/analyse.sh build
    step "tests of the gcc build" gcc_tests
else
    skip "static analysis" "the gcc build"
    skip "tests of the gcc build" "the gcc build"
fi
if step "sanitizer build (build-sanitize/)" sanitizer_build; then
    step "tests under the sanitizers" sanitizer_tests
else
    skip "tests under the sanitizers" "the sanitizer build"
fi
step "no test process left running" nothing_left

minutes=$((($(date +%s) - started) / 60))
seconds=$((($(date +%s) - started) % 60))
echo
if [ ${#failed[@]} -eq 0 ]; then
    echo "test.sh: all $step_number steps passed in $minutes min $seconds s"
    exit 0
fi
summary="test.sh: FAILED in $minutes min $seconds s: $(printf '%s; ' "${failed[@]}")"
[ ${#skipped[@]} -gt 0 ] && summary+="skipped: $(printf '%s; ' "${skipped[@]}")"
echo "${summary%; }"
exit 1
