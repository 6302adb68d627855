// The story: one frame of a line being typed out on the story screen in a real window (label
// update, drawing of what changed, presenting; SDL's offscreen driver when no display is set,
// RAMEN_COUNTER_RENDERER=software for the software renderer), the story debugger's whole run
// of the main story at its 20x pace (wall time, headless), and checking the three data sets.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/scene/SceneTree.h"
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
#include "game/harness/Window.h"
#include "game/system/Save.h"

namespace {

void BM_StoryRevealFrame(benchmark::State& state) {
  game::harness::Window window(
      {.renderer = "software", .game = {.seed = 5, .folder = "rc-story", .gui = true}});
  if (!window.ok()) {
    state.SkipWithError("no window");
    return;
  }
  fw::SceneTree& tree = window.tree();
  fw::Value::Table record;
  record["owner"] = "Haru";
  game::save().save_database(game::StoryScreen::kRecord, record);
  tree.set_current_scene(game::StoryScreen::kId);
  window.warm_up();  // images loaded and stretched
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
    window.app().step();
    pixels += window.backend().pixels_drawn();
  }
  state.counters["pixels"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  state.SetLabel(window.app().backend().describe());
}
BENCHMARK(BM_StoryRevealFrame)->Unit(benchmark::kMicrosecond);

// The debugger plays all 19 queued entries, pressing NEXT once a second of its sped-up time.
void BM_StoryDebuggerRun(benchmark::State& state) {
  const game::harness::FixedSeeds seeds(5);
  const game::harness::TempFolder dir("rc-story-debugger");
  double frames = 0;
  for (auto _ : state) {
    fw::SceneTree tree;
    game::register_all(tree.registry());
    auto services = std::make_unique<game::Services>(tree, dir.path());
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
