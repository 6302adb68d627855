// GameProgram: the rules of progression — what a judged order does to the customer's mood,
// when a customer leaves, which ingredients unlock as the player succeeds, the body stage and
// the patience time per order. It also holds the unlocked-list gate every table pick passes,
// the two flags of the serving bowl and the registry of table controls.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"
#include "game/TrackedRef.h"

namespace game {

class TableControl;

class GameProgram : public fw::Node {
 public:
  static constexpr int kOrdersPerStage = 13;
  static constexpr const char* kAlreadyPresent = "the_items_you_like_to_add_is_already_present";

  GameProgram();

  const std::vector<int> mood_addition{2, 3, 4};
  const std::vector<int> mood_deduction{3, 5, 8};
  // Soups and condiments still to unlock, taken one at a time from the front. Not saved.
  std::vector<std::string> lock_ingredients;
  // {"ingredients_correct_orders": toward the next topping, "sauce_correct_orders": toward the
  // next soup or condiment}. They belong to the play-through and survive a customer's leave.
  fw::Value success_order_amount;
  // The walkthrough element of the walkthrough screen once it has entered; it reads as null
  // when that element is gone.
  TrackedRef<fw::Node> walkthrough_node;
  // The current serving bowl has its noodle / a full soup bar.
  bool noodle_exist = false;
  bool sauce_exist = false;
  // Table controls under the availability rule, in registration order, with what each is as a
  // table control (looked up once: the rule runs every frame). Controls removed with their
  // screen are skipped (and dropped).
  struct TableEntry {
    TrackedRef<fw::Node> node;
    TableControl* control = nullptr;
  };
  std::vector<TableEntry> texture_button_node;

  // --- the gate ---
  // Passes an unlocked key to the BowlManager operation named by `kind` ("food", "condiments",
  // "noodle", "drink", "sauce"); a locked key or another kind does nothing.
  void food_distribution(const std::string& visual, const std::string& key, fw::Node* offered_by,
                         std::string_view kind);
  // Both flags false, for a new serving bowl.
  void turn_exist_ingredient_to_false();

  // --- progression ---
  // Mood change of one judged order; a mood of 0 makes the customer leave.
  void mood_and_weight(bool satisfied);
  // Counts one satisfied order, unlocks ingredients and updates the body stage.
  void check_correct_order();
  // Sets Globals.order_time_out["current"] for the current body stage.
  void order_timed_out();
  // Cancels the order and raises character_leave.
  void _character_leave();
  // "condiment_notif" raises display_condiment_notif; other kinds do nothing.
  void display_notif(std::string_view kind);
  // Counters, lock queue and bowl flags back to the start of a play-through.
  void reset();

  // --- steps ---
  void weight_management();
  void unlock_ingredients();
  void unlock_sauce_ingredient();
  // True when `key` is NOT yet unlocked.
  bool check_if_the_item_exist(std::string_view key) const;

  // --- table controls (the availability rule, run every frame) ---
  void register_button(fw::Node* control);
  void check_unlock_item();
  void lock_node_if_sauce_noodle_are_not_picked();

  void process(double dt) override;

  // --- events ---
  // Raised after the order has been cancelled by a leave.
  fw::Signal<> character_leave;
  // The first order with a condiment asks for the condiment notice.
  fw::Signal<> display_condiment_notif;

  static std::vector<std::string> initial_lock_ingredients();

 private:
  // Calls `fn(control, key)` for every registered control that still exists.
  template <typename Fn>
  void for_each_table_control(Fn&& fn);
};

}  // namespace game
