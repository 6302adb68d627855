// The developer overlay's cost: whole frames of the shop screen in a real window (SDL's
// offscreen driver when no display is set) with the overlay closed and open, and the same
// frames without drawing. Open, its eleven readouts are rebuilt and redrawn every frame;
// closed, it should cost nothing measurable.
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
#include "game/Registry.h"
#include "game/Services.h"
#include "game/debug/Debug.h"
#include "game/ui/HouseStyle.h"

namespace {

// The shop of a fresh normal play-through at its first order, in a developer build, with the
// overlay open or not.
void with_shop(benchmark::State& state, bool draw) {
  ::setenv("SDL_VIDEODRIVER", ::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  fw::AssetMetrics metrics;
  fw::set_metrics(&metrics);
  {
    fw::App app(std::make_unique<fw::WindowedBackend>());
    if (!app.open()) {
      state.SkipWithError("no window");
    } else {
      game::HouseStyle::install();
      fw::Rng::fix_seeds(11);
      std::string templ = (std::filesystem::temp_directory_path() / "rc-overlay-XXXXXX").string();
      const std::filesystem::path dir = ::mkdtemp(templ.data()) ? templ : std::string();
      fw::Gui gui(app.tree());
      fw::SceneTree& tree = app.tree();
      tree.input_map().add_default_actions();
      game::register_all(tree.registry());
      {
        game::Services services(tree, dir);
        game::globals().developer_version = true;
        game::globals().reset_global();
        game::globals().game_mode("normal");
        tree.set_current_scene("game/Map");
        for (int i = 0; i < 8 * 60; ++i) tree.frame(1.0 / 60.0);
        // -1: no overlay in the tree at all, 0: closed, 1: open.
        std::unique_ptr<fw::Node> detached;
        if (state.range(0) < 0) {
          detached = tree.root()->remove_child(&game::debug());
          services.debug = nullptr;
        }
        if (state.range(0) > 0) game::debug().toggle();
        for (int i = 0; i < 3; ++i) app.step();  // images and text lines made before timing
        if (state.range(0) >= 0 && (state.range(0) > 0) != game::debug().is_open())
          state.SkipWithError("overlay state");
        for (auto _ : state) {
          if (draw)
            app.step();
          else
            tree.frame(1.0 / 60.0);
        }
      }
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
      fw::Rng::fix_seeds(std::nullopt);
      const char* what = state.range(0) < 0 ? "none, " : state.range(0) ? "open, " : "closed, ";
      state.SetLabel(what + app.backend().describe());
    }
  }
  fw::set_metrics(nullptr);
}

void BM_ShopFrameWithOverlay(benchmark::State& state) { with_shop(state, true); }
BENCHMARK(BM_ShopFrameWithOverlay)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShopLogicWithOverlay(benchmark::State& state) { with_shop(state, false); }
BENCHMARK(BM_ShopLogicWithOverlay)->Arg(-1)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
