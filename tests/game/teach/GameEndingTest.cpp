// The ending screen: the verdict, the reset saved into the slot, the typed ending text, the
// closing animation, the counted ending and the way back to the menu.
#include <string>

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Label.h"
#include "framework/ui/RichTextLabel.h"
#include "game/scenes/GameEnding.h"
#include "game/shop/ShopFixture.h"
#include "game/system/Achievements.h"

using fw::Value;

namespace gametest {
namespace {

// Puts a finished play-through into the game's state and opens the ending screen on it, to check
// the verdict, the save slot and the timed closing. end_with writes the state first and sets the
// scene last, because opening the scene reads the summary and saves the reset at once, before a
// frame is run. It does not set end_text or end_code, so a test that needs them sets them before
// the call. After that, time drives the typing, then the closing animation, and at its end the
// count and the menu.
class GameEndingTest : public ShopTest {
 protected:
  // The last customer leaves with `mood`, at the top stage, after three orders of which two
  // satisfied, in slot 2 at "hard".
  game::GameEnding* end_with(int mood) {
    g().difficulty = "hard";
    g().game_mode(g().difficulty);
    sv().save_name = "noodle2";
    sv().new_save();
    g().current_character = "Tsubane";
    g().current_body_type = "_body_type_5";
    g().characters["Tsubane"]["mood"] = mood;
    g().set_mood(mood);
    pm().orders_result = {true, false, true};
    g().order_accuracy = 66.66666666666667;
    g().time = Value::List{12, 7};
    // An extra unlocked food, so the saved slot can show that the unlocks went back to their
    // initial list.
    im().unclock_foods_menu.as_list().push_back("Foods_9");
    tree->set_current_scene(game::GameEnding::kId);
    return dynamic_cast<game::GameEnding*>(tree->current_scene());
  }
  std::string title(game::GameEnding* e) { return e->find_as<fw::Label>("Stage/Title")->text(); }
};

TEST_F(GameEndingTest, TheVerdictFollowsTheFinalMoodAndTheSlotHoldsTheResetPlayThrough) {
  struct Case {
    int mood;
    std::string markup;
  };
  const std::string font = "[font=assets/ui/font/end_dynamicfont.ttf]";
  const Case cases[] = {
      {0, font + "[center] Game Over [fill] [center]Your actions have made the customer upset."},
      {64, font + "[center] Game Completed[fill]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mood);
    // Taken after a reset and before end_with adds Foods_9, so each case compares with the list
    // without it.
    const Value initial_unlocked = [&] {
      game::ingredients_manager().reset();
      return im().unclock_foods_menu;
    }();
    game::GameEnding* e = end_with(c.mood);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->find_as<fw::RichTextLabel>("Stage/Verdict")->text(), c.markup);
    // What the play-through achieved was read before the reset.
    EXPECT_EQ(e->summary.customers_served, 2);
    EXPECT_EQ(e->summary.satisfied_orders, 2);
    EXPECT_EQ(e->summary.orders_judged, 3);
    EXPECT_EQ(e->summary.accuracy, "67%");
    // Stages count from 0 in the state and from 1 on screen, so _body_type_5 reads as Stage 6.
    EXPECT_EQ(e->summary.last_stage, "Stage 6 of 6");
    EXPECT_EQ(e->find_as<fw::Label>("Stage/Summary/Satisfied/Value")->text(), "2 of 3");

    const Value slot = sv().load_database("noodle2").value_or(Value());
    EXPECT_TRUE(slot["current_character"].is_null());
    EXPECT_EQ(slot["characters"], game::Globals::fresh_characters());
    EXPECT_EQ(slot["current_body_type"], Value("_body_type_0"));
    EXPECT_EQ(slot["time"], (Value::List{0, 0}));
    // The current mood is saved as 0 even after an ending at 64; the customers' starting moods are
    // in the fresh characters table.
    EXPECT_EQ(slot["mood"], Value(0));
    EXPECT_EQ(slot["unclock_foods_menu"], initial_unlocked);
    EXPECT_EQ(slot["difficulty"], Value("hard"));
  }
}

TEST_F(GameEndingTest, TheEndingTextIsTypedThenTheClosingPlaysAndTheMenuFollows) {
  g().end_text = "Fin!!";
  g().end_code = "youwin";
  std::vector<std::string> announced;
  g().ACHIEVEMENTS->announce = [&](const std::string&, const std::string& t) { announced.push_back(t); };
  game::GameEnding* e = end_with(40);
  auto* glitch = e->find_as<fw::CanvasItem>("Glitch");
  auto* anim = e->find_as<fw::AnimationPlayer>("Anim");
  // One character every quarter second; the sixth tick, at 1.5 s, starts the closing.
  const std::pair<double, const char*> typed[] = {{0.12, ""},    {0.37, "F"},    {0.62, "Fi"},
                                                  {0.87, "Fin"}, {1.12, "Fin!"}, {1.37, "Fin!!"}};
  double at = 0;
  for (const auto& [t, shown] : typed) {
    // The samples lie 0.12 s past a tick, clear of it on both sides: at 0.37 s only the tick at
    // 0.25 s has passed, so one character shows.
    seconds(t - at);
    at = t;
    EXPECT_EQ(title(e), shown) << "at " << t << " s";
    EXPECT_FALSE(glitch->visible());
    EXPECT_FALSE(anim->is_playing());
  }
  seconds(1.62 - at);
  EXPECT_TRUE(glitch->visible());
  EXPECT_EQ(anim->current_animation(), "end");
  // The menu and the announcement wait for the end of the animation, so neither has come when it
  // has just begun.
  EXPECT_TRUE(g().next_scene.is_null());
  EXPECT_TRUE(announced.empty());

  seconds(anim->current_length());
  EXPECT_EQ(g().next_scene, Value("game/Menu"));
  EXPECT_EQ(announced, (std::vector<std::string>{"Relief"}));
  EXPECT_EQ(sv().load_database("progress").value_or(Value())["youwin"], Value(1));
}

TEST_F(GameEndingTest, WithoutAnEndingTextTheClosingStartsAtTheFirstTickAndCountsTheEmptyCode) {
  game::GameEnding* e = end_with(10);
  // The first tick comes at 0.25 s: 0.2 s is just before it, and the next 0.1 s goes past it.
  seconds(0.2);
  EXPECT_FALSE(e->find_as<fw::AnimationPlayer>("Anim")->is_playing());
  seconds(0.1);
  auto* anim = e->find_as<fw::AnimationPlayer>("Anim");
  EXPECT_TRUE(anim->is_playing());
  seconds(anim->current_length());
  EXPECT_EQ(sv().load_database("progress").value_or(Value())[""], Value(1));
  EXPECT_EQ(g().next_scene, Value("game/Menu"));
}

}  // namespace
}  // namespace gametest
