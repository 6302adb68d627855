// The customer visit cycle on a small counter: the customer with its signage and the screen
// cover, driven by the judge's events as the order side would raise them.
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "game/Character.h"
#include "game/LevelSignage.h"
#include "game/figures/CustomerFigure.h"

using fw::Value;
using fw::Vec2;

namespace gametest {
namespace {

// Runs the customer's visit on a hand-built counter scene and checks the figure, signage, cover,
// mood and orders at each step. Tests of a visit start with open_counter, which builds the scene,
// connects recorders to the game's signals and looks up the character; state that should count as
// restored has to be set before that call. A test then advances time with seconds and delivers
// verdicts through judge. The recorders add up over a whole test, so a test clears one where it
// needs a fresh start.
class VisitCycleTest : public ShopTest {
 protected:
  // The counter: a cover, the customer and its signage, as the shop screen places them.
  void open_counter() {
    auto screen = std::make_unique<fw::Control>("Counter");
    auto* cover = screen->add<fw::ColorRect>("Cover");
    cover->add_tag(game::Character::kCoverTag);
    // Starts hidden, so a cover found visible after opening was raised by the arriving customer.
    cover->hide();
    screen->add_child(tree->registry().instance("game/Character"));
    screen->add_child(tree->registry().instance("game/LevelSignage"));
    screen->set_scene_root(true);
    tree->change_scene_to_node(std::move(screen), "counter");
    // The recorders are connected before the first frame runs, because that frame already emits:
    // the arrival's mood of 50 is in moods by the time open_counter returns.
    g().mood_added_value.connect([this](bool gain, int size) { moods.push_back({gain, size}); });
    pm().start_charcater_first_order.connect([this] { ++order_lines; });
    bowl().start_order_signal.connect([this] { ++orders_started; });
    bowl().reset_bowl_signal.connect([this] { bowls_at_mood.push_back(g().mood()); });
    frames(1);
    character = dynamic_cast<game::Character*>(tree->current_scene()->find("Character"));
    cover_node = dynamic_cast<fw::CanvasItem*>(tree->current_scene()->find("Cover"));
    ASSERT_NE(character, nullptr);
  }
  std::string figure_name() const {
    return character->figure() ? character->figure()->name() : std::string("none");
  }
  std::string signage_text() const { return character->signage()->label()->text(); }
  // The judge's reaction event for one order, with the mood and stage rules it applies first.
  void judge(bool satisfied) {
    // Mood, weight and stage are settled before the signal goes out, so the reaction to it finds
    // the new values and can pick the new stage's figure. An unsatisfied order skips the stage
    // check.
    gp().mood_and_weight(satisfied);
    if (satisfied) gp().check_correct_order();
    pm().character_positive_comment.emit(satisfied);
  }
  // Long enough for the walk-in to end and the order line to be asked for; the walk itself takes
  // less than 2.5 s.
  void walk_in_done() { seconds(2.5); }

  game::Character* character = nullptr;
  fw::CanvasItem* cover_node = nullptr;
  std::vector<std::pair<bool, int>> moods;
  std::vector<int> bowls_at_mood;
  int order_lines = 0;
  int orders_started = 0;
};

TEST_F(VisitCycleTest, ANewPlayThroughBringsMarumiInWithHerStoredMood) {
  open_counter();
  EXPECT_EQ(g().current_character, Value("Marumi"));
  EXPECT_EQ(g().mood(), 50);
  ASSERT_FALSE(moods.empty());
  EXPECT_EQ(moods.back(), (std::pair<bool, int>{true, 50}));
  EXPECT_TRUE(cover_node->visible());
  EXPECT_TRUE(character->character_walking);
  EXPECT_EQ(figure_name(), "marumi_idle_slim");
  EXPECT_EQ(order_lines, 0);

  walk_in_done();
  EXPECT_FALSE(character->character_walking);
  EXPECT_EQ(order_lines, 1);
  EXPECT_EQ(orders_started, 0);  // the order waits for the end of the order line
}

TEST_F(VisitCycleTest, ASatisfiedOrderGrowsTheFigureAndAnUnsatisfiedOneLeavesItAsItIs) {
  open_counter();
  walk_in_done();
  cover_node->show();
  judge(true);
  EXPECT_EQ(figure_name(), "marumi_eating_slim");
  game::CustomerFigure* fig = dynamic_cast<game::CustomerFigure*>(character->figure());
  ASSERT_NE(fig, nullptr);
  // One satisfied order adds 0.01 to the scale and -5 to both coordinates. The same numbers must
  // land in character_weight, from which a restored customer's figure takes its growth.
  EXPECT_EQ(fig->scale(), (Vec2{1.01, 1.01}));
  EXPECT_EQ(fig->position(), (Vec2{-5, -5}));
  EXPECT_EQ(g().character_weight["scale"], Value(Vec2{1.01, 1.01}));
  EXPECT_EQ(g().character_weight["position"], Value(Vec2{-5, -5}));
  EXPECT_EQ(character->figure_player()->current_animation(), "eating");
  EXPECT_FALSE(cover_node->visible());

  seconds(3);
  judge(false);
  EXPECT_EQ(character->figure(), fig);  // the same stage keeps its figure
  EXPECT_EQ(fig->scale(), (Vec2{1.01, 1.01}));
  EXPECT_EQ(fig->position(), (Vec2{-5, -5}));
  EXPECT_EQ(character->figure_player()->current_animation(), "angry");
}

TEST_F(VisitCycleTest, GrowthCarriesIntoTheNextStageFigure) {
  open_counter();
  walk_in_done();
  // A stage takes 13 satisfied orders, so 12 are the most that still leave her at stage 0.
  for (int i = 0; i < 12; ++i) judge(true);
  EXPECT_EQ(figure_name(), "marumi_eating_slim");
  judge(true);  // the 13th: stage 1
  EXPECT_EQ(g().current_body_type, "_body_type_1");
  EXPECT_EQ(figure_name(), "marumi_eating_curvy");
  auto* fig = character->figure();
  // The thirteenth order counts as well: 1 + 13 * 0.01 = 1.13 and 13 * -5 = -65. The tolerance
  // absorbs the rounding that builds up when 0.01 is added repeatedly.
  EXPECT_NEAR(fig->scale().x, 1.13, 1e-9);
  EXPECT_NEAR(fig->position().x, -65, 1e-9);
}

TEST_F(VisitCycleTest, LeavingForMoodZeroShowsUnsatisfiedAndBringsTsubaneWithAFreshBowl) {
  open_counter();
  walk_in_done();
  judge(true);  // a satisfied order before does not change the verdict
  // A loss of 5 from 3 stops at 0 instead of going to -2, and reaching 0 is what ends the visit.
  g().set_mood(3);
  next_pick_is(1, 3);  // a loss of 5
  bowls_at_mood.clear();
  judge(false);
  EXPECT_EQ(g().mood(), 0);
  // No time has passed since the verdict: the signage is already up while the delay before the
  // walk-out is still running.
  EXPECT_TRUE(character->leave_delay()->time_left() > 0);
  EXPECT_EQ(signage_text(), "Customer Unsatisfied");

  seconds(1.7 + 2.3);  // the delay and the walk-out
  EXPECT_EQ(g().current_character, Value("Tsubane"));
  EXPECT_EQ(g().mood(), 50);
  EXPECT_EQ(moods.back(), (std::pair<bool, int>{true, 50}));
  EXPECT_EQ(g().current_body_type, "_body_type_0");
  EXPECT_EQ(g().correct_orders, 0);
  EXPECT_EQ(g().character_weight,
            (Value::Table{{"pounds", 120}, {"scale", Vec2{0, 0}}, {"position", Vec2{0, 0}}}));
  EXPECT_EQ(figure_name(), "tsubane_idle_slim");
  // The next customer gets a fresh serving bowl, asked for once her mood is current.
  EXPECT_EQ(bowls_at_mood, (std::vector<int>{50}));
  EXPECT_TRUE(cover_node->visible());
  walk_in_done();
  EXPECT_EQ(order_lines, 2);
}

TEST_F(VisitCycleTest, TheLastStageEndsAVisitSatisfiedAndTheLastCustomerAsksForTheEnding) {
  open_counter();
  walk_in_done();
  // Count and stage are set together so that they agree: the last stage begins at 5 * 13 = 65
  // orders, and 64 at stage 4 is one short.
  g().correct_orders = 64;
  g().current_body_type = "_body_type_4";
  judge(true);  // the 65th
  EXPECT_EQ(figure_name(), "marumi_monstrosity");
  EXPECT_EQ(signage_text(), "Customer Satisfied");
  EXPECT_TRUE(cover_node->visible());
  EXPECT_EQ(g().character_weight["scale"], Value(Vec2{0, 0}));  // growth cleared at once

  seconds(1.7 + 2.3 + 2.5);
  EXPECT_EQ(g().current_character, Value("Tsubane"));
  EXPECT_EQ(order_lines, 2);

  g().correct_orders = 64;
  g().current_body_type = "_body_type_4";
  judge(true);
  EXPECT_EQ(g().next_scene, Value(game::Globals::path_ending));
  EXPECT_TRUE(character->leave_delay()->is_stopped());  // no signage, no walk-out
}

TEST_F(VisitCycleTest, ARestoredGameArrivesAtItsStageWithItsGrowthAndOrdersAtOnce) {
  g().game_mode("hard");
  g().current_character = "Tsubane";
  g().current_body_type = "_body_type_3";
  // The numbers fit together as play would leave them: 40 orders lie in stage 3, which spans 39 to
  // 51, and give a scale of 1 + 40 * 0.01 = 1.4 and a position of 40 * -5 = -200.
  g().correct_orders = 40;
  g().characters["Tsubane"]["mood"] = 40;
  g().set_mood(40);
  g().character_weight["scale"] = Vec2{1.4, 1.4};
  g().character_weight["position"] = Vec2{-200, -200};
  open_counter();
  EXPECT_EQ(character->current_character_index, 1);
  EXPECT_EQ(figure_name(), "tsubane_eating_obese");
  EXPECT_EQ(character->figure()->scale(), (Vec2{1.4, 1.4}));
  EXPECT_EQ(character->figure()->position(), (Vec2{-200, -200}));
  EXPECT_EQ(g().order_time_out["current"], Value(23));
  EXPECT_TRUE(character->previous_body_type.is_null());
  // Unlike a new arrival, a restored customer leaves the cover hidden, and her order starts within
  // a second without an order line.
  EXPECT_FALSE(cover_node->visible());

  seconds(1);
  EXPECT_EQ(orders_started, 1);
  EXPECT_EQ(order_lines, 0);
  judge(true);
  EXPECT_EQ(figure_name(), "tsubane_eating_obese");
  EXPECT_NEAR(character->figure()->scale().x, 1.41, 1e-9);
}

// Getting the shop ready ahead: the copy built for it holds the figure the customer will
// arrive with, as the visit would pick it, and the play-through is left as it was.
TEST_F(VisitCycleTest, TheShopGotReadyAheadHoldsTheFigureSheWillArriveWith) {
  g().mood_added_value.connect([this](bool gain, int size) { moods.push_back({gain, size}); });
  struct Case {
    const char* what;
    Value customer;
    const char* stage;
    const char* figure;
  };
  for (const Case& c : {Case{"a new play-through", Value(), "_body_type_0", "marumi_idle_slim"},
                        Case{"a restored game", Value("Tsubane"), "_body_type_3", "tsubane_eating_obese"},
                        Case{"a save naming an unknown customer", Value("Nobody"), "_body_type_0", "none"}}) {
    g().current_character = c.customer;
    g().current_body_type = c.stage;
    // 30 differs from the 50 an arrival would set, so a visit started by mistake would show in the
    // mood.
    g().set_mood(30);
    moods.clear();
    // Stays as it is if the handler never runs, which keeps that failure apart from a copy with an
    // empty holder, reported as "none".
    std::string held = "no copy";
    tree->prepare_handler = [&](fw::Node& screen) {
      auto* copy = dynamic_cast<game::Character*>(&screen);
      ASSERT_NE(copy, nullptr);
      EXPECT_FALSE(copy->is_inside_tree());
      fw::Node* holder = copy->find("Walker/Figure");
      ASSERT_NE(holder, nullptr);
      held = holder->child_count() ? holder->child(0)->name() : "none";
    };
    tree->prepare_scene(game::Character::kId);
    EXPECT_EQ(held, c.figure) << c.what;
    EXPECT_EQ(g().current_character, c.customer) << c.what;
    EXPECT_EQ(g().mood(), 30) << c.what;
    EXPECT_TRUE(moods.empty()) << c.what;
  }
  // The handler holds a reference to held, which lives for one pass of the loop, so it must not
  // stay on the tree.
  tree->prepare_handler = nullptr;
}

TEST_F(VisitCycleTest, ASaveNamingAnUnknownCustomerIsLoggedAndTheRosterStartsOver) {
  g().current_character = "Nobody";
  fw::log::Capture log;
  open_counter();
  EXPECT_TRUE(log.contains("the save charcater doesn't exist"));
  EXPECT_EQ(figure_name(), "none");
  // After the failed arrival the first customer of the roster comes in within a second, and only
  // her walk-in leads to an order line.
  seconds(1);
  EXPECT_EQ(g().current_character, Value("Marumi"));
  EXPECT_EQ(figure_name(), "marumi_idle_slim");
  walk_in_done();
  EXPECT_EQ(order_lines, 1);
}

TEST_F(VisitCycleTest, TheSignageSwingsInThenAwayByItself) {
  open_counter();
  game::LevelSignage* sign = character->signage();
  sign->show_signage(false);
  EXPECT_EQ(signage_text(), "Customer Unsatisfied");
  // After 1.8 s the swing in is over and the same animation runs backwards; after 3.6 s it has
  // stopped at position 0 without another call.
  seconds(1.8);
  EXPECT_TRUE(sign->anim()->is_playing());
  EXPECT_TRUE(sign->anim()->playing_backwards());
  seconds(1.8);
  EXPECT_FALSE(sign->anim()->is_playing());
  EXPECT_DOUBLE_EQ(sign->anim()->current_position(), 0.0);
}

TEST_F(VisitCycleTest, EveryFigureSceneHasItsReactions) {
  const std::vector<std::string> ids = {
      "animation/_wip/marumi_idle_slim",
      "animation/_wip/marumi_eating_slim",
      "animation/_wip/marumi_eating_curvy",
      "animation/_wip/marumi_eating_fat",
      "animation/_wip/marumi_eating_obese",
      "animation/_wip/marumi_monstrosity",
      "assets/tsubane_animation/idle_animation/tsubane_idle_slim",
      "assets/tsubane_animation/eating_animation/tsubane_eating_slim",
      "assets/tsubane_animation/eating_animation/tsubane_eating_curvy",
      "assets/tsubane_animation/eating_animation/tsubane_eating_fat",
      "assets/tsubane_animation/eating_animation/tsubane_eating_obese",
      "assets/tsubane_animation/eating_animation/tsubane_eating_montrosity"};
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    auto fig = tree->registry().instance(id);
    ASSERT_NE(fig, nullptr);
    auto* anim = fig->find_as<fw::AnimationPlayer>("AnimationPlayer");
    ASSERT_NE(anim, nullptr);
    for (const char* name : {"idle", "eating", "angry"}) EXPECT_TRUE(anim->has_animation(name)) << name;
  }
}

}  // namespace
}  // namespace gametest
