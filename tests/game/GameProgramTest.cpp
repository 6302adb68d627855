/*
 * Exercises progression rules one judged order at a time: what a satisfied order unlocks, when the
 * body stage moves on, how long a customer waits, how mood changes and ends a visit, and which
 * table controls are enabled. Tests set fields on the shared services directly, call a single rule
 * or run a frame, then read the same services back. Unlocks count satisfied orders across
 * customers, while the body stage follows the current customer's own count, so the two can drift
 * apart. Control availability is recomputed by frames, so a flag set in a test shows its effect
 * after tree->frame.
 */
#include <map>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "framework/core/Log.h"
#include "game/TableControl.h"

using fw::Value;

namespace gametest {
namespace {

using ProgressionTest = ServicesTest;

// Copies the keys out, so a list taken before an order stays as it was when the order appends to
// the live one.
std::vector<std::string> unlocked(const game::IngredientsManager& im) {
  std::vector<std::string> keys;
  for (const Value& k : im.unclock_foods_menu.as_list()) keys.push_back(k.as_text());
  return keys;
}

TEST_F(ProgressionTest, FreshPlayThroughUnlocksAndGrowsByTheTable) {
  struct Row {
    // An empty string means no change in that column, which makes a default Row an order that
    // changes nothing.
    std::string topping, soup, stage;
    // The order tries to add a key that is already there: the log gets the message and the list
    // does not grow. The stage is independent of this, as order 52 shows.
    bool error = false;
  };
  // Satisfied order -> what it changes; every other order changes nothing.
  const std::map<int, Row> expected = {
      {2, {"Foods_2", "", ""}},
      {4, {"Foods_3", "Sauce_unsweetened_soy_milk", ""}},
      {6, {"Foods_4", "", ""}},
      {8, {"Foods_5", "Condiment_1", ""}},
      {10, {"Foods_6", "", ""}},
      {12, {"Foods_7", "Sauce_pork_stock", ""}},
      {13, {"", "", "_body_type_1"}},
      {14, {"Foods_8", "", ""}},
      {16, {"Foods_9", "Sauce_chicken_broth", ""}},
      {18, {"Foods_10", "", ""}},
      {20, {"Foods_11", "Sauce_soy_sauce", ""}},
      {22, {"Foods_12", "", ""}},
      {24, {"Foods_13", "Sauce_unseasoned_rice_vinegar", ""}},
      {26, {"Foods_14", "", "_body_type_2"}},
      {28, {"", "Condiment_2", ""}},
      {32, {"", "Sauce_mirin", ""}},
      {36, {"", "Sauce_dashi_soup", ""}},
      {39, {"", "", "_body_type_3"}},
      {40, {"", "Sauce_miso_soup", ""}},
      {44, {"", "Condiment_3", ""}},
      {48, {"", "", "", true}},
      {52, {"", "", "_body_type_4", true}},
      {56, {"", "", "", true}},
      {60, {"", "", "", true}},
      {64, {"", "", "", true}},
      {65, {"", "", "_body_type_5"}},
  };
  // The stage moves on just for a current customer. Without this line the stage rows at 13, 26,
  // 39, 52 and 65 would fail.
  g().current_character = "Marumi";
  for (int n = 1; n <= 65; ++n) {
    SCOPED_TRACE(n);
    const std::vector<std::string> before = unlocked(im());
    const std::string stage_before = g().current_body_type;
    // A new capture for each order, so that the message logged at 48 does not count against order
    // 49.
    fw::log::Capture log;
    gp().check_correct_order();

    const std::vector<std::string> after = unlocked(im());
    // Unlocks are appended, so whatever lies past the old size is new: after order 2 the list has
    // gone from 11 keys to 12 and the slice holds Foods_2. The list must not shrink, or the slice
    // would start beyond its end.
    const std::vector<std::string> added(after.begin() + static_cast<long>(before.size()), after.end());
    const auto it = expected.find(n);
    const Row row = it == expected.end() ? Row{} : it->second;
    std::vector<std::string> want;
    // The topping goes first because the comparison respects order: order 4 has to append Foods_3
    // and then the soup.
    if (!row.topping.empty()) want.push_back(row.topping);
    if (!row.soup.empty()) want.push_back(row.soup);
    EXPECT_EQ(added, want);
    EXPECT_EQ(g().current_body_type, row.stage.empty() ? stage_before : row.stage);
    EXPECT_EQ(log.contains("the_items_you_like_to_add_is_already_present"), row.error);
  }
  EXPECT_EQ(g().correct_orders, 65);
  // 11 starting keys, 13 toppings (Foods_2 to Foods_14) and 11 soups and condiments, which makes
  // 35, the size of the whole catalogue.
  EXPECT_EQ(im().unclock_foods_menu.size(), 11u + 13u + 11u);
}

TEST_F(ProgressionTest, BodyStageNeedsACurrentCustomer) {
  // One short of the 13th satisfied order, where the stage first moves. The same call is made
  // twice, and the customer is what the test changes between them.
  g().correct_orders = 12;
  gp().check_correct_order();
  EXPECT_EQ(g().current_body_type, "_body_type_0");
  g().current_character = "Marumi";
  gp().check_correct_order();
  EXPECT_EQ(g().current_body_type, "_body_type_1");
}

TEST_F(ProgressionTest, SecondCustomerContinuesTheUnlockCounters) {
  g().current_character = "Marumi";
  for (int i = 0; i < 3; ++i) gp().check_correct_order();
  // The visit cycle resets the per-customer values when Marumi leaves.
  g().current_character = "Tsubane";
  // These two values belong to the customer. The unlock counters in gp() keep their three orders,
  // so the next one counts as the fourth.
  g().correct_orders = 0;
  g().current_body_type = "_body_type_0";
  gp().check_correct_order();
  EXPECT_EQ(g().correct_orders, 1);
  const std::vector<std::string> keys = unlocked(im());
  // Foods_2 came with Marumi's second order. The other two belong to the fourth order overall,
  // although correct_orders is just 1 here.
  EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
            (std::vector<std::string>{"Foods_2", "Foods_3", "Sauce_unsweetened_soy_milk"}));
}

TEST_F(ProgressionTest, PatienceTimeFollowsTheBodyStage) {
  struct Case {
    Value difficulty;
    const char* stage;
    Value seconds;
  };
  // Stages 0 and 1 give the full time, stage 2 gives two thirds and the later stages half, rounded
  // to whole seconds: hard has 45, then 30, then 22.5 taken up to 23.
  const Case cases[] = {
      {"easy", "_body_type_0", 90},    {"easy", "_body_type_1", 90},   {"easy", "_body_type_2", 60.0},
      {"easy", "_body_type_3", 45},    {"normal", "_body_type_0", 60}, {"normal", "_body_type_2", 40.0},
      {"normal", "_body_type_4", 30},  {"hard", "_body_type_1", 45},   {"hard", "_body_type_2", 30.0},
      {"hard", "_body_type_3", 23},    {"hard", "_body_type_5", 23},   {Value(), "_body_type_0", 30},
      {Value(), "_body_type_2", 20.0}, {Value(), "_body_type_3", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.difficulty.debug_string() + " " + c.stage);
    // game_mode ignores a null difficulty, so without this reset to 30 seconds the null rows would
    // inherit the 45 of the hard row before them.
    g().set_up_game_mode(30, 0);
    g().game_mode(c.difficulty);
    g().current_body_type = c.stage;
    gp().order_timed_out();
    EXPECT_EQ(g().order_time_out["current"], c.seconds);
  }
}

TEST_F(ProgressionTest, MoodAfterAnOrderAndTheLeaveAtZero) {
  struct Case {
    int mood;
    bool satisfied;
    uint32_t pick;  // index into the additions [2, 3, 4] or the deductions [3, 5, 8]
    bool gain;
    int size;
    int after;
    bool leaves;
  };
  // The size is the full change even when the mood is limited: 98 plus 4 makes 102, reported as 4
  // and held to 100. Landing exactly on 0 is enough to leave (8 less 8), while 8 less 5 stays at
  // 3.
  const Case cases[] = {
      {98, true, 2, true, 4, 100, false}, {3, false, 1, false, 5, 0, true},  {8, false, 2, false, 8, 0, true},
      {8, false, 1, false, 5, 3, false},  {50, true, 0, true, 2, 52, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mood " << c.mood << " pick " << c.pick);
    g().reset();
    g().current_character = "Tsubane";
    g().set_mood(c.mood);
    auto* order_bowl = tree->root()->add<fw::Node>("OrderBowlPattern");
    order_bowl->add_tag("bowl_order");
    pick("Noodle_1", "noodle");
    std::vector<std::pair<bool, int>> moods;
    int leaves = 0;
    // Connected after set_mood, which raises the same signal, so the single event expected below
    // is the order's own.
    auto c1 = g().mood_added_value.connect([&](bool gain, int size) { moods.emplace_back(gain, size); });
    auto c2 = gp().character_leave.connect([&] {
      ++leaves;
      // The order is cancelled before the leave is announced.
      EXPECT_TRUE(bowl().bowl_item.empty());
      EXPECT_TRUE(order_bowl->is_queued_for_deletion());
    });

    // Fixes the next draw among three choices, so it has to stand right before the call that
    // draws.
    next_pick_is(c.pick, 3);
    gp().mood_and_weight(c.satisfied);
    // Both lambdas hold references to locals of this pass and must be gone before the pass ends.
    c1.disconnect();
    c2.disconnect();

    EXPECT_EQ(moods, (std::vector<std::pair<bool, int>>{{c.gain, c.size}}));
    EXPECT_EQ(g().mood(), c.after);
    EXPECT_EQ(g().characters["Tsubane"]["mood"], Value(c.after));
    // The change goes to the current customer's stored mood; the other customer keeps the starting
    // 50.
    EXPECT_EQ(g().characters["Marumi"]["mood"], Value(50));
    EXPECT_EQ(leaves, c.leaves ? 1 : 0);
    EXPECT_EQ(order_bowl->is_queued_for_deletion(), c.leaves);
    tree->frame(1.0 / 60);
    // Without a leave nothing else removes the bowl, and the next case would start with a second
    // node tagged bowl_order under the root.
    if (!c.leaves) order_bowl->queue_free();
    tree->frame(1.0 / 60);
  }
}

TEST_F(ProgressionTest, DisplayNotifRaisesOnlyTheCondimentNotice) {
  game::harness::SignalRecorder notices(gp().display_condiment_notif);
  // noodle_notif is a real key of notif_cond, yet it raises nothing here, the same as an empty
  // name.
  gp().display_notif("noodle_notif");
  gp().display_notif("");
  EXPECT_EQ(notices.count(), 0u);
  gp().display_notif("condiment_notif");
  EXPECT_EQ(notices.count(), 1u);
}

// A table control as the availability rule sees it.
class FakeControl : public fw::Node, public game::TableControl {
 public:
  // The node's name is the ingredient key, which is all the test gives the rule to tell one
  // control from another.
  explicit FakeControl(std::string key) : fw::Node(std::move(key)) {}
  void set_disabled(bool d) override { disabled = d; }
  void open_cover() override { ++cover_requests; }
  bool disabled = false;
  // A count rather than a flag; the checks ask just for more than zero, so repeated requests over
  // several frames do no harm.
  int cover_requests = 0;
};

TEST_F(ProgressionTest, AvailabilityRuleEnablesWhatTheBowlAllows) {
  auto* screen = tree->root()->add<fw::Node>("Map");
  std::map<std::string, FakeControl*> c;
  for (const char* key :
       {"Foods_1", "Foods_2", "Condiment_1", "Sauce_dashi_stock", "Sauce_mirin", "Noodle_1"}) {
    c[key] = screen->add<FakeControl>(key);
    gp().register_button(c[key]);
  }
  // Gives an unlocked condiment to set beside the locked Foods_2 and Sauce_mirin.
  im().unclock_foods_menu.as_list().push_back("Condiment_1");
  tree->frame(1.0 / 60);

  struct Expect {
    const char* key;
    bool disabled;
    bool uncovered;
  };
  // Before anything is in the bowl, unlocked soups and noodles are enabled, unlocked toppings and
  // condiments are uncovered but still disabled, and locked items stay both disabled and covered.
  const Expect before_bowl[] = {{"Foods_1", true, true},      {"Foods_2", true, false},
                                {"Condiment_1", true, true},  {"Sauce_dashi_stock", false, true},
                                {"Sauce_mirin", true, false}, {"Noodle_1", false, false}};
  for (const Expect& e : before_bowl) {
    EXPECT_EQ(c[e.key]->disabled, e.disabled) << e.key;
    EXPECT_EQ(c[e.key]->cover_requests > 0, e.uncovered) << e.key;
  }

  // Both flags are set by hand, with no real noodle or soup in the bowl, to show that the rule
  // reads the flags. Locked Foods_2 must stay disabled even then.
  gp().noodle_exist = gp().sauce_exist = true;
  tree->frame(1.0 / 60);
  EXPECT_FALSE(c["Foods_1"]->disabled);
  EXPECT_FALSE(c["Condiment_1"]->disabled);
  EXPECT_TRUE(c["Foods_2"]->disabled);

  // Controls that left with their screen are skipped from then on.
  screen->queue_free();
  // The tree owns the controls, so the pointers in c must not be read from here on.
  tree->frame(1.0 / 60);
  tree->frame(1.0 / 60);
  EXPECT_TRUE(gp().texture_button_node.empty());
}

}  // namespace
}  // namespace gametest
