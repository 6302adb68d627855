#!/usr/bin/env bash
# CPU time per frame of the shop screen in the real executable, in a real X window (Xvfb when
# there is no display) at the default 1280x720, on SDL's software renderer: frames with only the
# screen's small idle animations, and frames while a soup button is held and pours.
#
#   bench/shop_frame.sh [BUILD_DIR] [RUNS]      (defaults: build/release, 5 runs)
#
# Each run plays `ramen-counter --scene game/Map --difficulty normal` for 1200 frames (20 s at
# 60 frames a second). The window's developer hooks log the CPU time of the game's thread for
# every frame (RAMEN_COUNTER_BENCH_FRAMES) and hold the left button on the dashi stock button
# from frame 600 to frame 690 (RAMEN_COUNTER_BENCH_HOLD; the bar fills in about 100 frames).
# Pouring frames are 605-689, idle frames 720-1199 (after the customer has walked in and the
# soup was let go). For each, per run and over all runs: the median CPU time of a frame, the
# median of the frames that drew anything (the others had nothing to show), and the mean.
set -euo pipefail

default_runs=5
# shellcheck source=bench/window.sh
source "$(dirname "$0")/window.sh"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} RAMEN_COUNTER_RENDERER=${RAMEN_COUNTER_RENDERER:-software}
# The centre of the dashi stock button on the 1920x1080 canvas, and the frames it is held.
hold=${RC_BENCH_HOLD:-520,741,600,690}

median() { sort -g | awk '{a[NR]=$1} END {if (!NR) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
mean() { awk '{s+=$1} END {if (NR) printf "%.3f", s/NR; else print "nan"}'; }
# Frame log lines ("frame cpu_ms pixels") of frames FROM..TO.
pick() { awk -v a="$2" -v b="$3" '$1 >= a && $1 <= b' "$1"; }
# "median of all, median of those that drew, how many drew, mean" of the lines on stdin.
summary() {
  local lines
  lines=$(cat)
  local all drew n total avg
  all=$(awk '{print $2}' <<<"$lines" | median)
  drew=$(awk '$3 > 0 {print $2}' <<<"$lines" | median)
  n=$(awk '$3 > 0' <<<"$lines" | wc -l)
  total=$(wc -l <<<"$lines")
  avg=$(awk '{print $2}' <<<"$lines" | mean)
  printf '%.3f ms a frame (frames that drew: %.3f ms, %d of %d), mean %s ms' "$all" "$drew" "$n" "$total" "$avg"
}

echo "renderer: $RAMEN_COUNTER_RENDERER; window 1280x720; $runs runs; $exe"
: >"$data/pour"; : >"$data/idle"
for i in $(seq "$runs"); do
  rm -rf "$data/user"
  RAMEN_COUNTER_BENCH_FRAMES="$data/frames" RAMEN_COUNTER_BENCH_HOLD="$hold" \
    "$exe" --windowed --scene game/Map --difficulty normal --data-dir "$data/user" --frames 1200 >/dev/null 2>"$data/log"
  echo "run $i: pouring $(pick "$data/frames" 605 689 | summary)"
  echo "       idle $(pick "$data/frames" 720 1199 | summary)"
  pick "$data/frames" 605 689 >>"$data/pour"
  pick "$data/frames" 720 1199 >>"$data/idle"
done
echo "all runs: pouring $(summary <"$data/pour")"
echo "          idle $(summary <"$data/idle")"
