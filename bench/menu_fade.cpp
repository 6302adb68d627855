// The frames of a change of screen with the fade, in a real window (SDL's offscreen driver when
// no display is set): the menu idles for a moment as a player reads it, then asks for the shop;
// every frame from the request until the veil has lifted is timed, drawing and presenting
// included. Reports the longest frame of the fade and the frame that swapped the screens, in
// wall-clock time and in the main thread's processor time (what the frame costs the game,
// whatever else the machine runs meanwhile; the images decoded ahead on workers are not in
// it). With FADE_FRAMES set in the environment, every frame of every round is printed to
// standard error.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/render/SdlCanvas.h"
#include "framework/core/Rng.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Gui.h"
#include "game/Globals.h"
#include "game/Registry.h"
#include "game/SceneTransition.h"
#include "game/Services.h"
#include "game/harness/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Processor time of the calling thread so far, in milliseconds.
double thread_cpu_ms() {
  timespec ts{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

game::harness::WindowOptions fade_window() {
  game::harness::WindowOptions options;
  options.renderer = "software";
  options.game = {.folder = "rc-fade", .gui = true, .services = false};
  return options;
}

// From the screen `from`, idle for `idle_frames`, then fade to `to`; state.range(0) is the idle.
void fade(benchmark::State& state, const char* from, const char* to) {
  // The window as the game opens it, on the software renderer unless the environment names
  // another; each round starts the game's services afresh over the harness's data folder.
  game::harness::Window window(fade_window());
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  fw::App& app = window.app();
  fw::SceneTree& tree = app.tree();
  const std::filesystem::path& templ = window.harness().data_dir();
  const bool print_frames = ::getenv("FADE_FRAMES") != nullptr;
  // What the frames printed make: stretched copies made, images whose pixels are held.
  auto* windowed = app.backend_as<fw::WindowedBackend>();
  fw::SdlCanvas* canvas = windowed ? windowed->canvas() : nullptr;
  double longest = 0, swap = 0, total = 0, longest_cpu = 0, swap_cpu = 0;
  int frames = 0, longest_at = 0, longest_cpu_at = 0;
  // Each round's longest frame in processor time: their median is steady on a busy machine.
  std::vector<double> round_longest_cpu;
  for (auto _ : state) {
    state.PauseTiming();
    {
      fw::Rng::fix_seeds(5);
      game::Services services(tree, templ);
      game::globals().reset_global();
      game::globals().game_mode("normal");
      tree.set_current_scene(from);
      for (int i = 0; i < state.range(0); ++i) app.step();
      state.ResumeTiming();
      game::globals().change_scene(to);
      auto* anim = game::globals().transition()->anim();
      bool swapped = false;
      int n = 0;
      double round_cpu = 0;
      do {
        const auto t = Clock::now();
        const double cpu_start = thread_cpu_ms();
        const std::uint64_t copies_before = canvas ? canvas->scaled().made() : 0;
        app.step();
        const double ms = ms_since(t);
        const double cpu = thread_cpu_ms() - cpu_start;
        if (print_frames)
          std::fprintf(stderr,
                       "round %zu frame %d: %.2f ms, cpu %.2f ms, %s, %llu copies made, %zu images held\n",
                       round_longest_cpu.size(), n, ms, cpu, tree.current_scene_id().c_str(),
                       static_cast<unsigned long long>(canvas ? canvas->scaled().made() - copies_before : 0),
                       canvas ? canvas->textures().resident_count() : 0);
        if (ms > longest) {
          longest = ms;
          longest_at = n;
        }
        if (cpu > longest_cpu) {
          longest_cpu = cpu;
          longest_cpu_at = n;
        }
        round_cpu = std::max(round_cpu, cpu);
        ++n;
        total += ms;
        ++frames;
        if (!swapped && tree.current_scene_id() == to) {
          swapped = true;
          swap = std::max(swap, ms);
          swap_cpu = std::max(swap_cpu, cpu);
        }
      } while (anim->is_playing());
      round_longest_cpu.push_back(round_cpu);
      state.PauseTiming();
      tree.set_current_scene(from);
      app.step();
    }
    state.ResumeTiming();
  }
  state.counters["longest_frame_ms"] = longest;
  state.counters["swap_frame_ms"] = swap;
  // Which frame of the fade was the longest (0: the one that asked for the change).
  state.counters["longest_frame_index"] = longest_at;
  state.counters["mean_frame_ms"] = frames ? total / frames : 0;
  state.counters["longest_frame_cpu_ms"] = longest_cpu;
  state.counters["longest_frame_cpu_index"] = longest_cpu_at;
  state.counters["median_longest_frame_cpu_ms"] = median(round_longest_cpu);
  state.counters["swap_frame_cpu_ms"] = swap_cpu;
  state.SetLabel(app.backend().describe());
}

// The menu read for a second (60 frames), or left at once (2 frames), then the shop.
void BM_MenuToShop(benchmark::State& state) { fade(state, "game/Menu", "game/Map"); }
BENCHMARK(BM_MenuToShop)->Arg(60)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShopToMenu(benchmark::State& state) { fade(state, "game/Map", "game/Menu"); }
BENCHMARK(BM_ShopToMenu)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DisclaimerToMenu(benchmark::State& state) { fade(state, "game/intro/Disclaimer", "game/Menu"); }
BENCHMARK(BM_DisclaimerToMenu)->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// Where the first frame of the shop goes: building its elements, its first game frame (enter
// and ready), and the step that draws it first. The menu is shown between the rounds.
void BM_ShopFirstFrame(benchmark::State& state) {
  game::harness::WindowOptions options = fade_window();
  options.game.services = true;
  options.game.gui = false;
  game::harness::Window window(options);
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  fw::App& app = window.app();
  fw::SceneTree& tree = app.tree();
  tree.set_current_scene("game/Menu");
  app.step();
  double build = 0, enter = 0, draw = 0;
  for (auto _ : state) {
    auto t = Clock::now();
    auto node = tree.registry().instance("game/Map");
    build += ms_since(t);
    node.reset();
    tree.set_current_scene("game/Map");
    t = Clock::now();
    tree.frame(1.0 / 60);
    enter += ms_since(t);
    t = Clock::now();
    app.step();
    draw += ms_since(t);
    tree.set_current_scene("game/Menu");
    app.step();
  }
  state.counters["build_ms"] = build / state.iterations();
  state.counters["first_game_frame_ms"] = enter / state.iterations();
  state.counters["first_drawn_step_ms"] = draw / state.iterations();
}
BENCHMARK(BM_ShopFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);
}  // namespace
