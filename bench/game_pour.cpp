// Pouring soup into the serving bowl: each held frame credits one unit, which the bowl's soup
// display and soup bar draw — the blend, a new one-hundred-point level gradient, and on screen
// the upload of that gradient as a texture. Measured on its own, as a whole headless frame, and
// as a whole frame of a real window (SDL's offscreen driver when no display is set).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/render/GradientTexture.h"
#include "framework/render/SdlCanvas.h"
#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/TableContent/ServingBowl/sauce_level_for_serving_bowl.h"
#include "game/Services.h"
#include "game/harness/Window.h"

namespace {

// The serving-bowl holder alone on a screen, with the services of `harness` behind it.
class Counter {
 public:
  explicit Counter(game::harness::Harness& harness) : tree_(harness.tree()) {
    if (!harness.ok()) std::abort();
    tree_.registry().add("bench/Counter", [this] {
      auto screen = std::make_unique<fw::Control>("Counter");
      screen->set_rect({0, 0, 1920, 1080});
      auto bowl = tree_.registry().instance("game/TableContent/Bowl");
      static_cast<fw::Control*>(bowl.get())->set_position({650, 500});
      screen->add_child(std::move(bowl));
      return screen;
    });
    tree_.set_current_scene("bench/Counter");
    game::globals().set_mood(50);
    // Two soups, so the blend moves and the levels change colour half way.
    game::ingredients_manager().unclock_foods_menu.as_list().push_back("Sauce_mirin");
  }

  // One held frame of a soup button: a unit through the unlocked-list gate.
  void pour_unit() {
    game::BowlManager& bowl = game::bowl_manager();
    const char* soup = bowl.sauce_fill_amount < 50 ? "Sauce_dashi_stock" : "Sauce_mirin";
    game::game_program().food_distribution("game/foods/sauce1", soup, nullptr, "sauce");
    // Units 1 to 99 are drawn; the one that fills the bar is not.
    if (bowl.sauce_fill_amount >= 99) fresh_bowl_untimed = true;
  }
  // A new serving bowl once the bar is full; the caller keeps it out of the timing.
  void fresh_bowl() {
    game::bowl_manager().reset_bowl(true);
    tree_.frame(1.0 / 60.0);
    fresh_bowl_untimed = false;
  }

  bool fresh_bowl_untimed = false;

 private:
  fw::SceneTree& tree_;
};

const game::harness::Options kCounter{.seed = 7, .folder = "rc-pour"};

// The unit alone: the bowl service, the soup display and the soup bar's blend and rebuild.
void BM_PourOneUnit(benchmark::State& state) {
  game::harness::Harness harness(kCounter);
  Counter counter(harness);
  for (auto _ : state) {
    counter.pour_unit();
    if (counter.fresh_bowl_untimed) {
      state.PauseTiming();
      counter.fresh_bowl();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PourOneUnit)->Unit(benchmark::kMicrosecond);

// A whole headless frame of the counter while the button is held.
void BM_PourFrameHeadless(benchmark::State& state) {
  game::harness::Harness harness(kCounter);
  fw::SceneTree& tree = harness.tree();
  Counter counter(harness);
  for (auto _ : state) {
    counter.pour_unit();
    tree.frame(1.0 / 60.0);
    if (counter.fresh_bowl_untimed) {
      state.PauseTiming();
      counter.fresh_bowl();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PourFrameHeadless)->Unit(benchmark::kMicrosecond);

// The new level gradient drawn once: sampled, turned into RGBA and uploaded as a new texture of
// a software renderer, then stretched over the bar.
void BM_LevelGradientUpload(benchmark::State& state) {
  if (SDL_Init(0) != 0) {
    state.SkipWithError("SDL could not start");
    return;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 400, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  {
    fw::SdlCanvas canvas(renderer);
    game::sauce_level_for_serving_bowl bar;
    bar.clear_levels();
    int fill = 0;
    for (auto _ : state) {
      fill = fill % 99 + 1;
      if (fill == 1) bar.clear_levels();
      bar.pour(fill < 50 ? "Sauce_dashi_stock" : "Sauce_mirin", fill);
      canvas.begin_frame({}, {0, 0, 0, 0});
      canvas.draw_gradient({{24, 26}, {36, 288}}, bar.background(), true);
      canvas.end_frame();
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_LevelGradientUpload)->Unit(benchmark::kMicrosecond);

// A whole frame of a real window showing the counter while the button is held: the frame, the
// draw of every item and the upload of the new gradient, and the present.
void BM_PourFrameWindowed(benchmark::State& state) {
  game::harness::Window window({.game = kCounter});
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  Counter counter(window.harness());
  window.warm_up();  // images loaded before timing
  for (auto _ : state) {
    counter.pour_unit();
    window.app().step();
    if (counter.fresh_bowl_untimed) {
      state.PauseTiming();
      counter.fresh_bowl();
      state.ResumeTiming();
    }
  }
  state.SetLabel(window.app().backend().describe());
}
BENCHMARK(BM_PourFrameWindowed)->Unit(benchmark::kMicrosecond);

}  // namespace
