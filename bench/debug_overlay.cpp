// The developer overlay's cost: whole frames of the shop screen in a real window (SDL's
// offscreen driver when no display is set) with the overlay closed and open, and the same
// frames without drawing. Open, its eleven readouts are rebuilt and redrawn every frame;
// closed, it should cost nothing measurable.
#include <benchmark/benchmark.h>
#include <memory>

#include "game/Globals.h"
#include "game/Services.h"
#include "game/debug/Debug.h"
#include "game/harness/Window.h"

namespace {

// The shop of a fresh normal play-through at its first order, in a developer build, with the
// overlay open or not.
void with_shop(benchmark::State& state, bool draw) {
  game::harness::Window window({.game = {.seed = 11, .folder = "rc-overlay", .gui = true}});
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  fw::SceneTree& tree = window.tree();
  game::globals().developer_version = true;
  window.start_shop();
  // -1: no overlay in the tree at all, 0: closed, 1: open.
  std::unique_ptr<fw::Node> detached;
  if (state.range(0) < 0) {
    detached = tree.root()->remove_child(&game::debug());
    window.harness().services().debug = nullptr;
  }
  if (state.range(0) > 0) game::debug().toggle();
  window.warm_up();  // images and text lines made before timing
  if (state.range(0) >= 0 && (state.range(0) > 0) != game::debug().is_open())
    state.SkipWithError("overlay state");
  for (auto _ : state) {
    if (draw)
      window.app().step();
    else
      tree.frame(1.0 / 60.0);
  }
  const char* what = state.range(0) < 0 ? "none, " : state.range(0) ? "open, " : "closed, ";
  state.SetLabel(what + window.app().backend().describe());
}

void BM_ShopFrameWithOverlay(benchmark::State& state) { with_shop(state, true); }
BENCHMARK(BM_ShopFrameWithOverlay)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShopLogicWithOverlay(benchmark::State& state) { with_shop(state, false); }
BENCHMARK(BM_ShopLogicWithOverlay)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
