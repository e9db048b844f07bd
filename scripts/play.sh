#!/usr/bin/env bash
# Sets up the machine with what building and running needs, builds Palomir in release mode and
# starts it. Arguments go to the game. PALOMIR_JOBS limits the build's parallel jobs (every core
# by default).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh play
build=build/release
jobs=()
[ -n "${PALOMIR_JOBS:-}" ] && jobs=(-j "$PALOMIR_JOBS")
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_TESTS=OFF
cmake --build "$build" --target palomir "${jobs[@]}"
exec "$build/palomir" "$@"
