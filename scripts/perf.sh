#!/usr/bin/env bash
# Builds Palomir in release mode with its benchmarks and prints every performance figure beside
# its budget, with Debian's Pattern (sgt-puzzles) alongside where there is one to compare. How
# each figure is taken is in docs/performance.md.
#
#   ./scripts/perf.sh [FIGURE...]
#
# FIGURE is any of launch, memory (with idle CPU), drag, switch, catalogue, checker; all by
# default. PERF_BUILD names another build folder (default build/perf), PERF_RUNS the runs a
# timing takes its median of (default 7), PERF_PLAY_RUNS those of the memory and idle runs
# (default 3). Timings on a shared machine are noisy: compare medians, not single runs.
set -euo pipefail
cd "$(dirname "$0")/.."

figures=("$@")
[ ${#figures[@]} -eq 0 ] && figures=(launch memory drag switch catalogue checker)
for f in "${figures[@]}"; do
  case $f in
    launch | memory | drag | switch | catalogue | checker) ;;
    *)
      echo "perf: unknown figure \"$f\" (launch, memory, drag, switch, catalogue, checker)" >&2
      exit 2
      ;;
  esac
done
wanted() { [[ " ${figures[*]} " == *" $1 "* ]]; }

runs=${PERF_RUNS:-7}
playRuns=${PERF_PLAY_RUNS:-3}
build=${PERF_BUILD:-build/perf}

./scripts/setup.sh dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_BENCH=ON \
  -DPALOMIR_TESTS=OFF >/dev/null
cmake --build "$build" ${PALOMIR_JOBS:+-j "$PALOMIR_JOBS"} --target palomir palomir-check assets \
  play_bench checker_bench \
  scene_bench perf-first-frame perf-grow-catalogue | grep -v "^\[" >&2 || true

palomir=$(realpath "$build/palomir")
firstFrame=$(realpath "$build/tools/perf/perf-first-frame")
pattern=$(command -v sgt-pattern || echo /usr/games/sgt-pattern)
work=$(mktemp -d /tmp/palomir-perf-XXXXXX)

# One X server for every run, started without resetting between clients.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -noreset -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
cleanup() {
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.05
done
export DISPLAY=":$display"
# GTK's accessibility bridge waits for a session bus this server does not have.
export NO_AT_BRIDGE=1

rows=()
# row FIGURE PALOMIR BUDGET VERDICT PATTERN
row() { rows+=("| $1 | $2 | $3 | $4 | $5 |"); }

# The median of the numbers on standard input, or n/a when there are none.
median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) print "n/a"
    else if (NR % 2) printf "%.2f\n", v[(NR + 1) / 2]
    else printf "%.2f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# verdict VALUE LIMIT: pass when VALUE is at most LIMIT.
verdict() {
  if [ "$1" = n/a ] || [ "$2" = n/a ]; then
    echo n/a
  else
    awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "pass" : "FAIL") }'
  fi
}

# Milliseconds from launch to the first frame that reaches the screen, one run.
first_frame_ms() {
  "$firstFrame" "$@" 2>>"$work/first-frame.log" </dev/null | awk '{ print $2 }'
}

palomirData() { mkdir -p "$work/data-$1" && echo "$work/data-$1"; }

# -- 1. Launch to first frame ----------------------------------------------------------------
if wanted launch; then
  echo "perf: launch to first frame, $runs runs each" >&2
  data=$(palomirData launch)
  first_frame_ms "$palomir" --data-dir "$data" >/dev/null
  first_frame_ms "$pattern" '20x20#1' >/dev/null
  : >"$work/launch-palomir" && : >"$work/launch-pattern"
  for _ in $(seq "$runs"); do
    first_frame_ms "$palomir" --data-dir "$data" >>"$work/launch-palomir"
    first_frame_ms "$pattern" '20x20#1' >>"$work/launch-pattern"
  done
  ours=$(median <"$work/launch-palomir")
  theirs=$(median <"$work/launch-pattern")
  row "Launch to first frame (ms)" "$ours" "<= 60" "$(verdict "$ours" 60)" "$theirs"
fi

# -- 2, 3. Peak memory while playing 20 x 20, CPU while the play screen is idle ----------------
# CPU seconds (user + system) a process has used so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.4f\n", ($12 + $13) / hz }' \
    "/proc/$1/stat"
}

# Percent of one core that process $1 uses over $2 seconds.
idle_cpu() {
  local before after
  before=$(cpu_seconds "$1")
  sleep "$2"
  after=$(cpu_seconds "$1")
  awk -v b="$before" -v a="$after" -v s="$2" 'BEGIN { printf "%.3f\n", (a - b) / s * 100 }'
}

maxrss_mb() {
  awk -F': ' '/Maximum resident set size/ { printf "%.1f\n", $2 / 1024 }' "$1"
}

# The pid of the only child of $1, once it has one.
child_of() {
  local pid
  for _ in $(seq 100); do
    pid=$(pgrep -P "$1" | head -n 1) && [ -n "$pid" ] && echo "$pid" && return 0
    sleep 0.05
  done
  return 1
}

# Sends one driver command to the game and reads its answer into $answer; fails on an error.
drive() {
  answer=
  printf '%s\n' "$1" >&"${GAME[1]}"
  if ! IFS= read -r -t 60 answer <&"${GAME[0]}"; then
    echo "perf: no answer to \"$1\"" >&2
    return 1
  fi
  if [[ $answer != '{"ok":true'* ]]; then
    echo "perf: \"$1\" answered $answer" >&2
    return 1
  fi
}

# A drag along board row $1 (from the top) over every cell, with a frame per cell.
drag_row() {
  local x y w h cell yy c
  read -r x y w h <<<"$board"
  cell=$(awk -v w="$w" 'BEGIN { print w / 20 }')
  yy=$(awk -v y="$y" -v c="$cell" -v r="$1" 'BEGIN { print y + (r + 0.5) * c }')
  drive "down -1 $(awk -v x="$x" -v c="$cell" 'BEGIN { print x + c / 2 }') $yy" || return 1
  drive "frames 2" || return 1
  for c in $(seq 1 19); do
    drive "move -1 $(awk -v x="$x" -v c="$cell" -v i="$c" 'BEGIN { print x + (i + 0.5) * c }') $yy" ||
      return 1
    drive "frames 1" || return 1
  done
  drive "up -1 $(awk -v x="$x" -v c="$cell" 'BEGIN { print x + 19.5 * c }') $yy" || return 1
  drive "frames 2"
}

# One run: the game from its start through the lobby to the fourth floor's first stage (20 x
# 20), idle for 10 s, three drags, quit. Appends the idle CPU and the peak memory.
play_palomir() {
  local data timefile pid
  data=$(palomirData "play-$1")
  timefile="$work/time-palomir-$1"
  coproc GAME { exec /usr/bin/time -v -o "$timefile" "$palomir" --driver --data-dir "$data" \
    2>>"$work/palomir-play.log"; }
  pid=$(child_of "$GAME_PID") || return 1
  if ! play_steps "$pid"; then
    kill "$pid" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    return 1
  fi
  wait "$GAME_PID" 2>/dev/null || true
  maxrss_mb "$timefile" >>"$work/memory-palomir"
}

# The driven part of a play run of the game $1.
play_steps() {
  local stage
  drive "wait 2.5" && drive "tap Canvas/Screens/Main/NormalLogicHallButton" && drive "wait 1" &&
    drive "tap Canvas/Screens/NormalLogicHall/4HallButton" && drive "wait 1" &&
    drive "find Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0" || return 1
  stage=$(jq -r .text <<<"$answer")
  if [ "$stage" != 20x20 ]; then
    echo "perf: the fourth floor's first stage reads \"$stage\", not 20x20" >&2
    return 1
  fi
  drive "tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0" && drive "wait 2" &&
    drive "find InputField" || return 1
  board=$(jq -r '.rect | map(tostring) | join(" ")' <<<"$answer")
  idle_cpu "$1" 10 >>"$work/idle-palomir"
  drag_row 3 && drag_row 10 && drag_row 16 && drive quit
}

# One run of Pattern on a 20 x 20 puzzle: shown, idle for 10 s, ended.
play_pattern() {
  local timefile timer pid
  timefile="$work/time-pattern-$1"
  /usr/bin/time -v -o "$timefile" "$pattern" '20x20#1' >/dev/null 2>&1 </dev/null &
  timer=$!
  pid=$(child_of "$timer") || return 1
  sleep 2
  idle_cpu "$pid" 10 >>"$work/idle-pattern"
  kill "$pid"
  wait "$timer" 2>/dev/null || true
  maxrss_mb "$timefile" >>"$work/memory-pattern"
}

if wanted memory; then
  echo "perf: memory and idle CPU, $playRuns runs each of about 15 s" >&2
  : >"$work/idle-palomir" && : >"$work/idle-pattern"
  : >"$work/memory-palomir" && : >"$work/memory-pattern"
  for i in $(seq "$playRuns"); do
    play_palomir "$i" || echo "perf: the play run of Palomir failed" >&2
    play_pattern "$i" || echo "perf: the run of Pattern failed" >&2
  done
  if [ ! -s "$work/memory-palomir" ]; then
    tail -n 20 "$work/palomir-play.log" >&2 || true
  fi
  ours=$(median <"$work/memory-palomir")
  theirs=$(median <"$work/memory-pattern")
  row "Peak memory playing 20x20 (MB)" "$ours" "<= 40" "$(verdict "$ours" 40)" "$theirs"
  ours=$(median <"$work/idle-palomir")
  theirs=$(median <"$work/idle-pattern")
  row "CPU, play screen idle 10 s (% of a core)" "$ours" "<= 1" "$(verdict "$ours" 1)" "$theirs"
fi

# -- 4. A held drag's frame ----------------------------------------------------------------
# bench_median JSON NAME FIELD: the median aggregate's FIELD for the benchmark NAME, in ms for
# times.
bench_median() {
  jq -r --arg name "$2" --arg field "$3" '
    [.benchmarks[] | select(.run_name == $name and .aggregate_name == "median")][0] as $b
    | if $b == null then "n/a"
      elif ($field | endswith("_time")) then
        $b[$field] * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[$b.time_unit])
        | . * 1000 | round / 1000
      else $b[$field] end' "$1"
}

bench() {
  local binary=$1 filter=$2 out=$3
  "$build/bench/$binary" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out" 2>>"$work/bench.log"
}

if wanted drag; then
  echo "perf: held drag frame (play_bench)" >&2
  if bench play_bench 'BM_HeldDragFrame$' "$work/drag.json"; then
    ours=$(bench_median "$work/drag.json" BM_HeldDragFrame cpu_time)
    allocs=$(bench_median "$work/drag.json" BM_HeldDragFrame 'allocs/frame')
  else
    ours=n/a allocs=n/a
  fi
  row "CPU per frame, held drag on 20x20 (ms)" "$ours" "<= 1" "$(verdict "$ours" 1)" ""
  row "Heap allocations per drag frame" "$allocs" "0" "$(verdict "$allocs" 0)" ""
fi

# -- 5. Menu to puzzle ---------------------------------------------------------------------
if wanted switch; then
  echo "perf: menu to puzzle (scene_bench)" >&2
  if PALOMIR_ASSETS="$build/assets" bench scene_bench BM_MenuToPuzzle "$work/switch.json"; then
    ours=$(bench_median "$work/switch.json" BM_MenuToPuzzle/manual_time real_time)
  else
    ours=n/a
  fi
  row "Menu to 20x20 puzzle, load to first frame (ms)" "$ours" "<= 30" "$(verdict "$ours" 30)" ""
fi

# -- 6. Start-up against the catalogue's size ------------------------------------------------
if wanted catalogue; then
  echo "perf: launch with the shipped catalogue and one ten times larger, $runs runs each" >&2
  "$build/tools/perf/perf-grow-catalogue" "$build/assets" "$work/assets10" 10 >&2
  data=$(palomirData catalogue)
  : >"$work/launch-x1" && : >"$work/launch-x10"
  PALOMIR_ASSETS="$build/assets" first_frame_ms "$palomir" --data-dir "$data" >/dev/null
  PALOMIR_ASSETS="$work/assets10" first_frame_ms "$palomir" --data-dir "$data" >/dev/null
  for _ in $(seq "$runs"); do
    PALOMIR_ASSETS="$build/assets" first_frame_ms "$palomir" --data-dir "$data" >>"$work/launch-x1"
    PALOMIR_ASSETS="$work/assets10" first_frame_ms "$palomir" --data-dir "$data" \
      >>"$work/launch-x10"
  done
  small=$(median <"$work/launch-x1")
  large=$(median <"$work/launch-x10")
  # Within noise: at most 10 % or 3 ms more, whichever is more.
  limit=n/a
  [ "$small" != n/a ] && limit=$(awk -v s="$small" 'BEGIN { l = s * 1.1; if (l < s + 3) l = s + 3;
    printf "%.2f\n", l }')
  row "Launch with a 10x catalogue (ms; shipped: $small)" "$large" "<= $limit" \
    "$(verdict "$large" "$limit")" ""
fi

# -- 7. The puzzle checker -----------------------------------------------------------------
if wanted checker; then
  echo "perf: the puzzle checker" >&2
  if hyperfine --runs "$runs" --warmup 1 --ignore-failure --style none \
    --export-json "$work/check.json" "$build/tools/palomir-check $build/assets" >/dev/null \
    2>>"$work/bench.log"; then
    ours=$(jq -r '.results[0].median * 1000 | . * 100 | round / 100' "$work/check.json")
  else
    ours=n/a
  fi
  "$build/tools/palomir-check" "$build/assets" >"$work/check.txt" 2>&1 || true
  faults=$(grep -c '^FAIL' "$work/check.txt" || true)
  row "Checker over the shipped catalogue (ms; $faults faults)" "$ours" "" "" ""

  bench checker_bench BM_CheckRandom20x20 "$work/checker.json" || true
  # Time per puzzle: a benchmark iteration solves a batch.
  for kind in blobs:1 blobs:0; do
    per=n/a
    if [ -s "$work/checker.json" ]; then
      per=$(jq -r --arg name "BM_CheckRandom20x20/$kind" '
        [.benchmarks[] | select(.run_name == $name and .aggregate_name == "median")][0]
        | if . == null then "n/a" else
            (.real_time * ({"ns": 1e-6, "us": 1e-3, "ms": 1, "s": 1e3}[.time_unit]) / .batch
             | . * 1000 | round / 1000) end' "$work/checker.json")
    fi
    label=$([ "$kind" = blobs:1 ] && echo "picture-like" || echo "noise")
    patternPer=""
    if [ "$kind" = blobs:1 ]; then
      if hyperfine --runs 3 --warmup 1 --style none --export-json "$work/pattern-solve.json" \
        "$pattern --test-solve --generate 1000 '20x20#1'" >/dev/null 2>>"$work/bench.log"; then
        # Seconds for 1000 puzzles, times 1000 for milliseconds, over 1000 puzzles.
        patternPer=$(jq -r '.results[0].median * 1000 / 1000 | . * 1000 | round / 1000' \
          "$work/pattern-solve.json")
      else
        patternPer=n/a
      fi
    fi
    row "Checker per random 20x20 puzzle, $label (ms)" "$per" "" "" "$patternPer"
  done
fi

echo
echo "| Figure | Palomir | Budget | Verdict | Pattern |"
echo "|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Medians; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
