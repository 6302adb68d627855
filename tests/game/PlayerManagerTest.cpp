/*
 * Tests how an order is judged, from comparing the bowl with the order to the rating, the mood
 * change, the reaction and the save. check_bowl fills result and mistakes,
 * display_accuracy_per_order and ramen_order_func read result, and check_the_order runs the whole
 * chain. new_order has to come between orders because judging uses up the order's items. The
 * fixture writes the signals of three services into one list, which lets a test check their order
 * across services.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ServicesFixture.h"

using fw::Value;

namespace gametest {
namespace {

using Soups = std::vector<std::pair<std::string, int>>;
using Items = std::vector<std::string>;

// Collects signals from pm(), g() and gp() as text in one list, in the order they are raised.
class JudgeTest : public ServicesTest {
 protected:
  void SetUp() override {
    // Must run first, because the services connected below come from the base fixture.
    ServicesTest::SetUp();
    pm().order_accuracy.connect(
        [this](const std::string& text) { events.push_back("order_accuracy " + text); });
    pm().character_positive_comment.connect([this](bool ok) {
      events.push_back(std::string("character_positive_comment ") + (ok ? "true" : "false"));
    });
    g().mood_added_value.connect([this](bool gain, int size) {
      events.push_back(std::string("mood_added_value ") + (gain ? "true " : "false ") + std::to_string(size));
    });
    gp().character_leave.connect([this] { events.push_back("character_leave"); });
  }

  // Sets the name and, through game_mode, the number of mistakes an order may have and still
  // satisfy: 2 on easy, 1 on normal, 0 on hard.
  void play(const char* difficulty) {
    g().difficulty = difficulty;
    g().game_mode(difficulty);
  }

  std::vector<std::string> events;
};

TEST_F(JudgeTest, ComparesSoupsWithinTwentyUnitsAndItemsBySortedPosition) {
  struct Case {
    const char* what;
    Items order_items;
    Soups order_soups;
    Items bowl_items;
    Soups bowl_soups;
    // Soups come first, one entry for each soup ordered or poured, then one entry for each item
    // ordered. The basic order with two soups therefore gives five.
    std::vector<bool> result;
    // Ordered items that found no match. This can differ from what the player did wrong: with the
    // extra condiment, Noodle_1 is left here although it was served, and the mistake names the
    // chili spice alone.
    Items left_in_order;
    // What the ticket tells the player under the rating.
    Items mistakes;
  };
  const Items basic{"Noodle_1", "Drink_1", "Foods_1"};
  const Soups recipe{{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}};
  // Served items are sorted and looked up one by one in what remains of the order, for as many
  // positions as were ordered. With three ordered and Condiment_1, Drink_1, Foods_1, Noodle_1
  // served, the condiment fails, the next two match and the noodle in fourth place is not reached.
  // For soups a difference of 20 still passes and 21 fails, but a soup that was not ordered fails
  // even at 3.
  const Case cases[] = {
      {"exact order, soups close",
       basic,
       recipe,
       basic,
       {{"Sauce_dashi_stock", 50}, {"Sauce_chicken_stock", 49}},
       {true, true, true, true, true},
       {},
       {}},
      {"soup 20 under", {}, {{"Sauce_chicken_stock", 45}}, {}, {{"Sauce_chicken_stock", 25}}, {true}, {}, {}},
      {"soup 21 under",
       {},
       {{"Sauce_chicken_stock", 45}},
       {},
       {{"Sauce_chicken_stock", 24}},
       {false},
       {},
       {"Chicken stock: 21 too little"}},
      {"soup 20 over", {}, {{"Sauce_chicken_stock", 45}}, {}, {{"Sauce_chicken_stock", 65}}, {true}, {}, {}},
      {"soup 21 over",
       {},
       {{"Sauce_chicken_stock", 45}},
       {},
       {{"Sauce_chicken_stock", 66}},
       {false},
       {},
       {"Chicken stock: 21 too much"}},
      {"soup not ordered", {}, {}, {}, {{"Sauce_dashi_stock", 3}}, {false}, {}, {"Dashi stock not ordered"}},
      {"soup not poured, nothing served",
       {},
       {{"Sauce_dashi_stock", 30}},
       {},
       {},
       {false},
       {},
       {"The bowl was empty"}},
      {"soup not poured beside the right noodle",
       {"Noodle_1"},
       {{"Sauce_dashi_stock", 30}},
       {"Noodle_1"},
       {},
       {false, true},
       {},
       {"Dashi stock missing"}},
      {"extra condiment sorts first and pushes the noodle out of reach",
       {"Drink_1", "Foods_1", "Noodle_1"},
       {},
       {"Condiment_1", "Drink_1", "Foods_1", "Noodle_1"},
       {},
       {false, true, true},
       {"Noodle_1"},
       {"Chili spice not ordered"}},
      {"missing topping costs the last position",
       {"Drink_1", "Foods_1", "Foods_2", "Noodle_1"},
       {},
       {"Drink_1", "Foods_1", "Noodle_1"},
       {},
       {true, true, true, false},
       {"Foods_2"},
       {"Chashu pork missing"}},
      {"topping ordered twice, served once",
       {"Foods_1", "Drink_1", "Foods_1", "Noodle_1"},
       {},
       {"Noodle_1", "Foods_1", "Drink_1"},
       {},
       {true, true, true, false},
       {"Foods_1"},
       {"Carrots: 1 of 2 missing"}},
      {"topping ordered once, served twice",
       basic,
       {},
       {"Foods_1", "Foods_1", "Drink_1", "Noodle_1"},
       {},
       {true, true, false},
       {"Noodle_1"},
       {"Carrots: 1 too many"}},
      {"wrong noodle",
       {"Noodle_1", "Drink_1"},
       {},
       {"Drink_1", "Noodle_2"},
       {},
       {true, false},
       {"Noodle_1"},
       {"Wrong noodles: medium"}},
      {"soups off both ways, a topping missing and the wrong drink, told soups first",
       {"Noodle_1", "Drink_4", "Foods_9"},
       recipe,
       {"Noodle_1", "Drink_1"},
       {{"Sauce_dashi_stock", 30}, {"Sauce_chicken_stock", 70}},
       {false, false, false, true, false},
       {"Drink_4", "Foods_9"},
       {"Dashi stock: 25 too little", "Chicken stock: 25 too much", "Corn missing", "Wrong drink: beer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // check_bowl takes matched items out of the order and sorts the bowl, so each case needs both
    // a fresh record and an empty bowl.
    pm().new_order();
    bowl().reset();
    order(c.order_items, c.order_soups);
    serve(c.bowl_items, c.bowl_soups);
    pm().check_bowl();
    EXPECT_EQ(pm().result, c.result);
    EXPECT_EQ(pm().customer_order_item, c.left_in_order);
    EXPECT_EQ(pm().mistakes, c.mistakes);
    // The bowl itself is left sorted, not a copy of it.
    EXPECT_TRUE(std::is_sorted(bowl().bowl_item.begin(), bowl().bowl_item.end()));
  }
}

TEST_F(JudgeTest, RatingTextFollowsTheDifficultysWords) {
  struct Case {
    const char* difficulty;
    std::vector<bool> result;
    const char* text;
    bool satisfied;
  };
  // 4 right of 5 is 80% with one mistake: enough for easy and normal, too many for hard.
  const std::vector<bool> one_of_five{true, true, false, true, true};
  // 4 right of 6 is 66.7%, shown as 67%, with two mistakes: enough for easy, too many for normal.
  const std::vector<bool> two_of_six{true, false, true, true, false, true};
  const std::vector<bool> none(5, false);
  // The word depends on the difficulty as well as the percentage, so 80% is Awesome on normal but
  // Bad on hard, and 0% is Bad on easy but Terrible on the others.
  const Case cases[] = {
      {"hard", one_of_five, "80% Bad", false},      {"easy", one_of_five, "80% Awesome", true},
      {"normal", one_of_five, "80% Awesome", true}, {"easy", two_of_six, "67% Good", true},
      {"normal", two_of_six, "67% Awful", false},   {"easy", none, "0% Bad", false},
      {"normal", none, "0% Terrible", false},       {"hard", none, "0% Terrible", false},
      {"hard", {true, true}, "100% Perfect", true}, {"easy", {true, false, false, false}, "25% Bad", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.difficulty) + " " + c.text);
    play(c.difficulty);
    // Set by hand, without judging a bowl, so the text and the verdict depend on this list and the
    // difficulty alone.
    pm().result = c.result;
    EXPECT_EQ(pm().display_accuracy_per_order(), c.text);
    EXPECT_EQ(pm().ramen_order_func(), c.satisfied);
  }
}

TEST_F(JudgeTest, TimerOnAnEmptyBowlFindsEverythingWrong) {
  play("easy");
  order({"Noodle_1", "Drink_1", "Foods_1"}, {{"Sauce_dashi_stock", 60}, {"Sauce_chicken_stock", 40}});
  pm().check_the_order();
  // Two soups and three items, all wrong.
  EXPECT_EQ(pm().result, std::vector<bool>(5, false));
  // One message takes the place of five separate ones when nothing was served.
  EXPECT_EQ(pm().mistakes, Items{"The bowl was empty"});
  EXPECT_EQ(events.front(), "order_accuracy 0% Bad");
  EXPECT_EQ(events.back(), "character_positive_comment false");
}

TEST_F(JudgeTest, OverallAccuracyIsAWholePercentageRoundedAwayFromZero) {
  struct Case {
    std::vector<bool> list;
    Value accuracy;
  };
  // An empty list gives 0 instead of dividing by zero. One right of eight is 12.5, which becomes
  // 13; rounding halves to the even number would give 12.
  const Case cases[] = {
      {{}, Value(0)},
      {{true, false, true}, Value(67.0)},
      {{true, false, false, false, false, false, false, false}, Value(13.0)},  // 12.5
      {{true, false}, Value(50.0)},
      {{true, true}, Value(100.0)},
      {{false}, Value(0.0)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(game::PlayerManager::check_order_accuracy(c.list), c.accuracy) << c.list.size();
}

TEST_F(JudgeTest, SatisfiedOrderRunsProgressionThenTheReactionThenSaves) {
  play("normal");
  g().current_character = "Marumi";
  g().set_mood(50);
  // set_mood(50) has already raised mood_added_value, and that event must not count.
  events.clear();
  order({"Noodle_1", "Drink_1", "Foods_1"}, {{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}});
  // Served in another order than asked for, and with soups off by 5 and 4, yet still a perfect
  // bowl.
  serve({"Foods_1", "Noodle_1", "Drink_1"}, {{"Sauce_dashi_stock", 50}, {"Sauce_chicken_stock", 49}});
  const std::string slot = sv().get_save_path("noodle1");
  // Starts as true, so the check below also fails if the reaction is never raised.
  bool saved_before_reaction = true;
  // Looks for the slot file at the moment of the reaction. Finding none shows that the save is
  // written later, when mood, weight and accuracy are final.
  pm().character_positive_comment.connect(
      [&](bool) { saved_before_reaction = game::Save::path_exists(slot); });

  next_pick_is(1, 3);  // a mood gain of 3
  pm().check_the_order();

  EXPECT_EQ(events, (std::vector<std::string>{"order_accuracy 100% Perfect", "mood_added_value true 3",
                                              "character_positive_comment true"}));
  EXPECT_FALSE(saved_before_reaction);
  EXPECT_EQ(g().mood(), 53);
  EXPECT_EQ(g().characters["Marumi"]["mood"], Value(53));
  EXPECT_EQ(g().correct_orders, 1);
  EXPECT_EQ(pm().orders_result, std::vector<bool>{true});
  EXPECT_EQ(g().order_accuracy, Value(100.0));
  const int64_t pounds = g().character_weight["pounds"].as_int();
  // The starting 120 pounds plus a gain of 5 to 9.
  EXPECT_GE(pounds, 125);
  EXPECT_LE(pounds, 129);

  std::optional<Value> record = sv().load_database("noodle1");
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["mood"], Value(53));
  EXPECT_EQ((*record)["order_accuracy"], Value(100.0));
  EXPECT_EQ((*record)["character_weight"]["pounds"], Value(pounds));
}

TEST_F(JudgeTest, WeightGainIsFiveToNinePounds) {
  play("easy");
  g().current_character = "Marumi";
  g().set_mood(50);
  // Sixty orders make it all but certain that each of the five gains turns up if they are drawn
  // evenly: the chance of missing a given one is 0.8 to the power of 60, about 1.5 in a million.
  std::set<int64_t> gains;
  for (int i = 0; i < 60; ++i) {
    const int64_t before = g().character_weight["pounds"].as_int();
    pm().new_order();
    pm().check_the_order();  // nothing ordered, nothing served: satisfied
    gains.insert(g().character_weight["pounds"].as_int() - before);
  }
  EXPECT_EQ(gains, (std::set<int64_t>{5, 6, 7, 8, 9}));
}

TEST_F(JudgeTest, LeaveForMoodZeroComesBeforeTheReaction) {
  play("hard");
  g().current_character = "Marumi";
  // A loss of 5 from 3 would give -2, so the mood is limited to 0 and the customer leaves.
  g().set_mood(3);
  auto* order_bowl = tree->root()->add<fw::Node>("OrderBowlPattern");
  order_bowl->add_tag("bowl_order");
  events.clear();
  order({"Noodle_1", "Drink_1", "Foods_1"}, {{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}});
  next_pick_is(1, 3);  // a loss of 5

  pm().check_the_order();

  // The full loss of 5 is reported although the mood had just 3 to lose. Subscribers to the
  // reaction can rely on the leave having been announced already.
  EXPECT_EQ(events, (std::vector<std::string>{"order_accuracy 0% Terrible", "mood_added_value false 5",
                                              "character_leave", "character_positive_comment false"}));
  EXPECT_EQ(g().mood(), 0);
  EXPECT_EQ(g().characters["Marumi"]["mood"], Value(0));
  EXPECT_TRUE(order_bowl->is_queued_for_deletion());
  // The order still counts towards the overall accuracy even though the customer left over it.
  EXPECT_EQ(g().order_accuracy, Value(0.0));
  EXPECT_EQ(g().correct_orders, 0);
}

TEST_F(JudgeTest, NewOrderClearsTheRecordButNotTheResults) {
  order({"Noodle_1"}, {{"Sauce_dashi_stock", 55}});
  pm().result = {true, false};
  pm().mistakes = {"Corn missing"};
  // Holds one entry per judged order of the play-through and feeds the overall accuracy. Clearing
  // it with each order would reduce that accuracy to the latest order alone.
  pm().orders_result = {true};
  pm().new_order();
  EXPECT_TRUE(pm().customer_order_item.empty());
  EXPECT_TRUE(pm().result.empty());
  EXPECT_TRUE(pm().mistakes.empty());
  // The soup table is put back to its fresh form, not emptied, so orders can go on setting amounts
  // by soup key.
  EXPECT_EQ(pm().customer_sauce_fill_dict, game::IngredientsManager::fresh_soup_table());
  EXPECT_EQ(pm().orders_result, std::vector<bool>{true});
}

}  // namespace
}  // namespace gametest
