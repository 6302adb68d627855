// The whole shop screen in a real window (SDL's offscreen driver when no display is set, the
// renderer the backend picks — software there): one frame while the player only watches, and
// one frame while a soup button is held down and pours. Frames are paced as the game's loop
// paces them, one every 1/60 s: back to back they would find the caches warm and read about
// half of what a frame of the running game costs. "Time" is the frame's wall-clock time and
// "CPU" its processor time, the sleep between frames left out of both.
#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "framework/scene/InputEvent.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "game/BowlManager.h"
#include "game/Services.h"
#include "game/harness/Window.h"

namespace {

// The soup button of the shop screen, held down and let go as a hand would.
class Shop {
 public:
  explicit Shop(fw::App& app) : app_(app) {}
  // Puts the pointer down on a soup button and keeps it there.
  void hold_soup() {
    auto* soup = dynamic_cast<fw::Control*>(
        app_.tree().current_scene()->find("TableContent/Body/SauceArea/Grid/Sauce_dashi_stock"));
    fw::Gui::update_layout(app_.tree().root());
    at_ = soup ? soup->get_global_rect().center() : fw::Vec2{};
    app_.tree().push_input(fw::InputEvent::mouse_motion(at_));
    app_.tree().push_input(fw::InputEvent::mouse_button(at_, true));
  }
  // A fresh serving bowl when the bar is full, so every timed frame pours.
  bool bar_full() const { return game::bowl_manager().sauce_fill_amount >= 99; }
  void fresh_bowl() {
    app_.tree().push_input(fw::InputEvent::mouse_button(at_, false));
    game::bowl_manager().reset_bowl(true);
    app_.tree().frame(1.0 / 60.0);
    hold_soup();
  }

 private:
  fw::App& app_;
  fw::Vec2 at_;
};

// The shop screen of a fresh normal play-through, fast-forwarded to the first order.
template <typename Body>
void with_window(benchmark::State& state, Body body) {
  game::harness::Window window({.game = {.seed = 11, .folder = "rc-shop", .gui = true}});
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  window.open_shop();
  Shop shop(window.app());
  body(window.app(), shop);
  state.SetLabel(window.app().backend().describe());
}

// Times `frame` once every 1/60 s, sleeping out the rest of each frame untimed.
template <typename Frame>
void paced(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
  auto due = Clock::now();
  for (auto _ : state) {
    const auto start = Clock::now();
    frame();
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    due += kPeriod;
    state.PauseTiming();
    std::this_thread::sleep_until(due);
    state.ResumeTiming();
  }
}

// Ten seconds of frames each, so every run times the same frames of the idle animations.
constexpr int kPacedFrames = 600;

void BM_ShopIdleFrame(benchmark::State& state) {
  with_window(state, [&](fw::App& app, Shop&) { paced(state, [&] { app.step(); }); });
}
BENCHMARK(BM_ShopIdleFrame)->UseManualTime()->Iterations(kPacedFrames)->Unit(benchmark::kMillisecond);

void BM_ShopPouringFrame(benchmark::State& state) {
  with_window(state, [&](fw::App& app, Shop& shop) {
    shop.hold_soup();
    app.step();
    paced(state, [&] {
      app.step();
      if (shop.bar_full()) {
        state.PauseTiming();
        shop.fresh_bowl();
        state.ResumeTiming();
      }
    });
  });
}
BENCHMARK(BM_ShopPouringFrame)->UseManualTime()->Iterations(kPacedFrames)->Unit(benchmark::kMillisecond);

// The same two frames without drawing: what the game's own logic costs per frame.
void BM_ShopFramesLogicOnly(benchmark::State& state) {
  with_window(state, [&](fw::App& app, Shop& shop) {
    if (state.range(0)) shop.hold_soup();
    for (auto _ : state) {
      app.tree().frame(1.0 / 60.0);
      if (state.range(0) && shop.bar_full()) {
        state.PauseTiming();
        shop.fresh_bowl();
        state.ResumeTiming();
      }
    }
  });
}
BENCHMARK(BM_ShopFramesLogicOnly)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
