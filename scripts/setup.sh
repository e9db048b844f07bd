#!/usr/bin/env bash
# Installs every Debian package Palomir needs to build, test and run (`setup.sh web` also those of
# the WebAssembly build and its browser tests). Safe to run again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libpng-dev libssl-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-nanum xvfb sox
  hyperfine sgt-puzzles time jq libx11-dev libxdamage-dev
)

# The WebAssembly build and its browser tests (scripts/web.sh, scripts/web-test.sh): Debian's
# emscripten with the JavaScript parser its optimiser loads, the sources' unpacker, fonttools
# to cut the fonts down, and the browser the tests drive.
if [ "${1:-}" = web ]; then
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
