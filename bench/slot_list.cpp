// The save/load panel's slot list: four slot records read from the data folder and their
// entries built, as each showing of the panel and each slot click does. The records are
// the size a long play-through leaves, each with its picture beside it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/io/Capture.h"
#include "framework/scene/SceneTree.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/harness/Harness.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/LoadMenu.h"

namespace {

void BM_BuildSlotList(benchmark::State& state) {
  game::HouseStyle::install();
  game::harness::Harness harness({.seed = 5, .folder = "rc-slots"});
  if (!harness.ok()) std::abort();
  fw::SceneTree& tree = harness.tree();
  game::Globals& g = game::globals();
  g.reset_global();
  g.game_mode("normal");
  for (int i = 1; i <= 4; ++i) {
    g.correct_orders = 20 * i;
    game::save().update_save("noodle" + std::to_string(i));
    fw::Image picture(240, 135);
    fw::save_png(picture, game::save().thumbnail_path("noodle" + std::to_string(i)));
  }
  tree.registry().add("bench/Slots", [&tree] {
    auto root = std::make_unique<fw::Node>("Menu");
    root->add_child(tree.registry().instance(game::LoadMenu::kId));
    return root;
  });
  if (!tree.set_current_scene("bench/Slots")) std::abort();
  tree.frame(1.0 / 60.0);
  auto* menu = tree.current_scene()->find_as<game::LoadMenu>("LoadMenu");
  menu->show_panel(true);
  for (auto _ : state) {
    menu->build_slot_list();
    state.PauseTiming();
    tree.frame(1.0 / 60.0);  // the entries replaced are freed at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildSlotList)->Unit(benchmark::kMillisecond);

// The picture a save of the shop keeps beside its record (every automatic save writes one).
void BM_SlotPicture(benchmark::State& state) {
  game::HouseStyle::install();
  game::harness::Harness harness({.seed = 5, .folder = "rc-slots"});
  if (!harness.ok()) std::abort();
  fw::SceneTree& tree = harness.tree();
  game::globals().reset_global();
  game::globals().game_mode("normal");
  if (!tree.set_current_scene("game/Map")) std::abort();
  for (int i = 0; i < 8 * 60; ++i) tree.frame(1.0 / 60.0);  // the customer is in, an order is up
  for (auto _ : state)
    if (!game::save().write_thumbnail("noodle1")) state.SkipWithError("no picture written");
}
BENCHMARK(BM_SlotPicture)->Unit(benchmark::kMillisecond);

}  // namespace
