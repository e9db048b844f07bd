#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer in build/fuzz and runs one target, or all in turn,
# for SECONDS each: scripts/fuzz.sh TARGET|all SECONDS. The seeds under tools/fuzz/corpus/ are
# only read; what a run finds goes to build/fuzz/corpus/<target>/ and is kept for the next run.
# A crash, leak or failed check stops the run with the input saved as
# build/fuzz/artifacts/<target>-crash-<sha1>; replay it with build/fuzz/tools/fuzz/fuzz_<target>
# <that file>.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET|all SECONDS" >&2
  exit 2
fi
which=$1
seconds=$2
build=${PALOMIR_FUZZ_BUILD:-build/fuzz}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DPALOMIR_FUZZ=ON > /dev/null
cmake --build "$build" ${PALOMIR_JOBS:+-j "$PALOMIR_JOBS"}

if [ "$which" = all ]; then
  targets=$(cd tools/fuzz/corpus && ls)
else
  targets=$which
fi
mkdir -p "$build/artifacts"
for target in $targets; do
  binary=$build/tools/fuzz/fuzz_$target
  [ -x "$binary" ] || { echo "fuzz.sh: no fuzz target \"$target\"" >&2; exit 2; }
  mkdir -p "$build/corpus/$target"
  log=$build/artifacts/$target.log
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" \
    "tools/fuzz/corpus/$target" > "$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz.sh: $target failed; the input is in $build/artifacts/, the whole log in $log" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz.sh: $target: $runs runs in $seconds s, no fault"
done
