// The preparation table on its own, played with the pointer: which controls the availability
// rule opens and enables, pouring by holding, the noodle's way through the pot, and the
// serving area's buttons with their cooldowns.
#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/render/Canvas.h"
#include "framework/render/TreeRenderer.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/TextureRect.h"
#include "game/DragNDropPanel.h"
#include "game/IngredientButton.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/TableContent/TableContent.h"
#include "game/system/Assists.h"

using fw::Value;

namespace gametest {
namespace {

class TableTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    auto screen = std::make_unique<fw::Control>("Screen");
    screen->set_rect({0, 0, 1920, 1080});
    auto t = tree->registry().instance("game/TableContent/TableContent");
    dynamic_cast<fw::Control*>(t.get())->set_position({0, 620});
    screen->add_child(std::move(t));
    screen->set_scene_root(true);
    tree->change_scene_to_node(std::move(screen), "table");
    g().set_mood(50);  // a customer at the counter: at mood 0 a fresh bowl cancels the order
    // What the serving-bowl holder does with every fresh serving bowl.
    bowl().reset_bowl_signal.connect([this] { gp().turn_exist_ingredient_to_false(); });
    frames(1);
    table = dynamic_cast<game::TableContent*>(tree->current_scene()->find("TableContent"));
    ASSERT_NE(table, nullptr);
    pot = table->find_as<game::Pot>("Body/NoodleArea/CookingArea/Pot");
    serving = table->find_as<game::ServingArea>("Body/ServingArea");
    ASSERT_NE(pot, nullptr);
    ASSERT_NE(serving, nullptr);
  }

  game::IngredientButton* button(const std::string& key) {
    for (const char* area :
         {"FoodsArea/FoodArea", "SauceArea/Grid", "CondimentsArea/Grid", "DrinksArea/Drinks"}) {
      fw::Node* holder = table->find(std::string("Body/") + area);
      for (const auto& c : holder->children()) {
        if (c->name() == key) return dynamic_cast<game::IngredientButton*>(c.get());
        for (const auto& cc : c->children())
          if (cc->name() == key) return dynamic_cast<game::IngredientButton*>(cc.get());
      }
    }
    return nullptr;
  }
  game::Noodle* noodle(const std::string& key) {
    return table->find_as<game::Noodle>("Body/NoodleArea/CookingArea/NoodleContainer/" + key);
  }
  void cook_and_serve(const std::string& key) {
    drag(centre(noodle(key)), centre(pot));
    seconds(3.1);
    click(pot->serve_button());
  }
  void pour_full(const std::string& soup) { hold(button(soup), 100); }

  game::TableContent* table = nullptr;
  game::Pot* pot = nullptr;
  game::ServingArea* serving = nullptr;
};

TEST_F(TableTest, AtTheStartOfAPlayThroughOnlyTheFirstToppingAndTwoSoupsOpen) {
  struct Case {
    const char* key;
    bool opens;
    bool enabled;
  };
  const Case cases[] = {
      {"Foods_1", true, false},  // waits for the noodle and a full soup bar
      {"Foods_2", false, false},         {"Foods_14", false, false},
      {"Sauce_dashi_stock", true, true}, {"Sauce_chicken_stock", true, true},
      {"Sauce_miso_soup", false, false}, {"Condiment_1", false, false},
      {"Condiment_3", false, false},     {"Drink_1", false, true},  // drinks are never touched by the rule
      {"Drink_5", false, true},
  };
  frames(1);  // the first frame of the screen
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    game::IngredientButton* b = button(c.key);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->anim()->current_animation() == "open", c.opens);
    EXPECT_EQ(b->disabled(), !c.enabled);
    EXPECT_EQ(b->disabled_overlay()->visible(), !c.enabled);
  }
  for (const char* key : {"Noodle_1", "Noodle_2", "Noodle_3"})
    EXPECT_FALSE(noodle(key)->shows_disabled()) << key;
  seconds(1);
  EXPECT_FALSE(button("Foods_1")->cover()->visible());
  EXPECT_TRUE(button("Foods_2")->cover()->visible());

  cook_and_serve("Noodle_1");
  EXPECT_TRUE(button("Foods_1")->disabled());
  pour_full("Sauce_dashi_stock");
  frames(1);
  EXPECT_FALSE(button("Foods_1")->disabled());
  EXPECT_TRUE(button("Condiment_1")->disabled());  // still locked

  // Unlocked during play: uncovered on the next frame, usable while the bowl is ready.
  im().unclock_foods_menu.as_list().push_back("Foods_2");
  frames(1);
  EXPECT_EQ(button("Foods_2")->anim()->current_animation(), "open");
  EXPECT_FALSE(button("Foods_2")->disabled());

  click(serving->reset_button());
  frames(1);
  EXPECT_TRUE(button("Foods_1")->disabled());
  EXPECT_TRUE(button("Foods_2")->disabled());
}

TEST_F(TableTest, HoldingASoupPoursOneUnitPerFrameWithItsSoundUntilRelease) {
  game::IngredientButton* dashi = button("Sauce_dashi_stock");
  seconds(1);
  move(centre(dashi));
  tree->push_input(fw::InputEvent::mouse_button(centre(dashi), true));
  frames(40);
  EXPECT_EQ(bowl().sauce_fill_amount, 40);
  EXPECT_TRUE(dashi->sfx()->is_playing());
  tree->push_input(fw::InputEvent::mouse_button(centre(dashi), false));
  frames(5);
  EXPECT_EQ(bowl().sauce_fill_amount, 40);
  EXPECT_FALSE(dashi->sfx()->is_playing());
  EXPECT_EQ(bowl().sauce_fill_dict["Sauce_dashi_stock"]["amount"], Value(40));

  // A locked soup pours nothing, and a press that wanders off a soup stops pouring.
  hold(button("Sauce_miso_soup"), 20);
  EXPECT_EQ(bowl().sauce_fill_amount, 40);
  press(centre(dashi));
  move(centre(button("Foods_5")));
  frames(10);
  release(centre(button("Foods_5")));
  EXPECT_EQ(bowl().sauce_fill_amount, 41);
}

TEST_F(TableTest, ANoodleCooksInThePotAndWaitsWhileTheBowlHasOne) {
  fw::Node* hint = table->find("Body/NoodleArea/MiniTutorial");
  EXPECT_TRUE(dynamic_cast<fw::CanvasItem*>(hint)->visible());
  const std::string empty_tip = pot->tooltip();
  EXPECT_NE(empty_tip.find("Drop"), std::string::npos) << empty_tip;
  drag(centre(noodle("Noodle_2")), centre(pot));
  EXPECT_TRUE(pot->cooking);
  // The pot's tooltip tells what it is doing, not to drop a nest into it again.
  frames(1);
  const std::string boiling_tip = pot->tooltip();
  EXPECT_EQ(boiling_tip.find("Drop"), std::string::npos) << boiling_tip;
  EXPECT_EQ(pot->noodle_name, Value("Noodle_2"));
  EXPECT_FALSE(dynamic_cast<fw::CanvasItem*>(hint)->visible());
  EXPECT_EQ(g().notif_cond["noodle_notif"], Value(false));
  EXPECT_FALSE(pot->pot_image()->visible());
  EXPECT_EQ(gui->drag_preview(), nullptr);

  drag(centre(noodle("Noodle_3")), centre(pot));  // the pot is busy
  EXPECT_EQ(pot->noodle_name, Value("Noodle_2"));
  drag(centre(noodle("Noodle_3")), {960, 200});  // dropped on nothing
  EXPECT_EQ(pot->noodle_name, Value("Noodle_2"));
  EXPECT_FALSE(pot->serve_button()->visible());

  seconds(3.1);
  EXPECT_TRUE(pot->serve_button()->is_visible_in_tree());
  EXPECT_FALSE(pot->serve_button()->disabled());
  EXPECT_NE(pot->tooltip(), boiling_tip);
  EXPECT_NE(pot->tooltip().find("Serve"), std::string::npos) << pot->tooltip();
  click(pot->serve_button());
  EXPECT_EQ(bowl().bowl_item, (std::vector<std::string>{"Noodle_2"}));
  EXPECT_FALSE(pot->cooking);
  EXPECT_FALSE(pot->serve_button()->visible());
  frames(1);
  EXPECT_EQ(pot->tooltip(), empty_tip);

  drag(centre(noodle("Noodle_1")), centre(pot));
  seconds(3.1);
  EXPECT_TRUE(pot->serve_button()->is_visible_in_tree());
  EXPECT_TRUE(pot->serve_button()->disabled());  // the bowl has its noodle already
  click(pot->serve_button());
  EXPECT_EQ(bowl().noodle_in_bowl, 1);
  EXPECT_TRUE(pot->cooking);
  bowl().reset_bowl(true);
  frames(1);
  EXPECT_FALSE(pot->serve_button()->disabled());
  click(pot->serve_button());
  EXPECT_EQ(bowl().bowl_item, (std::vector<std::string>{"Noodle_1"}));
}

TEST_F(TableTest, ServeJudgesAnOpenOrderThenCoolsDownWithTheTableLockedInPlace) {
  int judged = 0;
  pm().order_accuracy.connect([&](const std::string&) { ++judged; });
  std::vector<bool> hidden;
  g().hide_ui.connect([&](bool h) { hidden.push_back(h); });

  click(serving->serve_button());  // no order yet: nothing to judge
  EXPECT_EQ(judged, 0);
  EXPECT_FALSE(serving->serve_button()->disabled());

  bowl().start_order();
  click(serving->serve_button());
  EXPECT_EQ(judged, 1);
  EXPECT_TRUE(serving->serve_button()->disabled());
  EXPECT_TRUE(serving->serve_bar()->visible());
  EXPECT_TRUE(table->show_hide_button()->disabled());
  click(table->show_hide_button());
  EXPECT_TRUE(table->body()->visible());
  click(serving->serve_button());
  EXPECT_EQ(judged, 1);

  seconds(2.6);
  EXPECT_FALSE(serving->serve_button()->disabled());
  EXPECT_FALSE(serving->serve_bar()->visible());
  click(table->show_hide_button());
  seconds(0.5);
  EXPECT_FALSE(table->body()->visible());
  click(table->show_hide_button());
  seconds(0.5);
  EXPECT_TRUE(table->body()->visible());
  EXPECT_EQ(hidden, (std::vector<bool>{true, false}));
}

TEST_F(TableTest, ResetGivesAFreshBowlAndCoolsDown) {
  int fresh = 0;
  bowl().reset_bowl_signal.connect([&] { ++fresh; });
  hold(button("Sauce_chicken_stock"), 30);
  click(serving->reset_button());
  EXPECT_EQ(fresh, 1);
  EXPECT_EQ(bowl().sauce_fill_amount, 0);
  EXPECT_TRUE(serving->reset_button()->disabled());
  click(serving->reset_button());
  EXPECT_EQ(fresh, 1);
  seconds(1.1);
  EXPECT_FALSE(serving->reset_button()->disabled());
  EXPECT_FALSE(serving->reset_bar()->visible());
}

TEST_F(TableTest, DrinksStayPressableAndTheBowlTakesOne) {
  click(button("Drink_3"));
  click(button("Drink_4"));
  EXPECT_EQ(bowl().bowl_item, (std::vector<std::string>{"Drink_3"}));
  EXPECT_FALSE(button("Drink_4")->disabled());
}

}  // namespace
TEST_F(TableTest, ALockedIngredientShowsNothingButItsLid) {
  seconds(1);  // the unlocked ones have lifted their lids
  int locked = 0;
  for (const char* holder : {"Body/SauceArea/Grid", "Body/FoodsArea/FoodArea"}) {
    for (const auto& child : table->find(holder)->children()) {
      fw::Node* n = child->child_count() && !dynamic_cast<game::IngredientButton*>(child.get())
                        ? child->child(0)
                        : child.get();
      auto* b = dynamic_cast<game::IngredientButton*>(n);
      ASSERT_NE(b, nullptr);
      SCOPED_TRACE(b->ingredient_name);
      fw::RecordingCanvas canvas;
      fw::TreeRenderer::render(b, canvas);
      std::vector<std::string> images;
      for (const auto& call : canvas.calls)
        if (call.kind == "texture") images.push_back(call.text);
      if (im().is_unlocked(b->ingredient_name)) {
        EXPECT_NE(std::find(images.begin(), images.end(), b->texture), images.end());
        continue;
      }
      ++locked;
      ASSERT_FALSE(images.empty());
      for (const std::string& image : images) EXPECT_EQ(image, b->lid_texture.as_text());
    }
  }
  EXPECT_EQ(locked, 8 + 13);
}

TEST_F(TableTest, TheTabStaysPutSoASecondClickNeverLandsOnTheTable) {
  int fresh = 0;
  bowl().reset_bowl_signal.connect([&] { ++fresh; });
  auto* tab = table->show_hide_button();
  const fw::Vec2 shown_at = centre(tab);
  click(shown_at);
  seconds(0.6);
  ASSERT_FALSE(table->body()->visible());
  const fw::Vec2 hidden_at = centre(tab);
  // Brought back, then clicked again where the tab was a moment ago, and once more.
  click(hidden_at);
  seconds(0.6);
  EXPECT_TRUE(table->body()->visible());
  click(hidden_at);
  seconds(0.6);
  EXPECT_FALSE(table->body()->visible()) << "the same place is still the tab";
  click(shown_at);
  seconds(0.6);
  EXPECT_TRUE(table->body()->visible());
  EXPECT_EQ(fresh, 0) << "no click landed on Reset";
}

// The assists change how a control is worked, never what it does: the same one unit a frame,
// the same pot.
TEST_F(TableTest, TapToPourStartsWithOnePressAndStopsWithTheNext) {
  auto* caption = table->find_as<fw::Label>("Body/SauceArea/Caption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "SOUPS  ·  hold to pour");
  game::set_assist("tap_to_pour", true);
  EXPECT_EQ(caption->text(), "SOUPS  ·  tap to pour");
  game::IngredientButton* dashi = button("Sauce_dashi_stock");
  game::IngredientButton* chicken = button("Sauce_chicken_stock");
  seconds(1);
  click(dashi);
  frames(30);
  const int after_tap = bowl().sauce_fill_amount;
  EXPECT_NEAR(after_tap, 32, 1) << "one unit a frame from the press on";
  EXPECT_TRUE(dashi->sfx()->is_playing());
  click(dashi);
  const int stopped = bowl().sauce_fill_amount;
  frames(20);
  EXPECT_EQ(bowl().sauce_fill_amount, stopped);
  EXPECT_FALSE(dashi->sfx()->is_playing());

  // A press on another soup takes over: only one pours at a time.
  click(dashi);
  frames(10);
  click(chicken);
  const int dashi_now = bowl().sauce_fill_dict["Sauce_dashi_stock"]["amount"].as_int();
  frames(10);
  EXPECT_EQ(bowl().sauce_fill_dict["Sauce_dashi_stock"]["amount"].as_int(), dashi_now);
  EXPECT_GE(bowl().sauce_fill_dict["Sauce_chicken_stock"]["amount"].as_int(), 10);

  // Left alone it stops by itself at a full bar.
  frames(150);
  EXPECT_EQ(bowl().sauce_fill_amount, 100);
  EXPECT_FALSE(chicken->sfx()->is_playing());

  // Turned off, holding is back.
  bowl().reset_bowl(true);
  frames(1);
  game::set_assist("tap_to_pour", false);
  hold(dashi, 40);
  EXPECT_EQ(bowl().sauce_fill_amount, 40);
  frames(20);
  EXPECT_EQ(bowl().sauce_fill_amount, 40);
}

TEST_F(TableTest, ClickToPlacePutsTheClickedNoodleInThePot) {
  // Without the assist a click on a noodle and then the pot does nothing.
  click(noodle("Noodle_2"));
  click(pot);
  EXPECT_FALSE(pot->cooking);

  game::set_assist("click_to_place", true);
  frames(1);
  // The empty pot's tooltip speaks of clicking, as the assist plays.
  EXPECT_NE(pot->tooltip().find("click"), std::string::npos) << pot->tooltip();
  click(noodle("Noodle_2"));
  EXPECT_EQ(game::Noodle::picked(), noodle("Noodle_2"));
  click(noodle("Noodle_2"));  // a second click puts it back
  EXPECT_EQ(game::Noodle::picked(), nullptr);
  click(pot);
  EXPECT_FALSE(pot->cooking);

  click(noodle("Noodle_3"));
  click(pot);
  EXPECT_TRUE(pot->cooking);
  EXPECT_EQ(pot->noodle_name, Value("Noodle_3"));
  EXPECT_EQ(game::Noodle::picked(), nullptr);

  // While the pot is busy a picked noodle waits; dragging still works beside the assist.
  click(noodle("Noodle_1"));
  click(pot);
  EXPECT_EQ(pot->noodle_name, Value("Noodle_3"));
  EXPECT_EQ(game::Noodle::picked(), noodle("Noodle_1"));
  seconds(3.1);
  click(pot->serve_button());
  EXPECT_EQ(bowl().bowl_item, (std::vector<std::string>{"Noodle_3"}));
  drag(centre(noodle("Noodle_2")), centre(pot));
  EXPECT_EQ(pot->noodle_name, Value("Noodle_2"));
  EXPECT_EQ(game::Noodle::picked(), nullptr) << "a drop puts back the noodle left waiting";
}

}  // namespace gametest
