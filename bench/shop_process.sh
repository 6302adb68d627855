#!/usr/bin/env bash
# What the shop screen costs the whole process, read from outside it while the real executable
# runs in a real X window (Xvfb when there is no display) on SDL's software renderer: the
# default 1280x720 window, or full screen on a screen of RC_BENCH_SIZE (say 3840x2160):
#
#   - first frame: wall-clock time from the exec to the first frame on the screen;
#   - idle frame: CPU time of every thread of the process (the game, the sound mixer, SDL's
#     own) per frame while the player only watches, frames 720-1199;
#   - pouring frame: the same while the dashi stock button is held and pours, frames 605-685;
#   - resident memory at the end of the idle frames.
#
#   bench/shop_process.sh [BUILD_DIR] [RUNS]      (defaults: build/release, 5 runs)
#   RC_BENCH_SIZE=1920x1080 bench/shop_process.sh
#
# CPU time is the sum of /proc/PID/task/*/schedstat (nanoseconds on a CPU) over the threads,
# sampled by this script at the wall-clock moments the frames are due: the game keeps a steady
# 60 frames a second from its first frame, which it reports on standard error when
# RAMEN_COUNTER_BENCH is set. The button is held through the window's developer hook
# (RAMEN_COUNTER_BENCH_HOLD), as bench/shop_frame.sh does.
set -euo pipefail

default_runs=5
size=${RC_BENCH_SIZE:-}
view=(--windowed)
if [[ -n "$size" ]]; then
  [[ "$size" =~ ^[0-9]+x[0-9]+$ ]] || { echo "RC_BENCH_SIZE is WIDTHxHEIGHT, not '$size'" >&2; exit 2; }
  export RC_BENCH_SCREEN=$size
  view=(--fullscreen)
fi
# shellcheck source=bench/window.sh
source "$(dirname "$0")/window.sh"

data=$(mktemp -d)
pid=
cleanup() {
  [[ -n "$pid" ]] && kill "$pid" 2>/dev/null
  rm -rf "$data"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} RAMEN_COUNTER_RENDERER=${RAMEN_COUNTER_RENDERER:-software}
hold=${RC_BENCH_HOLD:-520,741,600,690}

now_ns() { date +%s%N; }
# Nanoseconds on a CPU, summed over the threads of process $1.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
# Sleeps until the wall-clock time $1 (ns).
sleep_until() {
  local left=$(($1 - $(now_ns)))
  ((left > 0)) && sleep "$(awk -v n="$left" 'BEGIN {printf "%.4f", n / 1e9}')"
  return 0
}
median() { sort -g | awk '{a[NR]=$1} END {if (!NR) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

echo "renderer: $RAMEN_COUNTER_RENDERER; ${size:+full screen }${size:-window 1280x720}; $runs runs; $exe"
: >"$data/first"; : >"$data/idle"; : >"$data/pour"; : >"$data/rss"
for i in $(seq "$runs"); do
  rm -rf "$data/user"
  start=$(now_ns)
  RAMEN_COUNTER_BENCH=1 RAMEN_COUNTER_BENCH_HOLD="$hold" \
    "$exe" "${view[@]}" --scene game/Map --difficulty normal --data-dir "$data/user" --frames 1260 \
    >/dev/null 2>"$data/log" &
  pid=$!
  first=
  for _ in $(seq 400); do
    first=$(awk '/first-frame-realtime-ns/ {print $2}' "$data/log")
    [[ -n "$first" ]] && break
    sleep 0.01
  done
  [[ -n "$first" ]] || { echo "run $i: no first frame" >&2; exit 1; }
  # Frame N is due (N - 1) / 60 s after the first.
  at() { echo $((first + ($1 - 1) * 1000000000 / 60)); }
  sleep_until "$(at 605)"; p0=$(cpu_ns "$pid")
  sleep_until "$(at 685)"; p1=$(cpu_ns "$pid")
  sleep_until "$(at 720)"; i0=$(cpu_ns "$pid")
  sleep_until "$(at 1200)"; i1=$(cpu_ns "$pid")
  rss=$(awk '/VmRSS/ {print int($2 / 1024)}' /proc/"$pid"/status)
  wait "$pid" || true
  pid=
  first_ms=$(((first - start) / 1000000))
  pour=$(awk -v a="$p0" -v b="$p1" 'BEGIN {printf "%.3f", (b - a) / 80 / 1e6}')
  idle=$(awk -v a="$i0" -v b="$i1" 'BEGIN {printf "%.3f", (b - a) / 480 / 1e6}')
  echo "run $i: first frame $first_ms ms, idle $idle ms CPU a frame, pouring $pour ms CPU a frame, resident $rss MB"
  echo "$first_ms" >>"$data/first"; echo "$idle" >>"$data/idle"; echo "$pour" >>"$data/pour"; echo "$rss" >>"$data/rss"
done
echo "median: first frame $(median <"$data/first") ms, idle $(median <"$data/idle") ms CPU a frame," \
  "pouring $(median <"$data/pour") ms CPU a frame, resident $(median <"$data/rss") MB"
