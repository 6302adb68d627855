#!/usr/bin/env bash
# Installs the built game into a scratch prefix, and its Debian package into a scratch root, and
# starts each installed executable headless from a folder far from the build: it must find its
# resources from its own place, draw its first screen and quit cleanly. Also checks the desktop
# entry, the software-centre description, the icons and the man page that go with it.
set -euo pipefail
build_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset RAMEN_COUNTER_RESOURCES RAMEN_COUNTER_DATA_DIR
fail() { echo "install_test: $*" >&2; exit 1; }

# Runs an installed executable for a few frames and checks it drew a picture without a complaint.
start_installed() {
  local exe=$1 name=$2
  (cd "$scratch" && "$exe" --windowed --data-dir "$scratch/data-$name" --frames 4 \
     --screenshot-at 3 "$scratch/$name.png" </dev/null >"$scratch/$name.log" 2>&1) ||
    { cat "$scratch/$name.log" >&2; fail "$name: the installed game failed"; }
  [[ $(head -c 8 "$scratch/$name.png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
    fail "$name: no picture of frame 3"
  if grep -E '^\[(error|warning)\]' "$scratch/$name.log" | grep -v 'as the pointer'; then
    fail "$name: the installed game logged a problem"
  fi
}

check_tree() {
  local root=$1
  local want=(
    bin/ramen-counter
    share/ramen-counter/fonts/ui-regular.ttf
    share/applications/ramen-counter.desktop
    share/metainfo/io.github.ramen_counter.RamenCounter.metainfo.xml
    share/icons/hicolor/scalable/apps/ramen-counter.svg
    share/man/man6/ramen-counter.6.gz
  )
  for size in 48 64 128 256 512; do want+=("share/icons/hicolor/${size}x${size}/apps/ramen-counter.png"); done
  for f in "${want[@]}"; do [[ -s $root/$f ]] || fail "$root: $f is missing"; done
  for size in 48 64 128 256 512; do
    local dims
    dims=$(od -An -tu1 -j16 -N8 "$root/share/icons/hicolor/${size}x${size}/apps/ramen-counter.png" |
           awk '{print $3*256+$4 "x" $7*256+$8}')
    [[ $dims == "${size}x${size}" ]] || fail "the ${size} px icon is $dims"
  done
  desktop-file-validate "$root/share/applications/ramen-counter.desktop" || fail "bad desktop entry"
  appstreamcli validate --no-net "$root/share/metainfo/io.github.ramen_counter.RamenCounter.metainfo.xml" ||
    fail "bad metainfo"
  # The man page lists every option the executable's help does.
  local page
  page=$(zcat "$root/share/man/man6/ramen-counter.6.gz")
  for opt in $("$root/bin/ramen-counter" --help | grep -oE '^  --[a-z-]+'); do
    grep -qF -- "${opt//-/\\-}" <<<"$page" || fail "the man page does not list $opt"
  done
}

# cmake --install into a prefix of the player's choice.
cmake --install "$build_dir" --prefix "$scratch/prefix" >/dev/null
check_tree "$scratch/prefix"
start_installed "$scratch/prefix/bin/ramen-counter" prefix

# The Debian package, unpacked into a scratch root as dpkg would lay it out.
(cd "$build_dir" && cpack -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$scratch"/package/ramen-counter_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0; do
  grep -q "$lib" <<<"$depends" || fail "the package does not depend on $lib: $depends"
done
dpkg-deb -x "$deb" "$scratch/root"
check_tree "$scratch/root/usr"
start_installed "$scratch/root/usr/bin/ramen-counter" package
echo "install_test: installed $(du -sk "$scratch/root/usr" | cut -f1) KiB from $(basename "$deb")"
