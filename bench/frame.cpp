// One whole frame over a busy tree, and signal delivery.
#include <benchmark/benchmark.h>

#include "framework/core/Signal.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/SceneTree.h"
#include "framework/scene/Timer.h"

namespace {

// 2,000 nodes in a realistic shape (screens of nested elements), 200 playing animations with a
// value track and a call track each, 100 repeating timers.
void BM_FrameBusyTree(benchmark::State& state) {
  fw::SceneTree tree;
  auto* screen = tree.root()->add<fw::Node2D>("Map");
  int nodes = 1;
  double sink = 0;
  int timeouts = 0;
  // The screen counts as node 1 and a full group adds 10, so 199 groups reach 1,991 and the 200th
  // stops at eight items to land on exactly 2,000.
  for (int g = 0; nodes < 2000; ++g) {
    auto* group = screen->add<fw::Node2D>("Group" + std::to_string(g));
    ++nodes;
    for (int i = 0; i < 9 && nodes < 2000; ++i, ++nodes) group->add<fw::Node2D>("Item");
  }
  int anims = 0, timers = 0;
  // Players and timers go under the groups, not the screen, so the child count stays fixed while
  // this loop runs.
  for (std::size_t g = 0; g < screen->child_count(); ++g) {
    fw::Node* group = screen->child(g);
    if (anims < 200) {
      auto* p = group->add<fw::AnimationPlayer>();
      auto* target = static_cast<fw::Node2D*>(group);
      fw::Animation a(1.0, true);
      // The first and last keys are equal, so the position doesn't jump when the animation wraps
      // round.
      a.track<fw::Vec2>([target](const fw::Vec2& v) { target->set_position(v); },
                        {{0.0, {0, 0}}, {0.5, {10, 5}}, {1.0, {0, 0}}});
      a.call(0.25, [&sink] { sink += 1; });
      p->add_animation("idle", a);
      p->play("idle");
      ++anims;
    }
    if (timers < 100) {
      // Staggered periods, 0.20 s for the first timer up to 1.19 s for the hundredth, keep the
      // timeouts from all falling on the same frames.
      auto* t = group->add<fw::Timer>("T", 0.2 + 0.01 * timers, false);
      t->timeout.connect([&timeouts] { ++timeouts; });
      t->start();
      ++timers;
    }
  }
  // The step is fixed whatever a frame really takes: 60 iterations advance the tree by one second.
  for (auto _ : state) tree.frame(1.0 / 60.0);
  state.counters["nodes"] = static_cast<double>(tree.node_count());
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_FrameBusyTree)->Unit(benchmark::kMicrosecond);

void BM_SignalEmit10(benchmark::State& state) {
  fw::Signal<int> sig;
  struct Owner : fw::Trackable {
  } owner;
  long total = 0;
  // Ten listeners each add the emitted 1, so total grows by 10 per emit.
  for (int i = 0; i < 10; ++i) sig.connect([&total](int v) { total += v; }, &owner);
  for (auto _ : state) sig.emit(1);
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_SignalEmit10);

}  // namespace
