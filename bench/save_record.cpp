// The mapping between the game state and its records, without the disk: checking a slot record
// as a load does before it takes anything, and building the settings record as every Apply does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/harness/Harness.h"
#include "game/system/Save.h"

namespace {

// A slot well into a play-through, as the game writes it.
fw::Value written_slot() {
  game::Globals& g = game::globals();
  g.difficulty = "normal";
  g.game_mode("normal");
  g.current_character = "Tsubane";
  g.set_mood(70);
  g.time = fw::Value::List{12, 3};
  g.correct_orders = 40;
  g.order_accuracy = 67.0;
  for (const char* key : {"Foods_2", "Sauce_unsweetened_soy_milk", "Condiment_1"})
    game::ingredients_manager().unclock_foods_menu.as_list().push_back(key);
  if (!game::save().update_save()) std::abort();
  return *game::save().load_database("noodle1");
}

void BM_SlotRecordCheck(benchmark::State& state) {
  game::harness::Harness harness({.seed = 5, .folder = "rc-bench"});
  if (!harness.ok()) std::abort();
  const fw::Value slot = written_slot();
  const auto& layout = game::Globals::save_record();
  if (!layout.fault(slot).empty()) std::abort();  // the whole check runs
  for (auto _ : state) benchmark::DoNotOptimize(layout.fault(slot));
}
BENCHMARK(BM_SlotRecordCheck);

void BM_SettingsRecord(benchmark::State& state) {
  game::harness::Harness harness({.folder = "rc-bench"});
  if (!harness.ok()) std::abort();
  game::globals().set_bus_volume("Master", 0.5);
  for (auto _ : state) benchmark::DoNotOptimize(game::globals().get_setting());
}
BENCHMARK(BM_SettingsRecord);

}  // namespace
