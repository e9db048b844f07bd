#!/usr/bin/env bash
# The web build's performance figures beside their budgets (docs/performance.md says how each
# is taken): what a first visit downloads after gzip, navigation to the first drawn frame in
# headless Chromium beside a bare SDL2 WebAssembly program's in the same run, the main thread's
# time per frame of a held drag on 20 x 20, and the WebAssembly heap while playing 20 x 20.
#
#   ./scripts/web-perf.sh
#
# PERF_RUNS is how many loads the first-frame medians take (default 7). Builds with
# scripts/web.sh first; timings on a shared machine are noisy: compare medians.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${PERF_RUNS:-7}
work=$(mktemp -d /tmp/palomir-web-perf-XXXXXX)
site="$work/site"
./scripts/web.sh --dist "$site" >&2
export NODE_PATH=/usr/share/nodejs

# The bare program, against the same libraries.
deps=$(./scripts/web-deps.sh)
emcc -O2 -I"$deps/include/SDL2" tools/perf/web/bare.c "$deps/lib/libSDL2.a" -o "$site/bare.js" \
  -sENVIRONMENT=web 2>>"$work/bare.log"
cp tools/perf/web/bare.html "$site/bare.html"

(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$work/http.log" 2>&1 &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 0.5

# What the service worker caches is what a first visit downloads: every file of the build.
download=0
for f in $(find "$site" -type f ! -name 'bare.*'); do
  download=$((download + $(gzip -9 -c "$f" | wc -c)))
done

PALOMIR_WEB_URL="http://127.0.0.1:$port/" PERF_RUNS=$runs DOWNLOAD_BYTES=$download \
  node tests/web/perf.mjs
echo
echo "$(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
