#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "game/WalkthroughPhases.h"

using fw::Value;

namespace gametest {
namespace {

// Stands in for the walkthrough element and records the phases asked for.
class FakeWalkthrough : public fw::Node, public game::WalkthroughPhases {
 public:
  FakeWalkthrough() : fw::Node("walkthrough") {}
  void change_phase(int phase) override { phases.push_back(phase); }
  std::vector<int> phases;
};

class BowlTest : public ServicesTest {
 protected:
  // Both soup signals are recorded under their own names because they carry different things:
  // sauce_added an image path, sauce_added2 the soup's key.
  void SetUp() override {
    ServicesTest::SetUp();
    bowl().food_added.connect([this](const std::string& k) { events.push_back("food_added " + k); });
    bowl().condiment_added.connect(
        [this](const std::string& k) { events.push_back("condiment_added " + k); });
    bowl().noodle_added.connect([this](const std::string& k) { events.push_back("noodle_added " + k); });
    bowl().drink_added.connect([this](const std::string& k) { events.push_back("drink_added " + k); });
    bowl().sauce_added.connect([this](const std::string& v) { events.push_back("sauce_added " + v); });
    bowl().sauce_added2.connect([this](const std::string& k) { events.push_back("sauce_added2 " + k); });
    bowl().reset_bowl_signal.connect([this] { events.push_back("reset_bowl"); });
    bowl().reset_serving_bowl.connect([this] { events.push_back("reset_serving_bowl"); });
    bowl().start_order_signal.connect([this] { events.push_back("start_order"); });
  }

  // Puts the game in walkthrough mode with a fresh recorder. phase_3_done is cleared so that the
  // first full soup bar can still ask for its phase. The tree owns the node, so the returned
  // pointer is valid only until the node is freed.
  FakeWalkthrough* enter_walkthrough() {
    auto* w = tree->root()->add<FakeWalkthrough>();
    g().walkthrough_mode = true;
    bowl().phase_3_done = false;
    gp().walkthrough_node = w;
    return w;
  }

  fw::Node* tagged(const char* name, const char* tag) {
    auto* n = tree->root()->add<fw::Node>(name);
    n->add_tag(tag);
    return n;
  }

  // Units credited to one soup, as opposed to sauce_fill_amount, which is the level of the shared
  // bar.
  int amount(const std::string& soup) {
    return static_cast<int>(bowl().sauce_fill_dict[soup]["amount"].as_int());
  }

  std::vector<std::string> events;
};

// A key must be unlocked and its kind must be known. Foods_1 shows the second rule alone: it is
// refused as "topping" and accepted as "food".
TEST_F(BowlTest, GatePassesOnlyUnlockedKeysOfAKnownKind) {
  pick("Condiment_1", "condiments");  // not unlocked
  pour("Sauce_mirin", 5);             // not unlocked
  pick("Foods_1", "topping");         // unknown kind
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(bowl().sauce_fill_amount, 0);

  pick("Noodle_2", "noodle");
  pick("Foods_1", "food");
  pick("Drink_3", "drink");
  EXPECT_EQ(events,
            (std::vector<std::string>{"noodle_added Noodle_2", "food_added Foods_1", "drink_added Drink_3"}));
  EXPECT_EQ(bowl().bowl_item, (std::vector<std::string>{"Noodle_2", "Foods_1", "Drink_3"}));
  EXPECT_TRUE(gp().noodle_exist);
  EXPECT_EQ(bowl().noodle_in_bowl, 1);
}

TEST_F(BowlTest, CapacitiesRefuseSilently) {
  // Both condiments are unlocked first, so the second one is turned away by the full bowl and not
  // by the unlock check.
  im().unclock_foods_menu.as_list().push_back("Condiment_1");
  im().unclock_foods_menu.as_list().push_back("Condiment_2");
  for (int i = 0; i < 4; ++i) pick("Foods_1", "food");
  pick("Condiment_1", "condiments");
  pick("Condiment_2", "condiments");
  pick("Noodle_1", "noodle");
  pick("Noodle_3", "noodle");
  pick("Noodle_3", "noodle");
  pick("Drink_1", "drink");
  pick("Drink_2", "drink");

  // Three toppings and one each of condiment, noodle and drink get in. A refused item raises no
  // signal and leaves no entry, so events and bowl_item both hold six.
  EXPECT_EQ(events, (std::vector<std::string>{"food_added Foods_1", "food_added Foods_1",
                                              "food_added Foods_1", "condiment_added Condiment_1",
                                              "noodle_added Noodle_1", "drink_added Drink_1"}));
  EXPECT_EQ(bowl().food_in_bowl, 3);
  EXPECT_EQ(bowl().condiment_in_bowl, 1);
  EXPECT_EQ(bowl().noodle_in_bowl, 1);
  EXPECT_EQ(bowl().drink_in_bowl, 1);
  EXPECT_EQ(bowl().bowl_item.size(), 6u);
}

TEST_F(BowlTest, SoupBarSharesOneHundredUnitsAndCreditsNinetyNine) {
  // 30 + 69 brings the bar to 99 with every unit credited; one more is needed before the bowl
  // counts as having soup.
  pour("Sauce_dashi_stock", 30);
  pour("Sauce_chicken_stock", 69);
  EXPECT_FALSE(gp().sauce_exist);
  EXPECT_EQ(bowl().sauce_fill_amount, 99);
  pour("Sauce_chicken_stock", 1);  // the 100th frame fills the bar and credits nothing
  EXPECT_TRUE(gp().sauce_exist);
  EXPECT_EQ(bowl().sauce_fill_amount, 100);
  // Remembered so that pouring into a full bar can be shown to raise nothing further.
  const auto events_when_full = events.size();
  pour("Sauce_chicken_stock", 10);
  EXPECT_EQ(events.size(), events_when_full);
  EXPECT_EQ(bowl().sauce_fill_amount, 100);
  EXPECT_EQ(amount("Sauce_dashi_stock"), 30);
  EXPECT_EQ(amount("Sauce_chicken_stock"), 69);
  EXPECT_EQ(bowl().sauce_fill_dict.size(), 10u);
}

TEST_F(BowlTest, HoldingOneSoupRaisesBothEventsPerCreditedUnitInOrder) {
  pour("Sauce_dashi_stock", 150);
  EXPECT_EQ(amount("Sauce_dashi_stock"), 99);
  // Of the 150 poured, 99 are credited, and two events for each make 198. The loop therefore steps
  // by pairs.
  ASSERT_EQ(events.size(), 198u);
  for (std::size_t i = 0; i < events.size(); i += 2) {
    EXPECT_EQ(events[i], "sauce_added game/foods/sauce1");
    EXPECT_EQ(events[i + 1], "sauce_added2 Sauce_dashi_stock");
  }
  EXPECT_TRUE(gp().sauce_exist);
}

TEST_F(BowlTest, WalkthroughIsAskedForItsPhasesAsTheBowlFills) {
  FakeWalkthrough* w = enter_walkthrough();
  for (int i = 0; i < 4; ++i) pick("Foods_1", "food");  // the refused fourth still asks
  pick("Drink_1", "drink");
  pick("Drink_2", "drink");  // refused, still asks
  pour("Sauce_dashi_stock", 100);
  bowl().reset();
  pour("Sauce_dashi_stock", 100);  // a second full bar in the same walkthrough
  pick("Condiment_1", "food");     // locked: never reaches the bowl
  // Four toppings ask for phase 4, two drinks for phase 5, and the first full bar for phase 3. The
  // second full bar adds nothing, since the reset in between does not rearm that phase.
  EXPECT_EQ(w->phases, (std::vector<int>{4, 4, 4, 4, 5, 5, 3}));

  // Outside walkthrough mode nothing is asked; once the element is gone nothing is asked.
  g().walkthrough_mode = false;
  pick("Foods_1", "food");
  g().walkthrough_mode = true;
  w->queue_free();
  // queue_free only marks the node; the frame deletes it, after which walkthrough_node reads as
  // null without being cleared by hand.
  tree->frame(1.0 / 60);
  EXPECT_EQ(gp().walkthrough_node.get(), nullptr);
  pick("Drink_1", "drink");  // must not touch the freed element
}

// The contents are emptied in every case; mood and keep_order decide only which nodes go and which
// signals are raised. At mood 50 the serving bowl goes, and the order bowl too unless the order is
// kept. At mood 0 keep_order makes no difference.
TEST_F(BowlTest, ResetBowlReplacesTheBowlsByWhatTheOrderNeeds) {
  struct Case {
    int mood;
    bool keep_order;
    bool order_bowl_removed;
    bool serving_bowl_removed;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {50, true, false, true, {"reset_bowl"}},
      {50, false, true, true, {"reset_bowl", "reset_serving_bowl"}},
      {0, true, true, false, {}},  // the customer is leaving: cancel, keep the serving bowl
      {0, false, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mood " << c.mood << " keep " << c.keep_order);
    events.clear();
    // Starts every case from the same state; the mood has to be set afterwards.
    g().reset();
    g().set_mood(c.mood);
    fw::Node* order_bowl = tagged("OrderBowlPattern", "bowl_order");
    fw::Node* serving_bowl = tagged("ServingBowl", "serving_bowl");
    pick("Noodle_1", "noodle");
    pour("Sauce_dashi_stock", 12);
    // Drops the events raised by filling the bowl, leaving only those of the reset.
    events.clear();

    bowl().reset_bowl(c.keep_order);

    EXPECT_EQ(events, c.events);
    EXPECT_TRUE(bowl().bowl_item.empty());
    EXPECT_EQ(bowl().sauce_fill_amount, 0);
    EXPECT_EQ(bowl().noodle_in_bowl, 0);
    EXPECT_EQ(amount("Sauce_dashi_stock"), 0);
    // Both flags are read before the next frame, since that frame deletes the queued nodes and
    // leaves these pointers dangling.
    EXPECT_EQ(order_bowl->is_queued_for_deletion(), c.order_bowl_removed);
    EXPECT_EQ(serving_bowl->is_queued_for_deletion(), c.serving_bowl_removed);
    tree->frame(1.0 / 60);
    EXPECT_EQ(tree->nodes_tagged("bowl_order").size(), c.order_bowl_removed ? 0u : 1u);
    // Clears whichever bowls the case kept, so the next case finds only its own tagged nodes. The
    // frame that follows carries out the deletion.
    for (fw::Node* n : tree->nodes_tagged("bowl_order")) n->queue_free();
    for (fw::Node* n : tree->nodes_tagged("serving_bowl")) n->queue_free();
    tree->frame(1.0 / 60);
  }
}

// reset() empties the contents but leaves alone the colour, the walkthrough flag and the two flags
// saying that noodles and soup exist. Those last two are lowered only by the separate call below.
TEST_F(BowlTest, ResetKeepsColourWalkthroughFlagAndBowlFlags) {
  bowl().sauce_color = fw::Color(0.5, 0.2, 0.1);
  bowl().phase_3_done = true;
  pick("Noodle_1", "noodle");
  pour("Sauce_dashi_stock", 100);
  bowl().reset();
  EXPECT_TRUE(bowl().sauce_color.has_value());
  EXPECT_TRUE(bowl().phase_3_done);
  EXPECT_TRUE(gp().noodle_exist);
  EXPECT_TRUE(gp().sauce_exist);
  gp().turn_exist_ingredient_to_false();
  EXPECT_FALSE(gp().noodle_exist);
  EXPECT_FALSE(gp().sauce_exist);
}

TEST_F(BowlTest, StartOrderRaisesItsEvent) {
  bowl().start_order();
  EXPECT_EQ(events, (std::vector<std::string>{"start_order"}));
}

}  // namespace
}  // namespace gametest
