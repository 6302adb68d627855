// The order timer: its warnings, the pause while the table is put away, judging when the time
// runs out, and its stillness in the walkthrough.
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/Timer.h"
#include "game/Time.h"
#include "game/system/Assists.h"
#include "game/order/OrderFixture.h"

namespace gametest {
namespace {

// Runs orders on the test counter frame by frame and checks what happens as their time runs down.
// start() puts the order time into the game state, opens an order and hooks the ticket's timer
// bar; the tests then advance the clock or set the bar's value, and read the recorded warnings and
// the judge count. Since bar is null until start() has run, a test must call it before touching
// the bar.
class OrderTimerTest : public OrderTest {
 protected:
  struct Warning {
    std::string name;
    double time_left;
  };

  // Starts an order of `seconds` and records every warning animation with the time left.
  void start(double seconds) {
    g().set_mood(50);
    // Must be set before start_order(), as the new bar takes its length from here: 60 gives a
    // maximum of 60 with marks at 30 and 15.
    g().order_time_out["current"] = seconds;
    start_order();
    bar = timer_bar();
    ASSERT_NE(bar, nullptr);
    // Connected once the order is open, so animations that began earlier are not recorded.
    for (const char* player : {"Anim", "ShakeAnim"})
      bar->find_as<fw::AnimationPlayer>(player)->animation_started.connect([this](const std::string& name) {
        warnings.push_back({name, bar->timer()->time_left()});
      });
    pm().order_accuracy.connect([this](const std::string&) { ++judged; });
  }

  game::TimeOut* bar = nullptr;
  std::vector<Warning> warnings;
  int judged = 0;
};

TEST_F(OrderTimerTest, WarnsAtHalfAndAtAQuarterOnceEachThenJudges) {
  start(60);
  EXPECT_EQ(bar->max_value(), 60.0);
  EXPECT_EQ(bar->half_value, 30.0);
  EXPECT_EQ(bar->one_fourth_value, 15.0);
  EXPECT_EQ(bar->fill_color(), game::TimeOut::kGreen);

  seconds(59.5);
  ASSERT_EQ(warnings.size(), 4u);
  const std::pair<const char*, double> expected[] = {
      {"half_value", 30}, {"soft_shake (copy)", 30}, {"third_value", 15}, {"hard_shake", 15}};
  // With the lag allowed for, the half warning may start with about 29.958 to 30.008 seconds left.
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(warnings[i].name, expected[i].first);
    // The bar follows the timer a frame behind.
    EXPECT_NEAR(warnings[i].time_left, expected[i].second - kFrame, 1.5 * kFrame) << warnings[i].name;
  }
  EXPECT_TRUE(bar->played_first_animation);
  EXPECT_TRUE(bar->played_second_animation);
  EXPECT_EQ(judged, 0);

  // 59.5 seconds and 1 more pass the 60 second limit. The ticket stays but loses its bar, so the
  // bar pointer should not be used after this.
  seconds(1);
  EXPECT_EQ(judged, 1) << "running out judges the bowl as it is";
  EXPECT_EQ(warnings.size(), 4u);
  ASSERT_NE(order_bowl(), nullptr);
  EXPECT_EQ(order_bowl()->find("Card/TimeOut"), nullptr);
}

TEST_F(OrderTimerTest, ReducedMotionFlashesTheWarningsWithoutShaking) {
  game::set_assist("reduced_motion", true);
  start(60);
  seconds(59.5);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].name, "half_value");
  EXPECT_EQ(warnings[1].name, "third_value");
}

TEST_F(OrderTimerTest, AJumpPastHalfPlaysTheQuarterFirstAndTheHalfNext) {
  start(60);
  // 10 is already below both marks, 30 and 15, yet one change of value plays only one pair of
  // warnings. The change to 9.5 brings the other pair, and the one to 2 plays nothing.
  bar->set_value(10);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].name, "third_value");
  EXPECT_EQ(warnings[1].name, "hard_shake");
  EXPECT_FALSE(bar->played_second_animation);
  bar->set_value(9.5);
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_EQ(warnings[2].name, "half_value");
  EXPECT_EQ(warnings[3].name, "soft_shake (copy)");
  bar->set_value(2);
  EXPECT_EQ(warnings.size(), 4u);
}

TEST_F(OrderTimerTest, PuttingTheTableAwayPausesTheTimer) {
  start(60);
  seconds(20);
  auto* ticket = order_bowl()->find_as<fw::AnimationPlayer>("AnimationPlayer");
  const double left = bar->timer()->time_left();
  ASSERT_NEAR(left, 40, kFrame);

  g().show_player(true);
  EXPECT_TRUE(ticket->playing_backwards());
  EXPECT_EQ(ticket->current_animation(), "play");
  seconds(10);
  // Compared exactly: ten seconds of frames must not take even one frame off the paused timer.
  EXPECT_EQ(bar->timer()->time_left(), left);

  g().show_player(false);
  EXPECT_EQ(ticket->current_animation(), "play");
  EXPECT_FALSE(ticket->playing_backwards());
  seconds(1);
  EXPECT_NEAR(bar->timer()->time_left(), left - 1, kFrame);
}

TEST_F(OrderTimerTest, InTheWalkthroughNothingCountsDown) {
  g().walkthrough_mode = true;
  g().time = fw::Value::List{12, 3};
  // Rebuilds the counter with the mode and the saved time already in place. The list holds seconds
  // before minutes, so {12, 3} reads 03:12.
  ASSERT_TRUE(tree->set_current_scene("test/Counter"));
  start(30);
  // 35 seconds outlast the 30 second order, so a running timer would have warned and judged by
  // now.
  seconds(35);
  EXPECT_EQ(bar->value(), 30.0) << "the bar shows no countdown";
  EXPECT_TRUE(warnings.empty());
  EXPECT_EQ(judged, 0);
  EXPECT_EQ(at<game::Time>("Time")->text(), "03:12");
  EXPECT_EQ(g().time, fw::Value(fw::Value::List{12, 3}));
}

}  // namespace
}  // namespace gametest
