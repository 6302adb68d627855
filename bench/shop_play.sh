#!/usr/bin/env bash
# Resident memory over an hour of simulated play in the shop (bench_shop_play) at 1280x720,
# 1920x1080 and 3840x2160, each size in a process of its own, in a real X window (Xvfb when
# there is no display) on SDL's software renderer. Prints one line per size.
#
#   bench/shop_play.sh [BUILD_DIR]            (default: build/release)
#   RC_PLAY_MINUTES=10 bench/shop_play.sh     (a shorter session)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
exe="$build/bench_shop_play"
[[ -x "$exe" ]] || { echo "no bench_shop_play in '$build'; build it first" >&2; exit 1; }
if [[ -z "${DISPLAY:-}" ]]; then
  command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run" >&2; exit 1; }
  exec xvfb-run -a -s '-screen 0 3840x2160x24' "$0" "$build"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} RAMEN_COUNTER_RENDERER=${RAMEN_COUNTER_RENDERER:-software}
for size in 1280/720 1920/1080 3840/2160; do
  "$exe" --benchmark_filter="/w:${size%/*}/h:${size#*/}/" --benchmark_format=console 2>/dev/null |
    awk '/^BM_ShopPlayMemory/'
done
