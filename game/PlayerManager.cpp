#include "game/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/core/Rng.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/system/Save.h"

namespace game {

using fw::Value;

namespace {

struct Rating {
  const char* word;
  int wrong;
};

// Walked in order: the first entry whose count equals the wrong comparisons gives the word,
// and the last entry covers everything beyond.
constexpr Rating kEasy[] = {{"Perfect", 0}, {"Awesome", 1}, {"Good", 2}, {"Bad", 3}};
constexpr Rating kNormal[] = {{"Perfect", 0}, {"Awesome", 1}, {"Awful", 2}, {"Terrible", 3}};
constexpr Rating kHard[] = {{"Perfect", 0}, {"Bad", 1}, {"Awful", 2}, {"Terrible", 3}};

template <std::size_t N>
const char* rating_word(const Rating (&table)[N], int wrong) {
  for (std::size_t i = 0; i < N; ++i)
    if (table[i].wrong == wrong || i + 1 == N) return table[i].word;
  return "";
}

}  // namespace

PlayerManager::PlayerManager() : fw::Node("PlayerManager") { reset(); }

void PlayerManager::start_order_for_character() { start_charcater_first_order.emit(); }

void PlayerManager::check_the_order() { earning(check_bowl()); }

bool PlayerManager::check_bowl() {
  check_amount();
  checker();
  return ramen_order_func();
}

void PlayerManager::check_amount() {
  const Value& bowl = bowl_manager().sauce_fill_dict;
  for (const auto& [soup, entry] : customer_sauce_fill_dict.as_table()) {
    const int64_t ordered = entry["amount"].as_int();
    const int64_t poured = bowl[soup]["amount"].as_int();
    if (ordered == 0 && poured == 0) continue;
    if (ordered == 0 || poured == 0)
      result.push_back(false);
    else
      result.push_back(poured >= ordered - kSoupTolerance && poured <= ordered + kSoupTolerance);
  }
}

void PlayerManager::checker() {
  std::vector<std::string>& bowl = bowl_manager().bowl_item;
  std::sort(customer_order_item.begin(), customer_order_item.end());
  std::sort(bowl.begin(), bowl.end());
  // Only the first N positions of the sorted bowl are looked at, N being the ordered items.
  const std::size_t ordered = customer_order_item.size();
  for (std::size_t i = 0; i < ordered; ++i) {
    auto found = i < bowl.size() ? std::find(customer_order_item.begin(), customer_order_item.end(), bowl[i])
                                 : customer_order_item.end();
    if (found != customer_order_item.end()) {
      customer_order_item.erase(found);
      result.push_back(true);
    } else {
      result.push_back(false);
    }
  }
}

bool PlayerManager::ramen_order_func() const {
  const auto wrong = std::count(result.begin(), result.end(), false);
  return wrong <= globals().number_of_mistake_per_order;
}

void PlayerManager::earning(bool satisfied) {
  order_accuracy.emit(display_accuracy_per_order());
  Globals& g = globals();
  if (satisfied) {
    orders_result.push_back(true);
    game_program().mood_and_weight(true);
    game_program().check_correct_order();
    Value& pounds = g.character_weight["pounds"];
    const auto gain = static_cast<int64_t>(fw::Rng::global().randf_range(5, 10));
    // Saturates rather than wraps, whatever the weight held before.
    pounds = pounds.as_int() > INT64_MAX - gain ? INT64_MAX : pounds.as_int() + gain;
    character_positive_comment.emit(true);
  } else {
    orders_result.push_back(false);
    game_program().mood_and_weight(false);
    character_positive_comment.emit(false);
  }
  g.order_accuracy = check_order_accuracy(orders_result);
  save().update_save();
}

std::string PlayerManager::display_accuracy_per_order() const {
  // A judgement with nothing to compare has nothing wrong in it (a drawn order always holds
  // items and soups, so this only meets an empty order).
  if (result.empty()) return "100% Perfect";
  const int wrong = static_cast<int>(std::count(result.begin(), result.end(), false));
  const Globals& g = globals();
  const std::string& mode = g.difficulty.as_text();
  const char* word;
  if (mode == "easy")
    word = rating_word(kEasy, wrong);
  else if (mode == "normal")
    word = rating_word(kNormal, wrong);
  else if (mode == "hard")
    word = rating_word(kHard, wrong);
  else  // no difficulty set up: the words of the tolerance in force
    word = g.number_of_mistake_per_order >= 2   ? rating_word(kEasy, wrong)
           : g.number_of_mistake_per_order == 1 ? rating_word(kNormal, wrong)
                                                : rating_word(kHard, wrong);
  const double percent = check_order_accuracy(result).as_real();
  return std::to_string(static_cast<int64_t>(percent)) + "% " + word;
}

Value PlayerManager::check_order_accuracy(const std::vector<bool>& list) {
  if (list.empty()) return 0;
  const auto correct = std::count(list.begin(), list.end(), true);
  const auto wrong = static_cast<std::ptrdiff_t>(list.size()) - correct;
  if (wrong == 0) return 100.0;
  if (correct == 0) return 0.0;
  return std::round(static_cast<double>(correct) / static_cast<double>(correct + wrong) * 100.0);
}

void PlayerManager::new_order() {
  customer_sauce_fill_dict = IngredientsManager::fresh_soup_table();
  customer_order_item.clear();
  result.clear();
}

void PlayerManager::reset() { new_order(); }

}  // namespace game
