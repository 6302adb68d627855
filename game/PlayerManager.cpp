#include "game/PlayerManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>

#include "framework/core/Rng.h"
#include "game/BowlManager.h"
#include "game/Difficulties.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/system/Save.h"

namespace game {

using fw::Value;

namespace {

// An ingredient's name inside a sentence: "Wrong drink: cup sake".
std::string in_sentence(std::string name) {
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

std::string count_suffix(int n) { return n > 1 ? " (" + std::to_string(n) + ")" : ""; }

// The slots of a bowl that hold one item each, and how a wrong choice in one is told.
struct SingleSlot {
  const char* word;
  const char* wrong;
};
constexpr SingleSlot kSingleSlots[] = {
    {"Noodle", "Wrong noodles: "}, {"Condiment", "Wrong condiment: "}, {"Drink", "Wrong drink: "}};

// Item lines are told in the order a bowl is made up.
int item_rank(const std::string& key) {
  constexpr const char* kOrder[] = {"Noodle", "Foods", "Condiment", "Drink"};
  for (int i = 0; i < 4; ++i)
    if (key.find(kOrder[i]) != std::string::npos) return i;
  return 4;
}

// The plain words for the items of `ordered` and `served` that do not pair up: a wrong choice
// in a one-item slot, then what is missing and what was not asked for.
std::vector<std::string> item_mistakes(const std::vector<std::string>& ordered,
                                       const std::vector<std::string>& served) {
  std::map<std::string, int> order_count, bowl_count;
  for (const std::string& k : ordered) ++order_count[k];
  for (const std::string& k : served) ++bowl_count[k];
  std::vector<std::pair<std::string, int>> missing, extra;  // key, how many
  for (const auto& [key, n] : order_count)
    if (n > bowl_count[key]) missing.emplace_back(key, n - bowl_count[key]);
  for (const auto& [key, n] : bowl_count)
    if (n > order_count[key]) extra.emplace_back(key, n - order_count[key]);
  const auto by_rank = [](const auto& a, const auto& b) { return item_rank(a.first) < item_rank(b.first); };
  std::stable_sort(missing.begin(), missing.end(), by_rank);
  std::stable_sort(extra.begin(), extra.end(), by_rank);

  std::vector<std::pair<int, std::string>> lines;  // rank, text
  for (const SingleSlot& slot : kSingleSlots) {
    auto m = std::find_if(missing.begin(), missing.end(),
                          [&](const auto& e) { return e.first.find(slot.word) != std::string::npos; });
    auto x = std::find_if(extra.begin(), extra.end(),
                          [&](const auto& e) { return e.first.find(slot.word) != std::string::npos; });
    if (m == missing.end() || x == extra.end()) continue;
    // Noodles are told by their thickness: "Wrong noodles: thick".
    std::string given = IngredientsManager::thickness(x->first);
    for (char& c : given) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (given.empty()) given = in_sentence(IngredientsManager::display_name(x->first));
    lines.emplace_back(item_rank(x->first), slot.wrong + given);
    if (--m->second == 0) missing.erase(m);
    if (--x->second == 0) extra.erase(x);
  }
  for (const auto& [key, n] : missing) {
    const std::string name = IngredientsManager::display_name(key);
    const int ordered_n = order_count[key];
    lines.emplace_back(item_rank(key), n == ordered_n ? name + " missing" + count_suffix(n)
                                                      : name + ": " + std::to_string(n) + " of " +
                                                            std::to_string(ordered_n) + " missing");
  }
  for (const auto& [key, n] : extra) {
    const std::string name = IngredientsManager::display_name(key);
    lines.emplace_back(item_rank(key), order_count[key] == 0 ? name + " not ordered" + count_suffix(n)
                                                             : name + ": " + std::to_string(n) + " too many");
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [rank, text] : lines) out.push_back(std::move(text));
  return out;
}

}  // namespace

PlayerManager::PlayerManager() : fw::Node("PlayerManager") { reset(); }

void PlayerManager::start_order_for_character() { start_charcater_first_order.emit(); }

void PlayerManager::check_the_order() { earning(check_bowl()); }

bool PlayerManager::check_bowl() {
  check_amount();
  checker();
  // Nothing at all served (the timer ran out on an empty bowl) is said once, not item by item.
  const BowlManager& bowl = bowl_manager();
  bool empty = bowl.bowl_item.empty();
  for (const auto& [soup, entry] : bowl.sauce_fill_dict.as_table())
    if (entry["amount"].as_int() != 0) empty = false;
  if (empty && !mistakes.empty()) mistakes = {"The bowl was empty"};
  return ramen_order_func();
}

void PlayerManager::check_amount() {
  const Value& bowl = bowl_manager().sauce_fill_dict;
  for (const auto& [soup, entry] : customer_sauce_fill_dict.as_table()) {
    const int64_t ordered = entry["amount"].as_int();
    const int64_t poured = bowl[soup]["amount"].as_int();
    if (ordered == 0 && poured == 0) continue;
    const std::string name = IngredientsManager::display_name(soup);
    if (ordered == 0 || poured == 0) {
      result.push_back(false);
      mistakes.push_back(name + (ordered == 0 ? " not ordered" : " missing"));
    } else if (poured >= ordered - kSoupTolerance && poured <= ordered + kSoupTolerance) {
      result.push_back(true);
    } else {
      result.push_back(false);
      mistakes.push_back(name + ": " +
                         std::to_string(poured > ordered ? poured - ordered : ordered - poured) +
                         (poured > ordered ? " too much" : " too little"));
    }
  }
}

void PlayerManager::checker() {
  std::vector<std::string>& bowl = bowl_manager().bowl_item;
  std::sort(customer_order_item.begin(), customer_order_item.end());
  std::sort(bowl.begin(), bowl.end());
  // Only the first N positions of the sorted bowl are looked at, N being the ordered items.
  const std::size_t ordered = customer_order_item.size();
  const std::vector<std::string> wanted = customer_order_item;
  bool any_wrong = false;
  for (std::size_t i = 0; i < ordered; ++i) {
    auto found = i < bowl.size() ? std::find(customer_order_item.begin(), customer_order_item.end(), bowl[i])
                                 : customer_order_item.end();
    if (found != customer_order_item.end()) {
      customer_order_item.erase(found);
      result.push_back(true);
    } else {
      result.push_back(false);
      any_wrong = true;
    }
  }
  // The positional comparisons only say how many slipped; the words come from what the two
  // lists do not share.
  if (any_wrong)
    for (std::string& line : item_mistakes(wanted, bowl)) mistakes.push_back(std::move(line));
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
  const difficulties::Difficulty* d = difficulties::find(g.difficulty.as_text());
  // No difficulty set up: the words of the tolerance in force.
  if (!d) d = &difficulties::for_tolerance(g.number_of_mistake_per_order);
  const char* word = d->rating(wrong);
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
  mistakes.clear();
}

void PlayerManager::reset() { new_order(); }

}  // namespace game
