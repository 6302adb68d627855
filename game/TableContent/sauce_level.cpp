#include "game/TableContent/sauce_level.h"
#include "framework/scene/NamedChild.h"

#include <algorithm>
#include <cmath>

#include "framework/core/Rng.h"
#include "game/Catalogue.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/TableContent/SauceLevel.h"
#include "framework/ui/ProgressBar.h"

namespace game {

using fw::Value;

namespace {

// The running game's generator, as the recipe draws from it.
class GlobalDraws : public sauce_level::Draws {
 public:
  double real(double a, double b) override { return fw::Rng::global().randf_range(a, b); }
  std::uint32_t integer() override { return fw::Rng::global().randi(); }
};

int whole(double v) { return static_cast<int>(std::floor(v)); }

}  // namespace

sauce_level::sauce_level(std::string name) : fw::Control(std::move(name)) {
  sauce_level_table = fresh_chart_table();
}

fw::Color sauce_level::chart_color(const std::string& soup) {
  const catalogue::Ingredient* e = catalogue::find(soup);
  return e && e->chart_color ? *e->chart_color : fw::Color{1, 1, 1, 1};
}

Value sauce_level::fresh_chart_table() {
  Value::Table t;
  for (const std::string& soup : IngredientsManager::soup_keys())
    t.set(soup, Value::Table{{"amount", 0}, {"color", SauceLevel::color_value(chart_color(soup))}});
  return t;
}

void sauce_level::draw_recipe(const std::vector<std::string>& unlocked_soups, Draws& draws) {
  unlock_sauce = unlocked_soups;
  sauce_fill_amount.clear();
  selected_sauce.clear();
  sauce_temp_dict = Value::Table{};
  sauce_level_table = fresh_chart_table();
  parts = 0;

  const int n = static_cast<int>(unlock_sauce.size());
  // Two soups are unlocked from the start; a list without any (a damaged save) orders none
  // rather than dividing by zero below.
  if (n == 0) return;

  // The whole part of a uniform real in [2, 5] or [2, n]: 2 to 4 soups, never more than the
  // unlocked ones, so the distinct choice below always ends.
  parts = whole(draws.real(2.0, n >= 5 ? 5.0 : static_cast<double>(n)));
  parts = std::clamp(parts, 1, n);

  const int bound = full_amount / parts;
  int sum = 0;
  for (int i = 0; i < parts; ++i) {
    const int share = whole(draws.real(10.0, static_cast<double>(bound)));
    sauce_fill_amount.push_back(share);
    sum += share;
  }
  // The remainder tops up the first of the smallest shares, so the shares fill the bar.
  auto smallest = std::min_element(sauce_fill_amount.begin(), sauce_fill_amount.end());
  *smallest += full_amount - sum;

  for (int i = 0; i < parts; ++i) {
    std::string soup;
    do {
      soup = unlock_sauce[draws.integer() % static_cast<std::uint32_t>(n)];
    } while (std::find(selected_sauce.begin(), selected_sauce.end(), soup) != selected_sauce.end());
    selected_sauce.push_back(soup);
    sauce_temp_dict[soup] = sauce_fill_amount[static_cast<std::size_t>(i)];
  }

  // The chart stacks the soups in text order of their keys: each band's top is the running
  // total, so the last one reaches 100.
  std::vector<std::string> sorted = selected_sauce;
  std::sort(sorted.begin(), sorted.end());
  int total = 0;
  for (const std::string& soup : sorted) {
    total += static_cast<int>(sauce_temp_dict[soup].as_int());
    if (Value* entry = sauce_level_table.as_table().find(soup)) (*entry)["amount"] = total;
  }
}

void sauce_level::enter_tree() {
  fw::Rng::global().randomize();
  std::vector<std::string> soups;
  for (const Value& key : ingredients_manager().unclock_foods_menu.as_list())
    if (key.is_text() && key.as_text().find("Sauce") != std::string::npos) soups.push_back(key.as_text());

  GlobalDraws draws;
  draw_recipe(soups, draws);

  Value& order = player_manager().customer_sauce_fill_dict;
  for (const auto& [soup, share] : sauce_temp_dict.as_table())
    if (Value* entry = order.as_table().find(soup)) (*entry)["amount"] = share;

  if (auto* chart = fw::child<SauceLevel>(*this, "SauceLevel")) chart->display_value(sauce_level_table);
}

void sauce_level::process(double) {
  if (auto* bar = fw::child<fw::ProgressBar>(*this, "ProgressBar")) bar->set_modulate(kBarTint);
}

}  // namespace game
