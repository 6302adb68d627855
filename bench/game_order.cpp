// Whole orders through the game's services: drawing the order, working the table through the
// unlocked-list gate, judging (progression, reaction, automatic save with fsync) and the bowl
// swap that brings the next order; customers come and go as the visit cycle makes them.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Rng.h"
#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/harness/Harness.h"
#include "game/system/Save.h"

namespace {

using fw::Value;

// Resident memory of this process in KiB.
long resident_kib() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A shop with a player who gets about four orders in five right.
class Shop {
 public:
  Shop() {
    if (!harness_.ok()) std::abort();
    screen_ = tree_.root()->add<fw::Node>("Map");
    game::Globals& g = game::globals();
    g.difficulty = "normal";
    g.game_mode("normal");
    g.reset_global();
    // The order area and the serving-bowl holder make fresh bowls when asked.
    game::bowl_manager().reset_serving_bowl.connect([this] { add_bowl("OrderBowlPattern", "bowl_order"); });
    game::bowl_manager().reset_bowl_signal.connect([this] {
      add_bowl("ServingBowl", "serving_bowl");
      game::game_program().turn_exist_ingredient_to_false();
    });
    game::game_program().character_leave.connect([this] { leaving_ = true; });
    next_customer();
    add_bowl("OrderBowlPattern", "bowl_order");
    add_bowl("ServingBowl", "serving_bowl");
  }

  // Draws an order and works the table for it, leaving it ready to serve.
  void prepare() {
    draw_order();
    work_table(rng_.randf() < 0.8);
  }

  void serve() { game::player_manager().check_the_order(); }

  // The visit cycle's reaction and the order bowl closing; one frame flushes the removals.
  void finish() {
    game::Globals& g = game::globals();
    game::player_manager().new_order();
    if (!leaving_ && g.current_body_type == "_body_type_5") game::game_program()._character_leave();
    if (leaving_) {
      leaving_ = false;
      game::bowl_manager().reset_bowl(true);
      next_customer();
      add_bowl("OrderBowlPattern", "bowl_order");
    } else {
      game::bowl_manager().reset_bowl(false);
    }
    tree_.frame(1.0 / 60);
  }

  void one_order() {
    prepare();
    serve();
    finish();
  }

  int customers_served = 0;

 private:
  void add_bowl(const char* name, const char* tag) {
    auto* n = screen_->add<fw::Node>(name);
    n->add_tag(tag);
  }

  void next_customer() {
    game::Globals& g = game::globals();
    const auto& roster = g.ordered_characters_keys;
    if (g.current_character.is_text() && g.current_character.as_text() == roster.back()) {
      g.reset_global();  // the ending: a new play-through
    }
    std::string next = roster.front();
    if (g.current_character.is_text() && g.current_character.as_text() == roster.front())
      next = roster.back();
    g.current_body_type = game::roster::stage_key(0);
    g.correct_orders = 0;
    g.character_weight = game::Globals::fresh_character_weight();
    g.current_character = next;
    g.set_mood(static_cast<int>(g.characters[next]["mood"].as_int()));
    ++customers_served;
  }

  void draw_order() {
    game::IngredientsManager& im = game::ingredients_manager();
    im.generate_order_pattern("Noodle");
    im.generate_order_pattern("Drink");
    const int toppings = static_cast<int>(rng_.randi_range(1, 3));
    for (int i = 0; i < toppings; ++i) im.generate_order_pattern("Foods");
    if (rng_.randi_range(0, 1) == 1) im.generate_order_pattern("Condiment");
    const Value soups = im.check_unlock_items("Sauce");
    const auto& list = soups.as_list();
    const std::size_t first = rng_.randi() % list.size();
    const std::size_t second = (first + 1 + rng_.randi() % (list.size() - 1)) % list.size();
    const int share = static_cast<int>(rng_.randi_range(10, 49));
    auto& order = game::player_manager().customer_sauce_fill_dict;
    order[list[first].as_text()]["amount"] = 100 - share;
    order[list[second].as_text()]["amount"] = share;
  }

  void work_table(bool careful) {
    game::GameProgram& gp = game::game_program();
    const game::PlayerManager& pm = game::player_manager();
    const Value& images = game::ingredients_manager().ingredients;
    std::vector<std::string> items = pm.customer_order_item;
    if (!careful && !items.empty()) items.erase(items.begin() + rng_.randi() % items.size());
    for (const std::string& key : items) {
      const char* kind = key.find("Noodle") == 0      ? "noodle"
                         : key.find("Drink") == 0     ? "drink"
                         : key.find("Condiment") == 0 ? "condiments"
                                                      : "food";
      gp.food_distribution(images[key].as_text(), key, nullptr, kind);
    }
    for (const auto& [soup, entry] : pm.customer_sauce_fill_dict.as_table()) {
      const int64_t units = entry["amount"].as_int();
      for (int64_t i = 0; i < units; ++i) gp.food_distribution("game/foods/sauce1", soup, nullptr, "sauce");
    }
  }

  game::harness::Harness harness_{{.seed = 99, .folder = "rc-bench"}};
  fw::SceneTree& tree_ = harness_.tree();
  fw::Node* screen_ = nullptr;
  fw::Rng rng_{42};
  bool leaving_ = false;
};

// One judged order: the judge, the progression rules, the reaction and the automatic save
// (written atomically, with fsync).
void BM_JudgedOrder(benchmark::State& state) {
  Shop shop;
  for (auto _ : state) {
    state.PauseTiming();
    shop.prepare();
    state.ResumeTiming();
    shop.serve();
    state.PauseTiming();
    shop.finish();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_JudgedOrder)->Unit(benchmark::kMillisecond);

// One whole order, from drawing it to the next order's bowls.
void BM_WholeOrder(benchmark::State& state) {
  Shop shop;
  for (auto _ : state) shop.one_order();
}
BENCHMARK(BM_WholeOrder)->Unit(benchmark::kMillisecond);

// 10,000 orders in a row; resident memory after a warm-up and at the end.
void BM_TenThousandOrders(benchmark::State& state) {
  for (auto _ : state) {
    Shop shop;
    for (int i = 0; i < 200; ++i) shop.one_order();
    const long before = resident_kib();
    for (int i = 0; i < 10000; ++i) shop.one_order();
    const long after = resident_kib();
    state.counters["rss_before_kib"] = static_cast<double>(before);
    state.counters["rss_after_kib"] = static_cast<double>(after);
    state.counters["customers"] = shop.customers_served;
  }
}
BENCHMARK(BM_TenThousandOrders)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
