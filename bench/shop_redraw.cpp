// Whole redraws of the shop screen in a real window (SDL's offscreen driver when no display is
// set; RAMEN_COUNTER_RENDERER=software for the software renderer): what a frame costs when all
// of it must be drawn again — after a resize, an expose, a restore — with the images' stretched
// copies already made, against the same frame drawn in part.
#include <benchmark/benchmark.h>

#include "game/harness/Window.h"

namespace {

template <typename Body>
void with_shop(benchmark::State& state, Body body) {
  game::harness::Window window({.game = {.seed = 11, .folder = "rc-redraw", .gui = true}});
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  window.open_shop();
  body(window.app(), window.backend());
  state.SetLabel(window.app().backend().describe());
}

void BM_ShopWholeRedraw(benchmark::State& state) {
  with_shop(state, [&](fw::App& app, fw::WindowedBackend& window) {
    long long pixels = 0;
    for (auto _ : state) {
      window.invalidate();
      app.step();
      pixels += window.pixels_drawn();
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  });
}
BENCHMARK(BM_ShopWholeRedraw)->Unit(benchmark::kMillisecond);

void BM_ShopPartRedraw(benchmark::State& state) {
  with_shop(state, [&](fw::App& app, fw::WindowedBackend& window) {
    long long pixels = 0;
    for (auto _ : state) {
      app.step();
      pixels += window.pixels_drawn();
    }
    state.counters["pixels"] =
        benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  });
}
BENCHMARK(BM_ShopPartRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
