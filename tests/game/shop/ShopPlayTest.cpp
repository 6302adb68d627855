// The shop screen played as a player plays it: only pointer input, reading the order off the
// order ticket (its pictures and the soup chart) and building the bowl on the table.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "TicketReader.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/Character.h"
#include "game/DragNDropPanel.h"
#include "game/IngredientButton.h"
#include "game/LevelSignage.h"
#include "game/SpeechBox.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/SauceLevel.h"
#include "game/TableContent/ServingArea.h"

using fw::Value;

namespace gametest {
namespace {

// What the ticket asks for, as read off it.
using Order = TicketOrder;

class ShopPlayTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
    map = tree->current_scene();
    character = map->find_as<game::Character>("Character");
    speech = map->find_as<game::SpeechBox>("SpeechBox");
    serving = map->find_as<game::ServingArea>("TableContent/Body/ServingArea");
    pot = map->find_as<game::Pot>("TableContent/Body/NoodleArea/CookingArea/Pot");
    ASSERT_TRUE(character && speech && serving && pot);
    g().mood_added_value.connect([this](bool gain, int) { gains.push_back(gain); });
  }

  fw::Control* order_bowl() { return dynamic_cast<fw::Control*>(tree->first_tagged("bowl_order")); }
  fw::CanvasItem* cover() { return dynamic_cast<fw::CanvasItem*>(tree->first_tagged("screnn_cover")); }
  std::string rating() {
    auto* l = order_bowl() ? order_bowl()->find_as<fw::Label>("Card/Accuracy") : nullptr;
    return l ? l->text() : "";
  }
  game::IngredientButton* button(const std::string& key) {
    for (fw::Node* n : descendants(map))
      if (n->name() == key)
        if (auto* b = dynamic_cast<game::IngredientButton*>(n)) return b;
    return nullptr;
  }
  static std::vector<fw::Node*> descendants(fw::Node* n) {
    std::vector<fw::Node*> out;
    for (const auto& c : n->children()) {
      out.push_back(c.get());
      auto more = descendants(c.get());
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }
  // Runs frames until `done` holds, at most `limit` seconds; false when it never did.
  template <typename F>
  bool wait_for(F done, double limit) {
    for (int i = 0; i < limit * 60; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }

  // The customer walks in and speaks; the player skips the line and waits for the ticket.
  void greet() {
    ASSERT_TRUE(wait_for([&] { return speech->visible(); }, 4.0));
    seconds(0.5);
    click(speech->skip_button());
    ASSERT_TRUE(wait_for([&] { return order_bowl() != nullptr; }, 4.0));
    seconds(0.5);  // the ticket swings into view
  }

  TicketOrder read_order() { return read_ticket(order_bowl()); }
  void build(const Order& o) {
    auto* noodle =
        map->find_as<game::Noodle>("TableContent/Body/NoodleArea/CookingArea/NoodleContainer/" + o.noodle);
    ASSERT_NE(noodle, nullptr) << o.noodle;
    drag(centre(noodle), centre(pot));
    ASSERT_TRUE(wait_for([&] { return pot->serve_button()->is_visible_in_tree(); }, 5.0));
    click(pot->serve_button());
    for (const auto& [soup, units] : o.soups) hold(button(soup), units);
    for (const std::string& t : o.toppings) click(button(t));
    if (o.condiment) click(button(*o.condiment));
    click(button(o.drink));
  }
  void serve_and_wait_for_next_order() {
    fw::Control* judged = order_bowl();
    click(serving->serve_button());
    ASSERT_TRUE(wait_for([&] { return order_bowl() && order_bowl() != judged; }, 6.0));
    serve_ready();
  }
  // Waits for the next ticket and for Serve to have cooled down.
  void serve_ready() {
    ASSERT_TRUE(wait_for(
        [&] { return order_bowl() && rating().empty() && !serving->serve_button()->disabled(); }, 6.0));
    seconds(0.5);
  }

  fw::Node* map = nullptr;
  game::Character* character = nullptr;
  game::SpeechBox* speech = nullptr;
  game::ServingArea* serving = nullptr;
  game::Pot* pot = nullptr;
  std::vector<bool> gains;
};

TEST_F(ShopPlayTest, ServingTheFirstCustomer) {
  EXPECT_EQ(g().current_character, Value("Marumi"));
  EXPECT_TRUE(cover()->visible());
  greet();
  EXPECT_FALSE(cover()->visible());

  // A perfect bowl.
  const Order first = read_order();
  ASSERT_FALSE(first.noodle.empty());
  ASSERT_FALSE(first.drink.empty());
  ASSERT_FALSE(first.toppings.empty());
  ASSERT_EQ(first.soups.size(), 2u);
  build(first);
  EXPECT_EQ(bowl().sauce_fill_amount, 100);
  gains.clear();
  fw::Control* ticket = order_bowl();
  click(serving->serve_button());
  EXPECT_EQ(rating(), "100% Perfect");
  EXPECT_EQ(gains, (std::vector<bool>{true}));
  EXPECT_GT(g().mood(), 50);
  EXPECT_EQ(character->figure()->scale(), (fw::Vec2{1.01, 1.01}));
  EXPECT_EQ(character->figure_player()->current_animation(), "eating");
  ASSERT_TRUE(wait_for([&] { return order_bowl() && order_bowl() != ticket; }, 6.0));
  EXPECT_EQ(bowl().bowl_item.size(), 0u);  // a fresh serving bowl too
  serve_ready();

  // A second perfect bowl unlocks the next topping, which loses its lid at once.
  EXPECT_TRUE(button("Foods_2")->cover()->visible());
  build(read_order());
  serve_and_wait_for_next_order();
  EXPECT_TRUE(im().is_unlocked("Foods_2"));
  EXPECT_FALSE(button("Foods_2")->cover()->visible());

  // A wrong bowl: only a drink.
  click(button("Drink_2"));
  gains.clear();
  click(serving->serve_button());
  EXPECT_NE(rating(), "100% Perfect");
  EXPECT_EQ(gains, (std::vector<bool>{false}));
  EXPECT_EQ(character->figure_player()->current_animation(), "angry");
  serve_ready();

  // Letting the timer run out judges whatever is in the bowl.
  const double patience = g().order_time_out["current"].as_real();
  EXPECT_EQ(patience, 60.0);
  fw::Control* waiting = order_bowl();
  seconds(patience - 5);  // the ticket has hung a few seconds already
  EXPECT_TRUE(rating().empty());
  EXPECT_TRUE(wait_for([&] { return !rating().empty(); }, 6.0));
  EXPECT_EQ(order_bowl(), waiting);
  EXPECT_EQ(rating(), "0% Terrible");
  EXPECT_EQ(pm().orders_result, (std::vector<bool>{true, true, false, false}));
}

TEST_F(ShopPlayTest, TheTableIsOutOfReachWhileTheCustomerWalksIn) {
  ASSERT_TRUE(cover()->visible());
  hold(button("Sauce_dashi_stock"), 20);
  auto* noodle =
      map->find_as<game::Noodle>("TableContent/Body/NoodleArea/CookingArea/NoodleContainer/Noodle_1");
  ASSERT_NE(noodle, nullptr);
  drag(centre(noodle), centre(pot));
  ASSERT_TRUE(cover()->visible()) << "she arrived before the hands were tried";
  EXPECT_EQ(bowl().sauce_fill_amount, 0);
  EXPECT_FALSE(pot->cooking);

  // Once she has spoken, the same hands reach the table.
  greet();
  drag(centre(noodle), centre(pot));
  EXPECT_TRUE(pot->cooking);
}

TEST_F(ShopPlayTest, CustomersLeaveAndTheLastOneEndsTheGame) {
  greet();
  // Empty bowls until Marumi has had enough.
  for (int i = 0; i < 30 && g().current_character == Value("Marumi") && g().mood() > 0; ++i) {
    click(serving->serve_button());
    if (g().mood() > 0) serve_ready();
  }
  ASSERT_EQ(g().mood(), 0);
  EXPECT_EQ(order_bowl(), nullptr);  // the order is cancelled
  EXPECT_EQ(character->signage()->label()->text(), "Customer Unsatisfied");
  EXPECT_TRUE(wait_for([&] { return g().current_character == Value("Tsubane"); }, 6.0));
  EXPECT_EQ(g().mood(), 50);
  EXPECT_EQ(g().current_body_type, "_body_type_0");
  EXPECT_EQ(g().character_weight["pounds"], Value(120));
  EXPECT_TRUE(cover()->visible());

  greet();
  EXPECT_EQ(bowl().bowl_item.size(), 0u);
  build(read_order());  // the new customer's first bowl can be made from scratch
  serve_and_wait_for_next_order();
  EXPECT_EQ(pm().orders_result.back(), true);
  for (int i = 0; i < 30 && g().mood() > 0; ++i) {
    click(serving->serve_button());
    if (g().mood() > 0) serve_ready();
  }
  EXPECT_EQ(g().next_scene, Value(game::Globals::path_ending));
}

}  // namespace
}  // namespace gametest
