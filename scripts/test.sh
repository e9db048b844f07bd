#!/usr/bin/env bash
# Sets up the machine, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test, the browser tests of the web version last.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
build=build/sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPALOMIR_SANITIZE=ON
cmake --build "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# Every fuzz target for a few seconds on its seeds, from a clang build of its own (about a minute).
./scripts/fuzz.sh all 6

# The web version in headless Chromium, played as a phone by touch, with the assets, icons and
# native game of the build above (a cold run first builds SDL2 and its companions for
# WebAssembly into ~/.cache/palomir/web-deps, about six minutes).
PALOMIR_WEB_HOST_BUILD=$build ./scripts/web-test.sh
