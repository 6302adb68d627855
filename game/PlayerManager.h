// PlayerManager: the current customer order and the judge. It compares the served bowl with
// the order, counts the wrong comparisons against the difficulty's tolerance, announces the
// rating text, drives the progression rules and the customer's reaction, keeps the overall
// accuracy and saves the slot.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class PlayerManager : public fw::Node {
 public:
  // A soup poured within this many units of the ordered amount matches.
  static constexpr int kSoupTolerance = 20;

  PlayerManager();

  // --- the order record ---
  // Ordered item keys: noodle, drink, toppings (repeats listed twice), condiment if any.
  // The judge consumes it.
  std::vector<std::string> customer_order_item;
  // {soup: {"amount": ordered units}} for the ten soups, in catalogue order.
  fw::Value customer_sauce_fill_dict;
  // Comparisons of the judgement, true for a match.
  std::vector<bool> result;
  // What the comparisons found wrong, in plain words: soups first ("Chicken stock: 25 too
  // much"), then the noodle, toppings, condiment and drink ("Corn missing", "Wrong drink:
  // beer"). Filled beside `result` and cleared with it; empty for a perfect bowl.
  std::vector<std::string> mistakes;
  // One entry per judged order of the play-through, true when it satisfied. Kept in memory only.
  std::vector<bool> orders_result;

  // Raises start_charcater_first_order.
  void start_order_for_character();
  // Judges the bowl against the order and applies the outcome.
  void check_the_order();
  // Clears the order record for the next order.
  void new_order();
  void reset();

  // --- steps of a judgement ---
  // Returns whether the customer is satisfied.
  bool check_bowl();
  void check_amount();
  void checker();
  bool ramen_order_func() const;
  void earning(bool satisfied);
  // "80% Awesome": the percentage of `result` and the rating word of the difficulty.
  std::string display_accuracy_per_order() const;
  // Whole percentage of true entries, as a real; an empty list gives the integer 0.
  static fw::Value check_order_accuracy(const std::vector<bool>& list);

  // --- events ---
  fw::Signal<> start_charcater_first_order;
  // The rating text of the judged order.
  fw::Signal<const std::string&> order_accuracy;
  // True when the order satisfied the customer.
  fw::Signal<bool> character_positive_comment;
};

}  // namespace game
