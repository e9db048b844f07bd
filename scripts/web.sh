#!/usr/bin/env bash
# Builds Palomir for phones' browsers (WebAssembly) and serves it on this machine:
#
#   ./scripts/web.sh [--port PORT]   build into build/web, serve it on 127.0.0.1 (port 8016)
#   ./scripts/web.sh --dist DIR      build, and write only the files to deploy into DIR
#
# The first run sets up the Debian packages (scripts/setup.sh) and builds SDL2 and its companions
# from Debian's sources into a cache outside the build tree (scripts/web-deps.sh); later runs
# reuse it. The assets and icons come from a native build's tools, in build/web-host unless
# PALOMIR_WEB_HOST_BUILD names another native build folder (scripts/test.sh passes its own).
set -euo pipefail
cd "$(dirname "$0")/.."

dist=
port=8016
while [ $# -gt 0 ]; do
  case $1 in
    --dist)
      [ $# -ge 2 ] || { echo "web: --dist needs a folder" >&2; exit 2; }
      dist=$2
      shift 2
      ;;
    --port)
      [ $# -ge 2 ] || { echo "web: --port needs a number" >&2; exit 2; }
      port=$2
      shift 2
      ;;
    -h | --help)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web: unknown option \"$1\" (--dist DIR, --port PORT)" >&2
      exit 2
      ;;
  esac
done

./scripts/setup.sh web
jobs=${PALOMIR_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
export NODE_PATH=/usr/share/nodejs

deps=$(./scripts/web-deps.sh)
host=${PALOMIR_WEB_HOST_BUILD:-build/web-host}
if [ ! -f "$host/build.ninja" ]; then
  cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_TESTS=OFF >/dev/null
fi
cmake --build "$host" -j "$jobs" --target assets icons | grep -v '^\[' || true
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_WEB_DEPS="$deps" \
  -DPALOMIR_WEB_ASSETS="$(realpath "$host/assets")" \
  -DPALOMIR_WEB_ICONS="$(realpath "$host/web-icons")" >/dev/null
cmake --build build/web -j "$jobs"
site=build/web/site

if [ -n "$dist" ]; then
  rm -rf "$dist"
  mkdir -p "$dist"
  cp -r "$site/." "$dist/"
  echo "web: the site is in $dist ($(du -sh "$dist" | cut -f1))"
  exit 0
fi
echo "Palomir: http://127.0.0.1:$port/"
exec /usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port"
