#!/usr/bin/env bash
# Installs the Debian packages (Debian 12, bookworm) that Palomir needs. Safe to run again.
#
#   ./scripts/setup.sh play   what building and running the game needs (./scripts/play.sh)
#   ./scripts/setup.sh [dev]  that, and what the tests, the fuzzing, the benchmarks and the
#                             package check add (./scripts/test.sh, perf.sh, package.sh)
#   ./scripts/setup.sh web    all of that, and the WebAssembly build and its browser tests
set -euo pipefail

set=${1:-dev}
case $set in
  play | dev | web) ;;
  *)
    echo "usage: scripts/setup.sh [play|dev|web]" >&2
    exit 2
    ;;
esac

# A C++20 compiler and CMake, the libraries the game links and loads, and the fonts it draws with.
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libpng-dev libssl-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-nanum
)

# The tests (GoogleTest, a display server for the window's tests, sox), the fuzzing (clang's
# libFuzzer), the benchmarks (Google Benchmark, hyperfine, Debian's Pattern to compare with, the
# X headers of the first-frame watcher, time, jq, xdotool to play the window without the driver),
# the formatter, and the package's check (lintian, appstream).
if [ "$set" != play ]; then
  packages+=(
    clang clang-format libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb sox hyperfine sgt-puzzles time jq libx11-dev libxdamage-dev xdotool
    lintian appstream
  )
fi

# The WebAssembly build and its browser tests (scripts/web.sh, scripts/web-test.sh): Debian's
# emscripten with the JavaScript parser its optimiser loads, the sources' unpacker, fonttools
# to cut the fonts down, and the browser the tests drive.
if [ "$set" = web ]; then
  packages+=(emscripten node-acorn dpkg-dev fonttools chromium nodejs)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

run() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
echo "setup: installing ${missing[*]}"
run apt-get update -qq
DEBIAN_FRONTEND=noninteractive run apt-get install -y -qq --no-install-recommends "${missing[@]}"
