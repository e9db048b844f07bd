#!/usr/bin/env bash
# Sets up the machine, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer,
# runs every test, runs every fuzz target for a few seconds, makes and checks the Debian package,
# and runs the browser tests of the web version last. PALOMIR_JOBS limits the parallel jobs of
# the builds and of the tests (every core by default).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh dev
jobs=${PALOMIR_JOBS:-$(nproc)}
build=build/sanitize
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPALOMIR_SANITIZE=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# Every fuzz target for a few seconds on its seeds, from a clang build of its own (about a minute).
./scripts/fuzz.sh all 6

# The Debian package, from a release build of its own, checked by lintian.
PALOMIR_JOBS=$jobs ./scripts/package.sh

# The web version in headless Chromium, played as a phone by touch, with the assets, icons and
# native game of the build above (a cold run first builds SDL2 and its companions for
# WebAssembly into ~/.cache/palomir/web-deps, about six minutes).
PALOMIR_WEB_HOST_BUILD=$build ./scripts/web-test.sh
