#!/usr/bin/env bash
# Builds Palomir in release mode with its benchmarks and prints every performance figure beside
# its budget, with Debian's Pattern (sgt-puzzles) and a bare SDL2 + SDL2_ttf program alongside
# where they do the same job. How each figure is taken is in docs/performance.md. Exits with 1
# when a budget is missed (or a figure with a budget could not be measured).
#
#   ./scripts/perf.sh [FIGURE...]
#
# FIGURE is any of launch, memory, idle, drag, switch, catalogue, checker; all by default.
# Launch, memory, idle and drag are taken twice: with every core, then with the measured
# programs pinned to two (`taskset -c 0,1`), as a two-core machine would run them;
# PERF_TWO_CORES=0 skips the second pass. PERF_BUILD names another build folder (default
# build/perf), PERF_RUNS the runs a timing takes its median of (default 7), PERF_PLAY_RUNS those
# of the memory and idle runs (default 3). Timings on a shared machine are noisy: compare
# medians, not single runs, and Palomir with its neighbours in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."

all=(launch memory idle drag switch catalogue checker)
figures=("$@")
[ ${#figures[@]} -eq 0 ] && figures=("${all[@]}")
for f in "${figures[@]}"; do
  if [[ " ${all[*]} " != *" $f "* ]]; then
    echo "perf: unknown figure \"$f\" (${all[*]})" >&2
    exit 2
  fi
done
wanted() { [[ " ${figures[*]} " == *" $1 "* ]]; }

runs=${PERF_RUNS:-7}
playRuns=${PERF_PLAY_RUNS:-3}
build=${PERF_BUILD:-build/perf}
passes=(all)
[ "${PERF_TWO_CORES:-1}" != 0 ] && passes+=(two)

./scripts/setup.sh dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPALOMIR_BENCH=ON \
  -DPALOMIR_TESTS=OFF >/dev/null
cmake --build "$build" ${PALOMIR_JOBS:+-j "$PALOMIR_JOBS"} --target palomir palomir-check assets \
  play_bench checker_bench scene_bench perf-first-frame perf-bare-window perf-grow-catalogue |
  grep -v "^\[" >&2 || true

palomir=$(realpath "$build/palomir")
firstFrame=$(realpath "$build/tools/perf/perf-first-frame")
bare=$(realpath "$build/tools/perf/perf-bare-window")
# The bare program draws in the face the game draws Latin text in.
bareFont=$(fc-match -f '%{file}' 'DejaVu Sans')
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

# The command prefix of a pass: nothing with every core, taskset for two.
pin=()
cores=
set_pass() {
  if [ "$1" = two ]; then
    pin=(taskset -c "0,1") cores=2
  else
    pin=() cores=$(nproc)
  fi
}

rows=()
missed=0
# row FIGURE PALOMIR BUDGET VERDICT PATTERN BARE: a line of the table, for the pass's cores. A
# figure with a budget that fails or could not be measured makes the command fail.
row() {
  rows+=("| $1 | $cores | $2 | $3 | $4 | ${5:-} | ${6:-} |")
  if [ "$4" = FAIL ] || { [ -n "$3" ] && [ "$4" = n/a ]; }; then
    missed=1
  fi
}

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

# below VALUE LIMIT: pass when VALUE is less than LIMIT.
below() {
  if [ "$1" = n/a ] || [ "$2" = n/a ]; then
    echo n/a
  else
    awk -v v="$1" -v l="$2" 'BEGIN { print (v < l ? "pass" : "FAIL") }'
  fi
}

# both VERDICT...: pass when every one passes, n/a when one could not be judged.
both() {
  local v out=pass
  for v in "$@"; do
    [ "$v" = FAIL ] && out=FAIL
    [ "$v" = n/a ] && [ "$out" = pass ] && out=n/a
  done
  echo "$out"
}

# scaled VALUE FACTOR: VALUE times FACTOR, or n/a.
scaled() {
  if [ "$1" = n/a ]; then echo n/a; else awk -v v="$1" -v f="$2" 'BEGIN { printf "%.2f\n", v * f }'; fi
}

# Milliseconds from launch to the first frame that reaches the screen, one run; nothing when
# the run failed (its reason is in first-frame.log).
first_frame_ms() {
  { "${pin[@]}" "$firstFrame" "$@" 2>>"$work/first-frame.log" </dev/null || true; } |
    awk '{ print $2 }'
}

palomirData() { mkdir -p "$work/data-$1" && echo "$work/data-$1"; }

# -- 1. Launch to first frame ----------------------------------------------------------------
launch() {
  local data ours theirs bareMs limit
  echo "perf: launch to first frame on $cores cores, $runs runs each" >&2
  data=$(palomirData "launch-$cores")
  first_frame_ms "$palomir" --data-dir "$data" >/dev/null
  first_frame_ms "$pattern" '20x20#1' >/dev/null
  first_frame_ms "$bare" "$bareFont" >/dev/null
  : >"$work/launch-palomir" && : >"$work/launch-pattern" && : >"$work/launch-bare"
  for _ in $(seq "$runs"); do
    first_frame_ms "$palomir" --data-dir "$data" >>"$work/launch-palomir"
    first_frame_ms "$pattern" '20x20#1' >>"$work/launch-pattern"
    first_frame_ms "$bare" "$bareFont" >>"$work/launch-bare"
  done
  ours=$(median <"$work/launch-palomir")
  theirs=$(median <"$work/launch-pattern")
  bareMs=$(median <"$work/launch-bare")
  limit=$(awk -v p="$(scaled "$theirs" 0.4)" -v b="$(scaled "$bareMs" 1.3)" 'BEGIN {
    if (p == "n/a" || b == "n/a") print "n/a"; else printf "%.2f\n", (p < b ? p : b) }')
  row "Launch to first frame (ms)" "$ours" "<= 0.4 x Pattern, <= 1.3 x bare ($limit)" \
    "$(verdict "$ours" "$limit")" "$theirs" "$bareMs"
}

# -- 2. Peak memory while playing 20 x 20 ----------------------------------------------------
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

# The driver's way from the title to the fourth floor's first stage (20 x 20), as taps.
TO_BOARD=(
  "wait 2.5" "tap Canvas/Screens/Main/NormalLogicHallButton" "wait 1"
  "tap Canvas/Screens/NormalLogicHall/4HallButton" "wait 1"
  "find Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0"
  "tap Canvas/Screens/NormalStageSelect/Pages/Content/Page0/StageButton0" "wait 2"
  "find InputField"
)

# Drives the game from the title to the board; leaves the board's rectangle in $board and the
# taps' points, one "x y" a line, in $work/taps.
to_board() {
  local step
  : >"$work/taps"
  for step in "${TO_BOARD[@]}"; do
    drive "$step" || return 1
    case $step in
      tap*) jq -r '"\(.x) \(.y)"' <<<"$answer" >>"$work/taps" ;;
      find\ Canvas*)
        if [ "$(jq -r .text <<<"$answer")" != 20x20 ]; then
          echo "perf: the fourth floor's first stage reads \"$(jq -r .text <<<"$answer")\"" >&2
          return 1
        fi
        ;;
    esac
  done
  board=$(jq -r '.rect | map(tostring) | join(" ")' <<<"$answer")
}

# driven_peak NAME RUN STEPS...: one run of the game under GNU time, driven through STEPS (a
# command run here that talks to it with `drive`), then quit. Appends the peak memory to
# $work/memory-NAME.
driven_peak() {
  local name=$1 data timefile pid
  data=$(palomirData "$name-$cores-$2")
  timefile="$work/time-$name-$2"
  shift 2
  coproc GAME { exec "${pin[@]}" /usr/bin/time -v -o "$timefile" "$palomir" --driver \
    --data-dir "$data" 2>>"$work/palomir-play.log"; }
  pid=$(child_of "$GAME_PID") || return 1
  if ! { "$@" && drive quit; }; then
    kill "$pid" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    return 1
  fi
  wait "$GAME_PID" 2>/dev/null || true
  maxrss_mb "$timefile" >>"$work/memory-$name"
}

# The play run's walk: to the 20 x 20 board, three drags.
board_and_drags() { to_board && drag_row 3 && drag_row 10 && drag_row 16; }

# The largest masterpiece (most cells; the first of equals in the hall's order) as "FLOOR PAGE
# KEY", floor and page counted from 0.
largest_masterpiece() {
  jq -r '[.masterpieceFloors | to_entries[] | .key as $floor | .value.bigStageInfos
    | to_entries[] | {$floor, page: .key, key: .value.uniqueKey,
      cells: (.value.xCount * .value.yCount * .value.sizeType * .value.sizeType)}]
    | sort_by(-.cells) | first | "\(.floor) \(.page) \(.key)"' "$build/assets/catalogue.json"
}

# Drives the game from the title to the largest masterpiece's selection page, then onto its first
# tile's board.
to_masterpiece_tile() {
  local floor page key tile i
  read -r floor page key <<<"$(largest_masterpiece)"
  if [ -z "$key" ]; then
    echo "perf: no masterpiece in $build/assets/catalogue.json" >&2
    return 1
  fi
  drive "wait 2.5" && drive "tap Canvas/Screens/Main/MasterPieceHallButton" && drive "wait 1" &&
    drive "tap Canvas/Screens/MasterpieceLogicHall/Big$((floor + 1))HallButton" &&
    drive "wait 1" || return 1
  for ((i = 0; i < page; i++)); do
    drive "tap Canvas/Screens/BigStageSelect/NextButton" && drive "wait 0.5" || return 1
  done
  drive "wait 1" && drive tree || return 1
  # Every page is named BigStagePage; the one on show is the one where the scroller is.
  tile=$(jq -r '(.. | objects | select(.name? == "PageScroller") | .rect[0]) as $x
    | [.. | objects | select(.name? == "BigStagePage" and .active)]
    | min_by((.rect[0] - $x) | fabs)
    | [.. | objects | select(.name? == "Tile")][0].rect
    | "\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)"' <<<"$answer")
  if [ -z "$tile" ] || [ "$tile" = null ]; then
    echo "perf: no tile on the page of $key" >&2
    return 1
  fi
  drive "down -1 $tile" && drive "frames 2" && drive "up -1 $tile" && drive "wait 2" &&
    drive "find InputField"
}


# shown_for NAME SECONDS COMMAND...: runs COMMAND under GNU time for SECONDS, ends it with
# SIGTERM and appends its peak memory to $work/memory-NAME.
shown_for() {
  local name=$1 seconds=$2 timefile="$work/time-$1" timer pid
  shift 2
  "${pin[@]}" /usr/bin/time -v -o "$timefile" "$@" >/dev/null 2>&1 </dev/null &
  timer=$!
  pid=$(child_of "$timer") || return 1
  sleep "$seconds"
  kill "$pid"
  wait "$timer" 2>/dev/null || true
  maxrss_mb "$timefile" >>"$work/memory-$name"
}

memory() {
  local ours theirs bareMb
  # GTK fills its caches on its first run on a new display: that run reads three times the next.
  shown_for warm-up 2 "$pattern" '20x20#1' || true
  echo "perf: peak memory on $cores cores, $playRuns runs each" >&2
  : >"$work/memory-palomir" && : >"$work/memory-pattern" && : >"$work/memory-bare"
  : >"$work/memory-masterpiece"
  for i in $(seq "$playRuns"); do
    driven_peak palomir "$i" board_and_drags || echo "perf: the play run of Palomir failed" >&2
    driven_peak masterpiece "$i" to_masterpiece_tile || echo "perf: the masterpiece run of Palomir failed" >&2
    shown_for pattern 3 "$pattern" '20x20#1' || echo "perf: the run of Pattern failed" >&2
    shown_for bare 2 "$bare" "$bareFont" || echo "perf: the run of the bare program failed" >&2
  done
  if [ ! -s "$work/memory-palomir" ]; then
    tail -n 20 "$work/palomir-play.log" >&2 || true
  fi
  ours=$(median <"$work/memory-palomir")
  theirs=$(median <"$work/memory-pattern")
  bareMb=$(median <"$work/memory-bare")
  row "Peak memory playing 20x20 (MB)" "$ours" "<= 24, < Pattern" \
    "$(both "$(verdict "$ours" 24)" "$(below "$ours" "$theirs")")" "$theirs" "$bareMb"
  ours=$(median <"$work/memory-masterpiece")
  row "Peak memory, largest masterpiece's page and a tile (MB)" "$ours" "<= 28" \
    "$(verdict "$ours" 28)"
}

# -- 3. The idle play screen, no driver ------------------------------------------------------
# Context switches of every thread of process $1 so far, voluntary and not: each is a wake-up.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

# CPU seconds (user + system) a process has used so far.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); printf "%.4f\n", ($12 + $13) / hz }' \
    "/proc/$1/stat"
}

# quiet NAME PID: the wake-ups a second and percent of a core process PID takes over 10 s,
# appended to $work/wakes-NAME and $work/cpu-NAME.
quiet() {
  local s1 c1 s2 c2
  s1=$(switches "$2") c1=$(cpu_seconds "$2")
  sleep 10
  s2=$(switches "$2") c2=$(cpu_seconds "$2")
  awk -v a="$s1" -v b="$s2" 'BEGIN { printf "%.2f\n", (b - a) / 10 }' >>"$work/wakes-$1"
  awk -v a="$c1" -v b="$c2" 'BEGIN { printf "%.3f\n", (b - a) / 10 * 100 }' >>"$work/cpu-$1"
}

# The tap points of the way to the board, from one run of the game under the driver, headless
# at the window's size.
board_taps() {
  coproc GAME { exec "$palomir" --headless --driver --size 540x960 \
    --data-dir "$(palomirData taps)" 2>>"$work/palomir-play.log"; }
  to_board && drive quit
  wait "$GAME_PID" 2>/dev/null || true
}

# One run of the game as a player starts it, played with X events to the 20 x 20 board, then
# idle for 10 s.
idle_palomir() {
  local data pid window x y
  data=$(palomirData "idle-$cores-$1")
  "${pin[@]}" "$palomir" --size 540x960 --data-dir "$data" >/dev/null 2>>"$work/palomir-idle.log" &
  pid=$!
  sleep 2.5
  window=$(xdotool search --onlyvisible --pid "$pid" | head -n 1)
  if [ -z "$window" ] || [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')" \
    != 540x960 ]; then
    echo "perf: the game's window is not there at 540 x 960" >&2
    kill "$pid" && wait "$pid" || true
    return 1
  fi
  while read -r x y; do
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 1
  done <"$work/taps"
  sleep 2
  quiet palomir "$pid"
  kill "$pid" && wait "$pid" || true
}

# idle_other NAME COMMAND...: COMMAND shown for 3 s, then idle for 10 s.
idle_other() {
  local name=$1 pid
  shift
  "${pin[@]}" "$@" >/dev/null 2>&1 </dev/null &
  pid=$!
  sleep 3
  quiet "$name" "$pid"
  kill "$pid" && wait "$pid" || true
}

idle() {
  local name ours theirs bareFigure
  echo "perf: idle play screen on $cores cores, $playRuns runs each of about 20 s" >&2
  for name in palomir pattern bare; do : >"$work/wakes-$name" && : >"$work/cpu-$name"; done
  [ -s "$work/taps" ] || board_taps || echo "perf: the way to the board failed" >&2
  for i in $(seq "$playRuns"); do
    idle_palomir "$i" || echo "perf: the idle run of Palomir failed" >&2
    idle_other pattern "$pattern" '20x20#1' || echo "perf: the idle run of Pattern failed" >&2
    idle_other bare "$bare" "$bareFont" || echo "perf: the idle run of the bare program failed" >&2
  done
  ours=$(median <"$work/wakes-palomir")
  theirs=$(median <"$work/wakes-pattern")
  bareFigure=$(median <"$work/wakes-bare")
  row "Wake-ups a second, play screen idle 10 s, no driver" "$ours" "0" \
    "$(verdict "$ours" 0)" "$theirs" "$bareFigure"
  ours=$(median <"$work/cpu-palomir")
  theirs=$(median <"$work/cpu-pattern")
  bareFigure=$(median <"$work/cpu-bare")
  row "CPU, play screen idle 10 s, no driver (% of a core)" "$ours" "<= 1" \
    "$(verdict "$ours" 1)" "$theirs" "$bareFigure"
}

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
  "${pin[@]}" "$build/bench/$binary" --benchmark_filter="$filter" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out" 2>>"$work/bench.log"
}

drag() {
  local ours allocs
  echo "perf: held drag frame on $cores cores (play_bench)" >&2
  if bench play_bench 'BM_HeldDragFrame$' "$work/drag.json"; then
    ours=$(bench_median "$work/drag.json" BM_HeldDragFrame cpu_time)
    allocs=$(bench_median "$work/drag.json" BM_HeldDragFrame 'allocs/frame')
  else
    ours=n/a allocs=n/a
  fi
  row "CPU per frame, held drag on 20x20 (ms)" "$ours" "<= 0.25" "$(verdict "$ours" 0.25)"
  row "Heap allocations per drag frame" "$allocs" "0" "$(verdict "$allocs" 0)"
}

# -- 5. Menu to puzzle ---------------------------------------------------------------------
switch() {
  local ours
  echo "perf: menu to puzzle (scene_bench)" >&2
  if PALOMIR_ASSETS="$build/assets" bench scene_bench BM_MenuToPuzzle "$work/switch.json"; then
    ours=$(bench_median "$work/switch.json" BM_MenuToPuzzle/manual_time real_time)
  else
    ours=n/a
  fi
  row "Menu to 20x20 puzzle, load to first frame (ms)" "$ours" "<= 30" "$(verdict "$ours" 30)"
}

# -- 6. Start-up against the catalogue's size ------------------------------------------------
catalogue() {
  local data small large limit
  echo "perf: launch with the shipped catalogue and one ten times larger, $runs runs each" >&2
  if ! "$build/tools/perf/perf-grow-catalogue" "$build/assets" "$work/assets10" 10 >&2; then
    row "Launch with a 10x catalogue (ms)" n/a "within noise" n/a
    return
  fi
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
    "$(verdict "$large" "$limit")"
}

# -- 7. The puzzle checker -----------------------------------------------------------------
checker() {
  local ours faults kind per label patternPer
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
  row "Checker over the shipped catalogue (ms; $faults faults)" "$ours" "" ""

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
}

# The figures a two-core machine would move; the rest are taken once.
for pass in "${passes[@]}"; do
  set_pass "$pass"
  for f in launch memory idle drag; do
    wanted "$f" && "$f"
  done
done
set_pass all
for f in switch catalogue checker; do
  wanted "$f" && "$f"
done

echo
echo "| Figure | Cores | Palomir | Budget | Verdict | Pattern | Bare SDL2 |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Medians; $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the end."
[ "$missed" = 0 ] || echo "perf: a budget was missed" >&2
exit "$missed"
