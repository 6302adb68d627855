// Whole redraws of the shop screen in a real window (SDL's offscreen driver when no display is
// set; RAMEN_COUNTER_RENDERER=software for the software renderer): what a frame costs when all
// of it must be drawn again — after a resize, an expose, a restore — with the images' stretched
// copies already made, against the same frame drawn in part.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/Rng.h"
#include "framework/render/AssetMetrics.h"
#include "framework/ui/Gui.h"
#include "game/Globals.h"
#include "game/Identity.h"
#include "game/Services.h"
#include "game/Registry.h"
#include "game/ui/HouseStyle.h"

namespace {

template <typename Body>
void with_shop(benchmark::State& state, Body body) {
  fw::set_app_identity(game::identity());
  ::setenv("SDL_VIDEODRIVER", ::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  fw::AssetMetrics metrics;
  fw::set_metrics(&metrics);
  fw::Rng::fix_seeds(11);
  std::string dir = (std::filesystem::temp_directory_path() / "rc-redraw-XXXXXX").string();
  if (!::mkdtemp(dir.data())) dir.clear();
  {
    auto owned = std::make_unique<fw::WindowedBackend>();
    fw::WindowedBackend* window = owned.get();
    fw::App app(std::move(owned));
    if (!app.open()) {
      state.SkipWithError("no window");
    } else {
      game::HouseStyle::install();
      fw::Gui gui(app.tree());
      fw::SceneTree& tree = app.tree();
      tree.input_map().add_default_actions();
      game::register_all(tree.registry());
      auto services = std::make_unique<game::Services>(tree, dir);
      game::globals().reset_global();
      game::globals().game_mode("normal");
      tree.set_current_scene("game/Map");
      for (int i = 0; i < 8 * 60; ++i) tree.frame(1.0 / 60.0);  // the walk-in, undrawn
      for (int i = 0; i < 3; ++i) app.step();                   // images loaded and stretched
      body(app, *window);
      state.SetLabel(app.backend().describe());
      services.reset();
    }
  }
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  fw::Rng::fix_seeds(std::nullopt);
  fw::set_metrics(nullptr);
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
