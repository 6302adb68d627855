// BowlManager: the serving bowl the player is assembling — its toppings, condiment, noodle and
// drink, its soup bar and the soup units credited to each soup. It enforces the capacities,
// raises one event per accepted addition for the bowl displays, and replaces the serving bowl
// and the order bowl between orders.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Math.h"
#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class BowlManager : public fw::Node {
 public:
  static constexpr int kMaxToppings = 3;
  static constexpr int kFullSoupBar = 100;
  static constexpr const char* kOrderBowlTag = "bowl_order";
  static constexpr const char* kServingBowlTag = "serving_bowl";

  BowlManager();

  // Keys of the toppings, condiment, noodle and drink, in the order added (no soups). The
  // judge sorts it in place.
  std::vector<std::string> bowl_item;
  int food_in_bowl = 0;
  int condiment_in_bowl = 0;
  int noodle_in_bowl = 0;
  int drink_in_bowl = 0;
  // The soup bar, 0 to 100 units.
  int sauce_fill_amount = 0;
  // {soup: {"amount": units credited}} for the ten soups, in catalogue order.
  fw::Value sauce_fill_dict;
  // The blended soup colour the serving bowl's soup bar publishes; reset leaves it.
  std::optional<fw::Color> sauce_color;
  // The soup bar was filled once during this walkthrough; reset leaves it.
  bool phase_3_done = false;

  // --- additions; the unlocked-list gate of GameProgram is their only caller ---
  void food(const std::string& visual, const std::string& key);
  void condiments(const std::string& visual, const std::string& key);
  void noodle(const std::string& visual, const std::string& key);
  void drink(const std::string& visual, const std::string& key);
  // One unit per call, once per frame while a soup button is held.
  void sauce(const std::string& visual, const std::string& key);

  // Raises start_order_signal.
  void start_order();
  // Clears the bowl and removes the order bowl (at the end of the frame); raises nothing.
  void cancel_order();
  // Replaces the serving bowl, and with keep_order false the order bowl too. With the mood at
  // 0 or below it cancels the order instead.
  void reset_bowl(bool keep_order);
  // Clears the bowl state (not sauce_color, phase_3_done or the GameProgram flags).
  void reset();

  // --- events ---
  fw::Signal<const std::string&> food_added;       // topping key
  fw::Signal<const std::string&> condiment_added;  // condiment key
  fw::Signal<const std::string&> noodle_added;     // noodle key
  fw::Signal<const std::string&> drink_added;      // drink key
  fw::Signal<const std::string&> sauce_added;      // soup visual scene
  fw::Signal<const std::string&> sauce_added2;     // soup key, right after sauce_added
  // The event of reset_bowl: the serving bowl is replaced (named apart from the operation).
  fw::Signal<> reset_bowl_signal;
  // The order bowl is replaced.
  fw::Signal<> reset_serving_bowl;
  // The event of start_order: an order is to begin (named apart from the operation).
  fw::Signal<> start_order_signal;

 private:
  // In walkthrough mode, asks the registered walkthrough element for `phase`.
  void ask_walkthrough(int phase);
  void remove_tagged(const char* tag);
};

}  // namespace game
