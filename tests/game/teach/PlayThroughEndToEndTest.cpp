// A whole play-through by synthetic input, from the boot screen to the menu again: a new game,
// the walkthrough's first order worked through its hints, the shop, both customers served to the
// end, the ending and the slot it leaves. Where thousands of orders would be needed, the
// customers' counts are brought on through the game's state and the deciding order is played.
#include <string>
#include <vector>

#include "WalkthroughFixture.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Button.h"
#include "framework/ui/RichTextLabel.h"
#include "game/Menu.h"
#include "game/SceneTransition.h"
#include "game/TableContent/TimeOut.h"
#include "game/game_mode.h"
#include "game/intro/Disclaimer.h"
#include "game/intro/Intro.h"
#include "game/scenes/GameEnding.h"
#include "game/tutorial_option.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/SaveEntry.h"

using fw::Value;

namespace gametest {
namespace {

class PlayThroughEndToEndTest : public WalkthroughFixture {
 protected:
  // The screens around the shop, without opening the walkthrough first.
  void SetUp() override {
    ShopTest::SetUp();
    game::Intro::register_in(tree->registry());
  }

  void until_faded_in() {
    for (int i = 0; i < 240 && g().transition()->anim()->is_playing(); ++i) frames(1);
    frames(1);
  }
  const std::string& screen_id() const { return tree->current_scene_id(); }
  template <typename T>
  T* current() {
    return dynamic_cast<T*>(tree->current_scene());
  }

  // Boot, the disclaimer and its Continue: the main menu.
  game::Menu* boot_to_menu() {
    EXPECT_TRUE(tree->set_current_scene(game::Intro::kId));
    frames(1);
    auto* note = current<game::Disclaimer>();
    EXPECT_NE(note, nullptr);
    if (!note) return nullptr;
    seconds(12);  // the note is revealed
    click(note->continue_button());
    for (int i = 0; i < 600 && screen_id() != game::Menu::kId; ++i) frames(1);
    until_faded_in();
    return current<game::Menu>();
  }

  // Start, a difficulty, the first slot: the walkthrough offer.
  void new_game(game::Menu* menu, const std::string& difficulty) {
    click(menu->button("Start"));
    frames(30);
    game::game_mode* panel = menu->mode_panel();
    ASSERT_NE(panel, nullptr);
    click(panel->mode_button(difficulty));
    click(panel->start_button());
    frames(30);
    game::LoadMenu* slots = panel->load_menu();
    ASSERT_TRUE(slots && slots->showing);
    click(slots->entry(1));
    until_faded_in();
    ASSERT_EQ(screen_id(), game::tutorial_option::kId);
  }

  // The walkthrough offer's answer.
  void offer_answer(bool yes) {
    auto* offer = current<game::tutorial_option>();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->prompt()->showing);
    click(offer->prompt()->find_as<fw::Control>(yes ? "Root/Panel/Confirm" : "Root/Panel/Decline"));
    until_faded_in();
    rebind();
  }

  // One order on the shop, made as the ticket says and served.
  void serve_the_order() {
    if (!serving->order_open()) greet();
    const TicketOrder o = read_order();
    cook_noodle(o.noodle);
    serve_noodle();
    pour(o);
    add_toppings(o);
    pick_drink(o);
    click(serve_button());
  }

  // The ending as the player sees it, then the way back to the menu.
  std::string ending_verdict() {
    for (int i = 0; i < 60 * 20 && screen_id() != game::GameEnding::kId; ++i) frames(1);
    until_faded_in();
    auto* ending = current<game::GameEnding>();
    if (!ending) return "(no ending)";
    return ending->find_as<fw::RichTextLabel>("Stage/Verdict")->text();
  }
  void ending_to_menu() {
    for (int i = 0; i < 60 * 20 && screen_id() != game::Menu::kId; ++i) frames(1);
    until_faded_in();
  }
};

TEST_F(PlayThroughEndToEndTest, FromTheBootScreenThroughTheWalkthroughToTheEndingAndTheMenu) {
  game::Menu* menu = boot_to_menu();
  ASSERT_NE(menu, nullptr);
  new_game(menu, "normal");
  offer_answer(true);
  ASSERT_EQ(screen_id(), game::Globals::path_walkthrough);
  ASSERT_NE(guide, nullptr);
  EXPECT_TRUE(g().walkthrough_mode);

  // The walkthrough's first order, each hint on the control to use.
  greet();
  const TicketOrder o = read_order();
  EXPECT_EQ(hint_text(), "Drag the selected noodle into the pot to begin cooking.");
  EXPECT_TRUE(points_at({control(o.noodle), pot}));
  cook_noodle(o.noodle);
  EXPECT_TRUE(points_at({pot->serve_button()}));
  serve_noodle();
  EXPECT_EQ(guide->current_phase, 2);
  std::vector<fw::Control*> soups;
  for (const auto& [soup, units] : o.soups) soups.push_back(control(soup));
  EXPECT_TRUE(points_at(soups));
  pour(o);
  EXPECT_EQ(guide->current_phase, 3);
  EXPECT_TRUE(points_at({control(o.toppings[0])}));
  add_toppings(o);
  EXPECT_EQ(guide->current_phase, 4);
  EXPECT_TRUE(points_at({control(o.drink)}));
  pick_drink(o);
  EXPECT_EQ(hint_text(), "And SERVE!");
  EXPECT_TRUE(points_at({serve_button()}));
  click(serve_button());
  ASSERT_TRUE(wait_for([&] { return prompt()->showing; }, 6.0));

  // No: the shop, where the order's patience runs.
  answer(false);
  until_faded_in();
  rebind();
  ASSERT_EQ(screen_id(), game::Globals::path_main_game);
  EXPECT_FALSE(g().walkthrough_mode);
  greet();
  auto* patience = dynamic_cast<game::TimeOut*>(order_bowl()->find("Card/TimeOut"));
  ASSERT_NE(patience, nullptr);
  const double fill = patience->value();
  seconds(2);
  EXPECT_LT(patience->value(), fill);

  // Each customer is brought to the order before her last stage; that order, served well,
  // ends her visit. After the last customer comes the ending.
  for (const std::string& customer : g().ordered_characters_keys) {
    SCOPED_TRACE(customer);
    ASSERT_TRUE(wait_for([&] { return g().current_character == Value(customer); }, 30.0));
    g().correct_orders = 5 * game::GameProgram::kOrdersPerStage - 1;
    g().current_body_type = "_body_type_4";
    serve_the_order();
    EXPECT_EQ(pm().orders_result.back(), true);
  }
  const std::string verdict = ending_verdict();
  EXPECT_NE(verdict.find(" Game Completed"), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("Game Over"), std::string::npos);
  ending_to_menu();
  ASSERT_EQ(screen_id(), game::Menu::kId);

  // The slot holds the reset play-through at the same difficulty; loading it starts again
  // with the first customer walking in.
  std::optional<Value> slot = sv().load_database("noodle1");
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ((*slot)["difficulty"], Value("normal"));
  EXPECT_TRUE((*slot)["current_character"].is_null());
  EXPECT_EQ((*slot)["current_body_type"], Value("_body_type_0"));
  for (const std::string& customer : g().ordered_characters_keys)
    EXPECT_EQ((*slot)["characters"][customer]["mood"], Value(50)) << customer;
  menu = current<game::Menu>();
  click(menu->button("LoadGame"));
  frames(30);
  ASSERT_TRUE(menu->load_menu()->showing);
  click(menu->load_menu()->entry(1));
  until_faded_in();
  rebind();
  ASSERT_EQ(screen_id(), game::Globals::path_main_game);
  EXPECT_EQ(g().difficulty, Value("normal"));
  ASSERT_TRUE(wait_for([&] { return g().current_character == Value("Marumi"); }, 30.0));
  greet();
  EXPECT_TRUE(serving->order_open());
}

TEST_F(PlayThroughEndToEndTest, APlayThroughWhoseCustomersLeaveUpsetEndsInGameOver) {
  game::Menu* menu = boot_to_menu();
  ASSERT_NE(menu, nullptr);
  new_game(menu, "hard");
  offer_answer(false);
  ASSERT_EQ(screen_id(), game::Globals::path_main_game);
  EXPECT_FALSE(g().walkthrough_mode);

  // Each customer near the end of her patience is served empty bowls until she leaves.
  for (const std::string& customer : g().ordered_characters_keys) {
    SCOPED_TRACE(customer);
    ASSERT_TRUE(wait_for([&] { return g().current_character == Value(customer); }, 30.0));
    g().set_mood(3);
    greet();
    click(serve_button());
    EXPECT_EQ(pm().orders_result.back(), false);
    EXPECT_EQ(g().mood(), 0);
  }
  const std::string verdict = ending_verdict();
  EXPECT_NE(verdict.find(" Game Over "), std::string::npos) << verdict;
  EXPECT_NE(verdict.find("Your actions have made the customer upset."), std::string::npos);
  ending_to_menu();
  EXPECT_EQ(screen_id(), game::Menu::kId);
  std::optional<Value> slot = sv().load_database("noodle1");
  ASSERT_TRUE(slot.has_value());
  EXPECT_EQ((*slot)["difficulty"], Value("hard"));
  for (const std::string& customer : g().ordered_characters_keys)
    EXPECT_EQ((*slot)["characters"][customer]["mood"], Value(50)) << customer;
}

}  // namespace
}  // namespace gametest
