#!/usr/bin/env bash
# Sets up the machine, builds Palomir in release mode and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_TESTS=OFF
cmake --build "$build" --target palomir
exec "$build/palomir" "$@"
