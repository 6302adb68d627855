/*
 * Pins down the state of a play-through that the services share: its starting values, how a mood
 * assignment is reported and limited, what a difficulty sets, what the two resets put back and how
 * a scene change waits for the fade. Tests write fields through the service accessors, make a call
 * and compare the fields and signals that follow. reset() covers the play-through fields and the
 * order results, while reset_global() also reaches the bowl, the current order, the unlocked list
 * and the progression counters. Both leave difficulty and accuracy alone.
 */
#include <utility>
#include <vector>

#include "ServicesFixture.h"

using fw::Value;
using fw::Vec2;

namespace gametest {
namespace {

using GlobalsTest = ServicesTest;

TEST_F(GlobalsTest, StartsWithThePlayThroughAtItsBeginning) {
  EXPECT_TRUE(g().difficulty.is_null());
  EXPECT_EQ(g().number_of_mistake_per_order, 0);
  // "original" is the base that the difficulty sets; "current" is what the patience rule derives
  // from it for the body stage.
  EXPECT_EQ(g().order_time_out, (Value::Table{{"original", 30}, {"current", 30}}));
  // The current mood is separate from the moods stored per customer: it starts at 0 while both
  // customers start at 50.
  EXPECT_EQ(g().mood(), 0);
  EXPECT_TRUE(g().current_character.is_null());
  EXPECT_EQ(g().ordered_characters_keys, (std::vector<std::string>{"Marumi", "Tsubane"}));
  EXPECT_EQ(g().characters,
            (Value::Table{{"Marumi", Value::Table{{"mood", 50}}}, {"Tsubane", Value::Table{{"mood", 50}}}}));
  EXPECT_EQ(g().current_body_type, "_body_type_0");
  EXPECT_EQ(g().character_weight,
            (Value::Table{{"pounds", 120}, {"scale", Vec2{0, 0}}, {"position", Vec2{0, 0}}}));
  EXPECT_EQ(g().order_accuracy, Value(0));
  // Null at the start, but a list of two zeros after reset(), so the two states are not identical.
  EXPECT_TRUE(g().time.is_null());
  EXPECT_EQ(g().notif_cond, (Value::Table{{"noodle_notif", true}, {"condiment_notif", false}}));
  EXPECT_FALSE(g().walkthrough_mode);
  EXPECT_FALSE(g().is_new_game);
  EXPECT_EQ(g().version, "0.0.00");
  EXPECT_DOUBLE_EQ(g().text_speed, 0.05);
  EXPECT_TRUE(g().patreon_popup);
}

TEST_F(GlobalsTest, ServicesAreTheFirstChildrenOfTheRootInTheirOrder) {
  std::vector<std::string> names;
  for (const auto& child : tree->root()->children()) names.push_back(child->name());
  EXPECT_EQ(names,
            (std::vector<std::string>{"Globals", "GameProgram", "BowlManager", "PlayerManager",
                                      "IngredientsManager", "Dialog", "Save", "Sound", "Links", "Debug"}));
  EXPECT_EQ(fw::display_server().cursor_image(), "assets/cursor.png");
}

// One assignment of the mood. The size is the distance between the old and the assigned value,
// without a sign; the direction is in gain.
struct MoodCase {
  int before;
  int assigned;
  bool gain;
  int size;
  int seen_by_subscriber;
  int after;
};

TEST_F(GlobalsTest, MoodAssignmentReportsTheChangeBeforeLimiting) {
  // The signal is raised between storing and limiting. Going from 98 to 102, the subscriber is
  // told of a gain of 4 and reads 102, and after the call the mood is 100.
  const MoodCase cases[] = {
      {98, 102, true, 4, 102, 100},  // subscribers read the unlimited value
      {3, -2, false, 5, -2, 0},
      {40, 40, true, 0, 40, 40},  // an unchanged value is a gain of 0
      {70, 20, false, 50, 20, 20},
  };
  for (const MoodCase& c : cases) {
    SCOPED_TRACE(c.before);
    g().reset();
    // Set before the subscriber is connected, so that this assignment does not show up among the
    // events.
    g().set_mood(c.before);
    std::vector<std::pair<bool, int>> events;
    // Lies outside every value the cases expect, so a subscriber that was not called is noticed.
    int seen = -999;
    auto conn = g().mood_added_value.connect([&](bool gain, int size) {
      events.emplace_back(gain, size);
      seen = g().mood();
    });
    g().set_mood(c.assigned);
    conn.disconnect();
    EXPECT_EQ(events, (std::vector<std::pair<bool, int>>{{c.gain, c.size}}));
    EXPECT_EQ(seen, c.seen_by_subscriber);
    EXPECT_EQ(g().mood(), c.after);
  }
}

TEST_F(GlobalsTest, GameModeSetsUpTheDifficultyAndIgnoresAnythingElse) {
  struct Case {
    Value mode;
    int seconds;
    int mistakes;
  };
  // The order of the rows matters: the last three follow hard and expect its 45 seconds and 0
  // mistakes to remain, which shows that an unknown name, a null and a wrong capital are ignored.
  const Case cases[] = {{"easy", 90, 2},     {"normal", 60, 1}, {"hard", 45, 0},
                        {"tutorial", 45, 0}, {Value(), 45, 0},  {"Hard", 45, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode.debug_string());
    g().game_mode(c.mode);
    EXPECT_EQ(g().order_time_out["original"], Value(c.seconds));
    EXPECT_EQ(g().number_of_mistake_per_order, c.mistakes);
    EXPECT_EQ(g().order_time_out["current"], Value(30));  // only the patience rule sets it
  }
}

TEST_F(GlobalsTest, ResetReturnsThePlayThroughFieldsSilently) {
  // The fields that reset() returns are first moved off their starting values, so one that it
  // missed would show.
  g().difficulty = "hard";
  g().game_mode("hard");
  g().order_accuracy = 67.0;
  g().walkthrough_mode = true;
  g().is_new_game = true;
  g().set_mood(70);
  g().current_body_type = "_body_type_3";
  g().character_weight["pounds"] = 200;
  g().character_weight["scale"] = Vec2{1.2, 1.2};
  g().correct_orders = 40;
  g().characters["Marumi"]["mood"] = 3;
  g().notif_cond["noodle_notif"] = false;
  g().current_character = "Tsubane";
  pm().orders_result = {true, false};

  int events = 0;
  // Connected after the mood was set to 70. The fall from 70 to 0 inside reset() must not reach
  // subscribers, who would otherwise take it for a loss of 70.
  g().mood_added_value.connect([&](bool, int) { ++events; });
  g().reset();

  EXPECT_EQ(events, 0);
  EXPECT_EQ(g().mood(), 0);
  EXPECT_EQ(g().current_body_type, "_body_type_0");
  EXPECT_EQ(g().character_weight, game::Globals::fresh_character_weight());
  EXPECT_EQ(g().correct_orders, 0);
  EXPECT_EQ(g().characters, game::Globals::fresh_characters());
  EXPECT_EQ(g().notif_cond, game::Globals::fresh_notif_cond());
  EXPECT_TRUE(g().current_character.is_null());
  EXPECT_EQ(g().time, (Value::List{0, 0}));
  EXPECT_TRUE(pm().orders_result.empty());
  // Left as they were.
  EXPECT_EQ(g().difficulty, Value("hard"));
  EXPECT_EQ(g().order_time_out["original"], Value(45));
  EXPECT_EQ(g().number_of_mistake_per_order, 0);
  EXPECT_EQ(g().order_accuracy, Value(67.0));
  EXPECT_TRUE(g().walkthrough_mode);
  EXPECT_TRUE(g().is_new_game);
}

TEST_F(GlobalsTest, ResetGlobalResetsEveryServiceButKeepsDifficultyAndAccuracy) {
  g().difficulty = "easy";
  g().order_accuracy = 13.0;
  g().set_mood(60);
  gp().success_order_amount["ingredients_correct_orders"] = 1;
  gp().lock_ingredients.clear();
  gp().noodle_exist = gp().sauce_exist = true;
  pick("Noodle_1", "noodle");
  pm().customer_order_item = {"Drink_1"};
  pm().orders_result = {true};
  im().unclock_foods_menu.as_list().push_back("Foods_2");

  g().reset_global();

  EXPECT_EQ(g().mood(), 0);
  EXPECT_EQ(gp().success_order_amount["ingredients_correct_orders"], Value(0));
  // The table was cleared above, so this holds only if the reset rebuilds it from the starting
  // one.
  EXPECT_EQ(gp().lock_ingredients, game::GameProgram::initial_lock_ingredients());
  EXPECT_FALSE(gp().noodle_exist);
  EXPECT_FALSE(gp().sauce_exist);
  EXPECT_TRUE(bowl().bowl_item.empty());
  EXPECT_EQ(bowl().noodle_in_bowl, 0);
  EXPECT_TRUE(pm().customer_order_item.empty());
  EXPECT_TRUE(pm().orders_result.empty());
  EXPECT_EQ(im().unclock_foods_menu, game::IngredientsManager::initial_unlocked());
  // These outlive the reset because the ending saves right after it, and that save still carries
  // the difficulty and the accuracy.
  EXPECT_EQ(g().difficulty, Value("easy"));
  EXPECT_EQ(g().order_accuracy, Value(13.0));
}

TEST_F(GlobalsTest, ShowPlayerRaisesHideUi) {
  game::harness::SignalRecorder hidden(g().hide_ui);
  g().show_player(true);
  g().show_player(false);
  // The flag is passed on unchanged: show_player(true) raises hide_ui with true.
  EXPECT_EQ(hidden.firsts(), (std::vector<bool>{true, false}));
}

TEST_F(GlobalsTest, ChangeSceneUnpausesAndSwitchesOnceTheScreenHasFadedOut) {
  // The scene id must be registered before change_scene asks for it.
  tree->registry().add("game/Map", [] { return std::make_unique<fw::Node>("Map"); });
  tree->set_paused(true);
  g().change_scene("game/Map");
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(g().next_scene, Value("game/Map"));
  // The call just starts the change. The id waits in next_scene and no screen exists until enough
  // frames have run.
  EXPECT_EQ(tree->current_scene(), nullptr);
  // At most 60 frames, one second of game time, so a fade that does not finish fails the check
  // below instead of looping forever.
  for (int i = 0; i < 60 && !tree->current_scene(); ++i) tree->frame(1.0 / 60);
  ASSERT_NE(tree->current_scene(), nullptr);
  EXPECT_EQ(tree->current_scene_id(), "game/Map");
  // The screen comes after the services.
  EXPECT_EQ(tree->root()->children().back().get(), tree->current_scene());
}

}  // namespace
}  // namespace gametest
