# Shared start of the benchmarks that run the real executable in a real X window, sourced with
# the script's own arguments: finds the build (first argument, else the usual build trees), sets
# the number of runs (second argument, else $default_runs), and re-runs the calling script under
# Xvfb when there is no display (a screen of RC_BENCH_SCREEN pixels, 1920x1080 by default).
# Sets: here, build, runs, exe.
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
if [[ -z "$build" ]]; then
  for b in "$here/build/release" "$here/build-release" "$here/build"; do
    [[ -x "$b/ramen-counter" ]] && { build=$b; break; }
  done
fi
runs=${2:-$default_runs}
exe="$build/ramen-counter"
[[ -x "$exe" ]] || { echo "no ramen-counter in '$build'; build it first" >&2; exit 1; }

if [[ -z "${DISPLAY:-}" && "${RC_BENCH_IN_XVFB:-}" != 1 ]]; then
  command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run" >&2; exit 1; }
  RC_BENCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 ${RC_BENCH_SCREEN:-1920x1080}x24" "$0" "$build" "$runs"
fi
