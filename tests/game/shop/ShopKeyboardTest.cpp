// The shop played with the keyboard alone: Tab and the arrow keys reach every control a bowl
// needs, Enter and Space press them, and holding Space on a soup pours it.
#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "TicketReader.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Label.h"
#include "game/DragNDropPanel.h"
#include "game/IngredientButton.h"
#include "game/SpeechBox.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"

namespace gametest {
namespace {

class ShopKeyboardTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
    map = tree->current_scene();
    speech = map->find_as<game::SpeechBox>("SpeechBox");
    serving = map->find_as<game::ServingArea>("TableContent/Body/ServingArea");
    pot = map->find_as<game::Pot>("TableContent/Body/NoodleArea/CookingArea/Pot");
    ASSERT_TRUE(speech && serving && pot);
  }

  template <typename F>
  bool wait_for(F done, double limit) {
    for (int i = 0; i < limit * 60; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }
  fw::Control* order_bowl() { return dynamic_cast<fw::Control*>(tree->first_tagged("bowl_order")); }
  std::string rating() {
    auto* l = order_bowl() ? order_bowl()->find_as<fw::Label>("Card/Accuracy") : nullptr;
    return l ? l->text() : "";
  }
  fw::Control* named(const std::string& key) {
    fw::Control* found = nullptr;
    std::vector<fw::Node*> stack{map};
    while (!stack.empty() && !found) {
      fw::Node* n = stack.back();
      stack.pop_back();
      if (n->name() == key && (dynamic_cast<game::IngredientButton*>(n) || dynamic_cast<game::Noodle*>(n)))
        found = dynamic_cast<fw::Control*>(n);
      for (std::size_t i = 0; i < n->child_count(); ++i) stack.push_back(n->child(i));
    }
    return found;
  }
  // Tabs until `target` shows the focus; fails when Tab goes round without reaching it.
  void reach(const fw::Control* target, const std::string& what) {
    ASSERT_NE(target, nullptr) << what << " is missing";
    for (int i = 0; i < 80 && !(gui->focused() == target && gui->focus_visible()); ++i) key(fw::keys::Tab);
    ASSERT_EQ(gui->focused(), target) << what << " cannot be reached with Tab";
  }

  fw::Node* map = nullptr;
  game::SpeechBox* speech = nullptr;
  game::ServingArea* serving = nullptr;
  game::Pot* pot = nullptr;
};

TEST_F(ShopKeyboardTest, APerfectBowlWithTheKeyboardAlone) {
  ASSERT_TRUE(wait_for([&] { return speech->visible(); }, 4.0));
  seconds(0.5);
  reach(speech->skip_button(), "the speech's Skip");
  key(fw::keys::Return);
  ASSERT_TRUE(wait_for([&] { return order_bowl() != nullptr; }, 4.0));
  seconds(0.5);
  const TicketOrder order = read_ticket(order_bowl());
  ASSERT_FALSE(order.noodle.empty());

  // The noodle: Enter on its nest puts it in the pot; Enter on the pot's Serve when cooked.
  reach(named(order.noodle), "the noodle " + order.noodle);
  key(fw::keys::Return);
  ASSERT_TRUE(pot->cooking);
  ASSERT_TRUE(wait_for([&] { return pot->serve_button()->is_visible_in_tree(); }, 5.0));
  reach(pot->serve_button(), "the pot's Serve");
  key(fw::keys::Return);
  EXPECT_FALSE(pot->cooking);

  // Each soup is poured by holding Space on it, one unit a frame as a held press.
  for (const auto& [soup, units] : order.soups) {
    reach(named(soup), soup);
    tree->push_input(fw::InputEvent::key_event(fw::keys::Space, true));
    frames(units);
    tree->push_input(fw::InputEvent::key_event(fw::keys::Space, false));
    frames(1);
  }
  EXPECT_EQ(bowl().sauce_fill_amount, 100);
  // From the soups Tab goes on in the bowl's own order: the toppings before the drinks.
  {
    std::vector<std::string> seen;
    for (int i = 0; i < 60 && gui->focused() != serving->serve_button(); ++i) {
      key(fw::keys::Tab);
      seen.push_back(gui->focused() ? gui->focused()->name() : "");
    }
    auto first = [&](const char* kind) {
      return std::find_if(seen.begin(), seen.end(),
                          [kind](const std::string& n) { return n.find(kind) != std::string::npos; }) -
             seen.begin();
    };
    EXPECT_LT(first("Foods"), first("Drink"));
  }
  for (const std::string& t : order.toppings) {
    reach(named(t), t);
    key(fw::keys::Return);
  }
  if (order.condiment) {
    reach(named(*order.condiment), *order.condiment);
    key(fw::keys::Return);
  }
  reach(named(order.drink), order.drink);
  key(fw::keys::Space);

  reach(serving->serve_button(), "the bowl's Serve");
  key(fw::keys::Return);
  EXPECT_EQ(rating(), "100% Perfect");
}

TEST_F(ShopKeyboardTest, ANoodleGoesInOnlyWhileThePotIsFree) {
  ASSERT_TRUE(wait_for([&] { return speech->visible(); }, 4.0));
  click(speech->skip_button());
  ASSERT_TRUE(wait_for([&] { return order_bowl() != nullptr; }, 4.0));
  seconds(0.5);
  fw::Control* thin = named("Noodle_1");
  fw::Control* thick = named("Noodle_3");
  reach(thin, "the thin noodle");
  key(fw::keys::Space);
  ASSERT_TRUE(pot->cooking);
  EXPECT_EQ(pot->noodle_name, fw::Value("Noodle_1"));
  // A second nest while the first cooks changes nothing, and a held key does not repeat it.
  reach(thick, "the thick noodle");
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, true));
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, true, true));
  frames(1);
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, false));
  frames(1);
  EXPECT_EQ(pot->noodle_name, fw::Value("Noodle_1"));
}

}  // namespace
}  // namespace gametest
