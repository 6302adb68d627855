// The story: one frame of a line being typed out on the story screen in a real window (label
// update, drawing of what changed, presenting; SDL's offscreen driver when no display is set,
// RAMEN_COUNTER_RENDERER=software for the software renderer), the story debugger's whole run
// of the main story at its 20x pace (wall time, headless), and checking the three data sets.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/Rng.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Gui.h"
#include "game/Globals.h"
#include "game/Registry.h"
#include "game/Services.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/Story1.h"
#include "game/engine/Story1b.h"
#include "game/engine/Story2.h"
#include "game/engine/StoryCheck.h"
#include "game/engine/StoryDebugger.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryPlaythrough.h"
#include "game/engine/StoryScreen.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"

namespace {

std::string temp_dir(const char* stem) {
  std::string dir = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  return ::mkdtemp(dir.data()) ? dir : std::string();
}

void BM_StoryRevealFrame(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", ::getenv("DISPLAY") ? "x11" : "offscreen", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::setenv("RAMEN_COUNTER_RENDERER", "software", 0);
  fw::Rng::fix_seeds(5);
  const std::string dir = temp_dir("rc-story");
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
      fw::Value::Table record;
      record["owner"] = "Haru";
      game::save().save_database(game::StoryScreen::kRecord, record);
      tree.set_current_scene(game::StoryScreen::kId);
      for (int i = 0; i < 3; ++i) app.step();  // images loaded and stretched
      auto* screen = dynamic_cast<game::StoryScreen*>(tree.current_scene());
      game::ContentManager* lines = screen->manager()->manager();
      long long pixels = 0;
      for (auto _ : state) {
        if (!lines->parser()->playing) {
          state.PauseTiming();
          lines->parser()->stop();
          lines->play_content();  // the same line typed out again
          state.ResumeTiming();
        }
        app.step();
        pixels += window->pixels_drawn();
      }
      state.counters["pixels"] =
          benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
      state.SetLabel(app.backend().describe());
      services.reset();
    }
  }
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  fw::Rng::fix_seeds(std::nullopt);
}
BENCHMARK(BM_StoryRevealFrame)->Unit(benchmark::kMicrosecond);

// The debugger plays all 19 queued entries, pressing NEXT once a second of its sped-up time.
void BM_StoryDebuggerRun(benchmark::State& state) {
  fw::Rng::fix_seeds(5);
  const std::string dir = temp_dir("rc-story-debugger");
  double frames = 0;
  for (auto _ : state) {
    fw::SceneTree tree;
    game::register_all(tree.registry());
    auto services = std::make_unique<game::Services>(tree, dir);
    tree.set_current_scene(game::StoryDebugger::kId);
    auto* debugger = dynamic_cast<game::StoryDebugger*>(tree.current_scene());
    int n = 0;
    for (; n < 60 * 600 && (debugger->scene_active || !debugger->test_queue.empty()); ++n)
      tree.frame(1.0 / 60.0);
    frames += n;
    services.reset();
  }
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  // How long the run takes in a window at 60 frames a second: its wall time as a player sees it.
  state.counters["seconds_at_60fps"] = benchmark::Counter(frames / 60.0, benchmark::Counter::kAvgIterations);
  std::error_code ec;
  if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  fw::Rng::fix_seeds(std::nullopt);
}
BENCHMARK(BM_StoryDebuggerRun)->Unit(benchmark::kMillisecond);

void BM_StoryCheckAllThree(benchmark::State& state) {
  const game::StoryData sets[] = {game::Story1(), game::Story1b(), game::Story2()};
  const game::StoryCounts expected = game::story1_counts();
  std::size_t problems = 0;
  for (auto _ : state) {
    for (const game::StoryData& data : sets) {
      game::StoryCheckOptions options;
      options.start_scene = game::starting_scene(data.story.as_table().begin()->second);
      if (&data == &sets[0]) options.expected = &expected;
      problems += game::check_story(data, options).problems.size();
    }
  }
  if (problems != 0) state.SkipWithError("the data sets have problems");
  benchmark::DoNotOptimize(problems);
}
BENCHMARK(BM_StoryCheckAllThree)->Unit(benchmark::kMicrosecond);

// Reading the three data files as well: what the story-check tool does.
void BM_StoryLoadAndCheckAllThree(benchmark::State& state) {
  std::size_t problems = 0;
  for (auto _ : state) {
    const game::StoryData sets[] = {game::Story1(), game::Story1b(), game::Story2()};
    for (const game::StoryData& data : sets) problems += game::check_story(data).problems.size();
  }
  benchmark::DoNotOptimize(problems);
}
BENCHMARK(BM_StoryLoadAndCheckAllThree)->Unit(benchmark::kMicrosecond);

}  // namespace
