// The guided walkthrough: each hint and ring as the first order is worked by pointer, what
// walkthrough mode changes on the shop, and both answers of the closing question.
#include <string>
#include <vector>

#include "WalkthroughFixture.h"
#include "framework/scene/Timer.h"
#include "game/Character.h"
#include "game/TableContent/TimeOut.h"

using fw::Value;

namespace gametest {
namespace {

class WalkthroughTest : public WalkthroughFixture {
 protected:
  // Works the first order through every hint; leaves the closing question up.
  void play_first_order() {
    greet();
    const TicketOrder o = read_order();
    cook_noodle(o.noodle);
    serve_noodle();
    pour(o);
    add_toppings(o);
    pick_drink(o);
    click(serve_button());
    ASSERT_TRUE(wait_for([&] { return prompt()->showing; }, 6.0));
  }
};

TEST_F(WalkthroughTest, TheFirstOrderIsTaughtStepByStepOnTheControlsToUse) {
  EXPECT_TRUE(g().walkthrough_mode);
  EXPECT_EQ(gp().walkthrough_node.get(), guide);
  EXPECT_EQ(guide->current_phase, 0);
  EXPECT_EQ(hint_text(), "(hidden)");
  // The shop's own helpers are left out of the lesson.
  EXPECT_FALSE(serving->reset_button()->is_visible_in_tree());
  EXPECT_FALSE(
      screen->find_as<fw::CanvasItem>("TableContent/Body/NoodleArea/MiniTutorial")->is_visible_in_tree());

  greet();
  const TicketOrder o = read_order();
  EXPECT_EQ(o.toppings.size(), 1u);
  EXPECT_EQ(guide->current_phase, 1);
  EXPECT_EQ(hint_text(), "Drag the selected noodle into the pot to begin cooking.");
  EXPECT_TRUE(points_at({control(o.noodle), pot}));

  // The order waits as long as the lesson takes, and the clock stands still.
  auto* bar = dynamic_cast<game::TimeOut*>(order_bowl()->find("Card/TimeOut"));
  ASSERT_NE(bar, nullptr);
  const Value clock = g().time;
  const double fill = bar->value();
  seconds(90);
  EXPECT_EQ(g().time, clock);
  EXPECT_EQ(bar->value(), fill);
  EXPECT_TRUE(serving->order_open());

  drag(centre(control(o.noodle)), centre(pot));
  EXPECT_TRUE(points_at({pot}));
  // With the noodle in the pot the drag is done: the hint turns to what comes next, and sits
  // clear of the pot the player is watching.
  const std::string cooking = hint_text();
  EXPECT_NE(cooking, "Drag the selected noodle into the pot to begin cooking.");
  EXPECT_NE(cooking.find("Serve"), std::string::npos) << cooking;
  ASSERT_TRUE(wait_for([&] { return pot->serve_button()->is_visible_in_tree(); }, 5.0));
  EXPECT_TRUE(points_at({pot->serve_button()}));
  EXPECT_EQ(hint_text(), cooking);
  EXPECT_FALSE(overlaps(guide->hint()->card_rect(), pot->get_global_rect()));
  serve_noodle();
  EXPECT_EQ(guide->current_phase, 2);
  EXPECT_EQ(
      hint_text(),
      "These are the soup choices. Fill up the soup bar based on the customer's requests. There could be "
      "more than one soup or stock in order, so be thorough.");
  std::vector<fw::Control*> soups;
  for (const auto& [soup, units] : o.soups) soups.push_back(control(soup));
  EXPECT_TRUE(points_at(soups));

  pour(o);
  EXPECT_EQ(guide->current_phase, 3);
  EXPECT_EQ(
      hint_text(),
      "It wouldn't be ramen without toppings, so select the correct toppings depending on the order chart.");
  EXPECT_TRUE(points_at({control(o.toppings[0])}));

  add_toppings(o);
  EXPECT_EQ(guide->current_phase, 4);
  EXPECT_EQ(hint_text(), "Lastly, from the list of drinks, pick one that the customer liked the most.");
  EXPECT_TRUE(points_at({control(o.drink)}));

  pick_drink(o);
  EXPECT_EQ(guide->current_phase, 5);
  EXPECT_EQ(hint_text(), "And SERVE!");
  EXPECT_TRUE(points_at({serve_button()}));

  click(serve_button());
  EXPECT_EQ(pm().orders_result, (std::vector<bool>{true}));
  EXPECT_EQ(guide->current_phase, 6);
  EXPECT_EQ(hint_text(), "");
  EXPECT_TRUE(ringed().empty());
  EXPECT_FALSE(prompt()->showing);
  seconds(game::walkthrough::kClosingDelay + 0.1);
  EXPECT_TRUE(prompt()->showing);
  EXPECT_TRUE(tree->paused());
  EXPECT_EQ(prompt()->code, Value("tutorial"));
  EXPECT_EQ(prompt()->find_as<fw::Label>("Root/Panel/Title")->text(), "In Game Tutorial");
  EXPECT_EQ(
      prompt()->find_as<fw::Label>("Root/Panel/Content")->text(),
      "That's how you make the best ramen!\nNow it's your turn to impress your customer.\n\nWould you like "
      "to repeat the tutorial once again?");
  EXPECT_EQ(prompt()->find_as<fw::Label>("Root/Panel/Confirm/Label")->text(), "Yes");
  EXPECT_EQ(prompt()->find_as<fw::Label>("Root/Panel/Decline/Label2")->text(), "No");
  EXPECT_TRUE(shown("ending"));
}

TEST_F(WalkthroughTest, NoLeavesForTheShopWithTheTimerRunning) {
  play_first_order();
  answer(false);
  EXPECT_FALSE(g().walkthrough_mode);
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(g().next_scene, Value("game/Map"));
  // The play-through starts afresh, with nothing judged yet to rate; the difficulty stays.
  EXPECT_TRUE(pm().orders_result.empty());
  EXPECT_EQ(g().order_accuracy, Value(0));
  EXPECT_EQ(g().difficulty, Value("normal"));
  seconds(1);
  rebind();
  ASSERT_EQ(screen->name(), "Map");
  EXPECT_EQ(guide, nullptr);
  EXPECT_FALSE(g().walkthrough_mode);
  // Here the order's patience runs down, and the clock runs.
  greet();
  auto* bar = dynamic_cast<game::TimeOut*>(order_bowl()->find("Card/TimeOut"));
  ASSERT_NE(bar, nullptr);
  const double fill = bar->value();
  const Value clock = g().time;
  seconds(3);
  EXPECT_LT(bar->value(), fill);
  EXPECT_NE(g().time, clock);
}

TEST_F(WalkthroughTest, YesPlaysTheLessonAgainFromTheFirstCustomer) {
  play_first_order();
  fw::Node* before = tree->current_scene();
  answer(true);
  frames(1);
  EXPECT_FALSE(tree->paused());
  EXPECT_NE(tree->current_scene(), before);
  rebind();
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(g().walkthrough_mode);
  EXPECT_EQ(guide->current_phase, 0);
  EXPECT_TRUE(pm().orders_result.empty());
  EXPECT_EQ(g().correct_orders, 0);
  EXPECT_EQ(g().order_accuracy, Value(0));
  // The first customer walks in again and the first hint comes with her order.
  greet();
  EXPECT_EQ(g().current_character, Value("Marumi"));
  EXPECT_EQ(guide->current_phase, 1);
}

}  // namespace
}  // namespace gametest
