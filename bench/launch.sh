#!/usr/bin/env bash
# Launch to the first frame of the main menu (or another screen) on the X screen (Xvfb, SDL's
# software renderer), against a bare SDL2 program (a window, one image, one text line) started
# the same way in the same run, both timed from outside by bench/first_frame.py; and the
# screen's resident memory after two seconds on it. Prints every run and the medians.
#
#   bench/launch.sh [BUILD_DIR] [RUNS] [SCREEN]   (defaults: build/release, 9 runs, game/Menu)
#
# SCREEN game/Map starts the shop at the normal difficulty, as a fresh play-through does.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
runs=${2:-9}
screen=${3:-game/Menu}
extra=()
[[ "$screen" == game/Map ]] && extra=(--difficulty normal)
game=$build/ramen-counter
bare=$build/bench_bare_window
for b in "$game" "$bare"; do
  [[ -x "$b" ]] || { echo "no $b; build ramen-counter and bench_bare_window first" >&2; exit 1; }
done
font=$(ls "$build"/res/fonts/*.ttf | head -1)
image=$build/res/assets/ui/menu/shop_front.png

data=$(mktemp -d)
# Our own X server with a black root window, so the watcher sees exactly what each program draws.
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1920x1080x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$data"' EXIT
export DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
export RAMEN_COUNTER_RENDERER=software
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; python3 -c 'import time; time.sleep(0.1)'; done

median() { sort -n | awk '{a[NR]=$1} END {if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }
: >"$data/bare"; : >"$data/game"; : >"$data/rss"
for i in $(seq "$runs"); do
  b=$(python3 "$here/bench/first_frame.py" --settle 0.2 -- "$bare" "$image" "$font" 3)
  rm -rf "$data/user"
  g=$(python3 "$here/bench/first_frame.py" --settle 2 -- "$game" --windowed --data-dir "$data/user" \
        --scene "$screen" "${extra[@]}" --frames 600)
  bms=${b#first_frame_ms=}; bms=${bms%% *}
  gms=${g#first_frame_ms=}; gms=${gms%% *}
  rss=${g##*rss_mb=}
  printf 'run %d: bare SDL2 %s ms, %s %s ms, resident %s MB\n' "$i" "$bms" "$screen" "$gms" "$rss"
  echo "$bms" >>"$data/bare"; echo "$gms" >>"$data/game"; echo "$rss" >>"$data/rss"
done
mb=$(median <"$data/bare"); mg=$(median <"$data/game")
printf 'median: bare SDL2 %s ms, %s %s ms (%.2fx), resident %s MB\n' "$mb" "$screen" "$mg" \
  "$(awk -v a="$mg" -v b="$mb" 'BEGIN {print a / b}')" "$(median <"$data/rss")"
