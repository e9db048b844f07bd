#!/usr/bin/env bash
# Builds the web version (scripts/web.sh --dist), serves it on 127.0.0.1 and runs the browser
# tests (tests/web) in Debian's Chromium through puppeteer-core, which npm installs from the
# lock file without a browser of its own. Node's test runner prints the count of tests passed and
# failed. PALOMIR_WEB_HOST_BUILD names the native build whose assets, icons and game the tests use
# (build/web-host by default); PALOMIR_WEB_SHOTS keeps a picture of each failed command.
set -euo pipefail
cd "$(dirname "$0")/.."

host=${PALOMIR_WEB_HOST_BUILD:-build/web-host}
export PALOMIR_WEB_HOST_BUILD=$host
site=$(mktemp -d /tmp/palomir-site-XXXXXX)
./scripts/web.sh --dist "$site"
jobs=${PALOMIR_JOBS:-$(nproc)}
[ "$jobs" -gt 4 ] && jobs=4
cmake --build "$host" -j "$jobs" --target palomir | grep -v '^\[' || true

command -v npm >/dev/null || { echo "web-test: npm is needed (it comes with Node.js)" >&2; exit 1; }
(cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)

# A free port on the loopback, for the plain static server.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server --bind 127.0.0.1 --directory "$site" "$port" >"$site.log" 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$site" "$site.log"
}
trap cleanup EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
    2>/dev/null && break
  sleep 0.1
done

cd tests/web
PALOMIR_WEB_URL="http://127.0.0.1:$port/" PALOMIR_NATIVE="$(realpath "../../$host/palomir")" \
  node --test --test-concurrency=1 ./*.test.mjs
