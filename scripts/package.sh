#!/usr/bin/env bash
# Builds Palomir in release mode in build/package, makes its Debian package (cpack -G DEB) and
# checks it: lintian must report no error and no warning (docs/packaging.md has its last report),
# and the AppStream metadata must validate.
#
#   ./scripts/package.sh
#
# PALOMIR_JOBS limits the build's parallel jobs (every core by default); PACKAGE_BUILD names
# another build folder. The package is left in the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${PACKAGE_BUILD:-build/package}
jobs=()
[ -n "${PALOMIR_JOBS:-}" ] && jobs=(-j "$PALOMIR_JOBS")

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_TESTS=OFF >/dev/null
cmake --build "$build" "${jobs[@]}"
rm -f "$build"/palomir_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/palomir_*.deb)

echo "package: lintian $deb"
status=0
report=$(lintian --display-info --pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
# As root lintian only adds that it would rather not be.
grep -v '^running with root privileges' <<<"$report" || true
if [ "$status" -ne 0 ]; then
  echo "package: lintian reports an error or a warning (above; docs/packaging.md)" >&2
  exit 1
fi

metainfo=$(mktemp -d)
trap 'rm -rf "$metainfo"' EXIT
dpkg-deb -x "$deb" "$metainfo"
appstreamcli validate --no-net "$metainfo/usr/share/metainfo/palomir.metainfo.xml"
# Each screenshot it names is one of the screenshot walk's pictures kept in packaging/screenshots/,
# to be published at that address.
for shot in $(grep -o 'screenshots/[a-z0-9]*\.png' packaging/palomir.metainfo.xml.in); do
  [ -f "packaging/$shot" ] || { echo "package: the metadata names $shot, not in packaging/" >&2; exit 1; }
done
echo "package: $deb is clean"
