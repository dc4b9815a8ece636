#!/usr/bin/env bash
# Static analysis: the checked-in .clang-format over all C++ files, clang-tidy with the checked-in
# .clang-tidy over the program and its tests, and cppcheck over the program. All must be clean.
#   scripts/analyse.sh BUILD_DIR    (a configured build with compile_commands.json)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

echo "clang-format: $(git ls-files '*.cpp' '*.h' | wc -l) files"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# The fuzz targets are built by clang in the sanitizer build only, so this build has no compile
# commands for them.
sources=$(git ls-files 'src/*.cpp' 'tests/*.cpp' | grep -v '^tests/fuzz/')
echo "clang-tidy: $(wc -w <<<"$sources") files"
xargs -P "$(nproc)" -n 1 clang-tidy -p "$build" --quiet <<<"$sources" 2>/dev/null |
    tee "$build/clang-tidy.log"
if grep -qE '(warning|error):' "$build/clang-tidy.log"; then
    echo "clang-tidy found problems"
    exit 1
fi

echo "cppcheck"
cppcheck --enable=warning,performance,portability --std=c++20 --library=qt \
    --inline-suppr --error-exitcode=1 --quiet \
    -I src -I "$build/src/handlers/generated" --suppress=missingIncludeSystem src
echo "static analysis: clean"
