#!/usr/bin/env bash
# Start-up and idle-frame figures of the real executable in a real X window (Xvfb when there
# is no display): time to the first presented frame, resident memory after start-up, and CPU
# time per idle frame at 60 frames per second. Prints every run and the medians.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (defaults: build/release, 7 runs)
set -euo pipefail

default_runs=7
# shellcheck source=bench/window.sh
source "$(dirname "$0")/window.sh"

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export RAMEN_COUNTER_BENCH=1 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# One run of N frames: prints "first_frame_ms max_rss_kb cpu_seconds".
run() {
  local frames=$1 log="$data/log" timing="$data/time"
  local start
  start=$(date +%s%N)
  /usr/bin/time -v -o "$timing" "$exe" --windowed --data-dir "$data/user" --frames "$frames" 2>"$log" >/dev/null
  local first rss user sys
  first=$(awk '/first-frame-realtime-ns/ {print $2}' "$log")
  rss=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$timing")
  user=$(awk -F: '/User time/ {gsub(/ /, "", $2); print $2}' "$timing")
  sys=$(awk -F: '/System time/ {gsub(/ /, "", $2); print $2}' "$timing")
  awk -v f="$first" -v s="$start" -v r="$rss" -v u="$user" -v y="$sys" 'BEGIN {printf "%d %d %.3f\n", (f - s) / 1000000, r, u + y}'
}

short=60      # one second: start-up and a few frames
long=660      # eleven seconds: the same plus 600 idle frames
echo "renderer: ${RAMEN_COUNTER_RENDERER:-automatic}; $runs runs; $exe"
: >"$data/first"; : >"$data/rss"; : >"$data/frame"
for i in $(seq "$runs"); do
  read -r first rss cpu_short < <(run $short)
  read -r _ _ cpu_long < <(run $long)
  per_frame=$(awk -v a="$cpu_long" -v b="$cpu_short" -v n=$((long - short)) 'BEGIN {printf "%.4f", (a - b) * 1000 / n}')
  printf 'run %d: first frame %d ms, resident %d MB, %.3f ms CPU per idle frame\n' \
    "$i" "$first" "$((rss / 1024))" "$per_frame"
  echo "$first" >>"$data/first"; echo "$rss" >>"$data/rss"; echo "$per_frame" >>"$data/frame"
done
printf 'median: first frame %s ms, resident %s MB, %.3f ms CPU per idle frame\n' \
  "$(median <"$data/first")" "$(( $(median <"$data/rss" | cut -d. -f1) / 1024 ))" "$(median <"$data/frame")"
