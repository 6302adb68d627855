// Orders worked through the table gate and judged, as a session at the counter goes, with the
// automatic save checked after each one.
#include <string>
#include <vector>

#include "ServicesFixture.h"

using fw::Value;

namespace gametest {
namespace {

class PlayThroughTest : public ServicesTest {
 protected:
  // A drawn order: a noodle, a drink, one topping and two soups.
  void draw_order() {
    im().generate_order_pattern("Noodle");
    im().generate_order_pattern("Drink");
    im().generate_order_pattern("Foods");
    pm().customer_sauce_fill_dict["Sauce_dashi_stock"]["amount"] = 60;
    pm().customer_sauce_fill_dict["Sauce_chicken_stock"]["amount"] = 40;
  }
  // Works the table for the order, forgetting the drink and the toppings when `sloppy`.
  void work_table(bool sloppy) {
    for (const std::string& key : std::vector<std::string>(pm().customer_order_item)) {
      if (key.rfind("Noodle", 0) == 0) pick(key, "noodle");
      if (sloppy) continue;
      if (key.rfind("Drink", 0) == 0) pick(key, "drink");
      if (key.rfind("Foods", 0) == 0) pick(key, "food");
    }
    pour("Sauce_dashi_stock", 60);
    pour("Sauce_chicken_stock", 40);
  }
  Value slot() { return sv().load_database("noodle1").value_or(Value()); }
};

TEST_F(PlayThroughTest, EveryJudgedOrderIsSavedAndTheEndingSavesAFreshPlayThrough) {
  g().difficulty = "normal";
  g().game_mode("normal");
  g().reset_global();
  g().current_character = "Marumi";
  g().set_mood(50);
  // The visit cycle's part of the reaction: a fresh order record for the next order.
  pm().character_positive_comment.connect([this](bool) { pm().new_order(); });

  const bool sloppy[] = {false, false, true, false, true, false, false, false};
  std::vector<bool> results;
  for (bool s : sloppy) {
    draw_order();
    work_table(s);
    pm().check_the_order();
    results.push_back(!s);
    bowl().reset_bowl(false);
    tree->frame(1.0 / 60);

    const Value saved = slot();
    EXPECT_EQ(saved["mood"], Value(g().mood()));
    EXPECT_EQ(saved["characters"], g().characters);
    EXPECT_EQ(saved["order_accuracy"], g().order_accuracy);
    EXPECT_EQ(saved["unclock_foods_menu"], im().unclock_foods_menu);
    EXPECT_EQ(saved["character_weight"], g().character_weight);
    EXPECT_EQ(saved["correct_orders"], Value(g().correct_orders));
  }
  EXPECT_EQ(pm().orders_result, results);
  EXPECT_EQ(g().order_accuracy, Value(75.0));
  EXPECT_EQ(g().correct_orders, 6);
  // Six satisfied orders unlock three more toppings and one soup.
  EXPECT_EQ(im().unclock_foods_menu.size(), 15u);
  EXPECT_FALSE(slot().as_table().contains("orders_result"));

  // The ending resets the play-through and then saves it.
  g().reset_global();
  sv().update_save();
  const Value ended = slot();
  EXPECT_TRUE(ended["current_character"].is_null());
  EXPECT_EQ(ended["characters"], game::Globals::fresh_characters());
  EXPECT_EQ(ended["current_body_type"], Value("_body_type_0"));
  EXPECT_EQ(ended["time"], (Value::List{0, 0}));
  EXPECT_EQ(ended["unclock_foods_menu"], game::IngredientsManager::initial_unlocked());
  EXPECT_EQ(ended["difficulty"], Value("normal"));
  EXPECT_EQ(ended["order_accuracy"], Value(75.0));
}

}  // namespace
}  // namespace gametest
