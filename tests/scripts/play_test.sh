#!/usr/bin/env bash
# Starts the game through scripts/play, as the README's first command does, for a few frames on
# the offscreen driver, and checks that it ran to the end and drew a picture.
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
"$source_dir/scripts/play" --windowed --data-dir "$scratch/data" --frames 3 \
  --screenshot-at 2 "$scratch/shot.png" </dev/null

# A PNG starts with these eight bytes.
signature=$(head -c 8 "$scratch/shot.png" | od -An -tx1 | tr -d ' \n')
if [[ $signature != 89504e470d0a1a0a ]]; then
  echo "play_test: the game did not write its picture of frame 2" >&2
  exit 1
fi
