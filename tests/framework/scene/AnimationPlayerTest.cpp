/*
 * Drives animation players, tweens and a bare animation in steps of one sixtieth of a second and
 * checks the values, positions and signals that result. The player tests share a fixture whose two
 * animations write one variable over separate ranges, 0 to 10 and 100 to 200, so its value tells
 * which one is in charge. Timed calls and signals append to one event list, which proves their
 * order. Time passes as tests run frames, while play, seek and advance must write their values
 * before they return.
 */
#include "framework/scene/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scene/SceneTree.h"
#include "framework/scene/Tween.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

struct AnimFixture : ::testing::Test {
  fw::SceneTree tree;
  fw::AnimationPlayer* player = nullptr;
  // Outside both animations' ranges, so a test that reads 0 right after play knows the track wrote
  // it.
  double value = -1;
  std::vector<std::string> events;

  void SetUp() override {
    player = tree.root()->add<fw::AnimationPlayer>();
    fw::Animation fade(1.0);
    fade.track<double>([this](const double& v) { value = v; }, {{0.0, 0.0}, {1.0, 10.0}});
    fade.call(0.5, [this] { events.push_back("half"); });
    player->add_animation("fade", fade);
    fw::Animation other(0.5);
    other.track<double>([this](const double& v) { value = v; }, {{0.0, 100.0}, {0.5, 200.0}});
    player->add_animation("other", other);
    player->animation_started.connect([this](const std::string& n) { events.push_back("start " + n); });
    player->animation_finished.connect([this](const std::string& n) { events.push_back("end " + n); });
  }
  // At time scale 1, sixty frames make one second, the whole length of "fade".
  void run(int frames) {
    for (int i = 0; i < frames; ++i) tree.frame(kDt);
  }
};

TEST_F(AnimFixture, PlaysForwardWithValuesCallsAndEvents) {
  player->play("fade");
  EXPECT_EQ(value, 0.0);
  run(30);
  EXPECT_NEAR(value, 5.0, 1e-9);
  EXPECT_NEAR(player->current_position(), 0.5, 1e-9);
  run(30);
  // Compared exactly: the last frame must land on the final key, not on a sum of sixty rounded
  // steps.
  EXPECT_EQ(value, 10.0);
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(player->current_animation(), "");
  EXPECT_EQ(player->assigned_animation(), "fade");
  EXPECT_EQ(events, (std::vector<std::string>{"start fade", "half", "end fade"}));
}

TEST_F(AnimFixture, PlayingTheSameAnimationGoesOnAnotherStartsOver) {
  player->play("fade");
  run(30);
  player->play("fade");
  // The second play leaves a running animation alone: the position holds and no second start is
  // reported.
  EXPECT_NEAR(player->current_position(), 0.5, 1e-9);
  EXPECT_EQ(events, (std::vector<std::string>{"start fade", "half"}));
  player->play("other");
  EXPECT_EQ(player->current_position(), 0.0);
  EXPECT_EQ(value, 100.0);
  EXPECT_EQ(events.back(), "start other");
  // Once finished, playing it again starts from the beginning.
  run(40);
  EXPECT_EQ(events.back(), "end other");
  player->play("other");
  EXPECT_EQ(player->current_position(), 0.0);
}

TEST_F(AnimFixture, PlaysBackwardsFromTheEnd) {
  // Timed calls fire in this direction too, and the signals carry the same name as when playing
  // forwards.
  player->play_backwards("fade");
  EXPECT_EQ(value, 10.0);
  run(61);
  EXPECT_EQ(value, 0.0);
  EXPECT_EQ(events, (std::vector<std::string>{"start fade", "half", "end fade"}));
}

TEST_F(AnimFixture, AdvanceByLengthJumpsToTheEndAndReportsFinished) {
  player->play("fade");
  run(6);
  // Six frames put the position at 0.1, so adding 1.0 overshoots to 1.1 and must be held at the
  // end. The call at 0.5 is crossed on the way and still fires, all without another frame.
  player->advance(player->current_length());
  EXPECT_EQ(value, 10.0);
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(events, (std::vector<std::string>{"start fade", "half", "end fade"}));
}

TEST_F(AnimFixture, SeekSetsValuesWithoutCalls) {
  player->play("fade");
  // The jump passes 0.5, yet "half" must not be recorded. The 0.2 s left take 12 frames, so the 13
  // below leave one to spare.
  player->seek(0.8);
  EXPECT_NEAR(value, 8.0, 1e-9);
  EXPECT_EQ(events, (std::vector<std::string>{"start fade"}));
  run(13);
  EXPECT_EQ(events.back(), "end fade");
}

TEST_F(AnimFixture, StopHaltsAndTimeScaleSpeedsUp) {
  player->play("fade");
  run(10);
  // Stopping is not finishing, so no end event may follow, however many frames run.
  player->stop();
  run(100);
  EXPECT_FALSE(player->is_playing());
  EXPECT_EQ(events, (std::vector<std::string>{"start fade"}));
  tree.set_time_scale(4.0);
  player->play("fade");
  // 15 frames at scale 4 cover 15 * 4 / 60 = 1 s, the full fade.
  run(15);
  EXPECT_EQ(events.back(), "end fade");
}

TEST_F(AnimFixture, AnAnimationsPaceIsAskedEveryFrame) {
  double pace = 2.0;
  // The callback captures the variable by reference, so assigning to it later changes the speed
  // without another set_pace.
  player->animation("fade")->set_pace([&pace] { return pace; });
  player->play("fade");
  run(15);  // a quarter second at twice the speed
  EXPECT_NEAR(value, 5.0, 0.2);
  pace = 1.0;  // the setting changes while it plays
  run(15);
  EXPECT_NEAR(value, 7.5, 0.2);
  player->play("other");  // another animation keeps the player's own speed
  run(15);
  // A quarter second of "other" gives 100 + 0.25 * 200 = 150. One frame moves the value by about
  // 3.3, within the tolerance.
  EXPECT_NEAR(value, 150.0, 4.0);
}

TEST_F(AnimFixture, FinishedHandlerMayChainAnotherAnimation) {
  // Runs after the fixture's own handler, so "end fade" is recorded before "start other".
  player->animation_finished.connect([this](const std::string& n) {
    if (n == "fade") player->play("other");
  });
  player->play("fade");
  run(60);
  // Were the player to clear its state after emitting the signal, the animation started by the
  // handler would be lost here.
  EXPECT_TRUE(player->is_playing());
  EXPECT_EQ(player->current_animation(), "other");
  EXPECT_EQ(events.back(), "start other");
}

TEST_F(AnimFixture, PausedTreeHoldsPausableAnimations) {
  player->play("fade");
  tree.set_paused(true);
  run(30);
  EXPECT_EQ(player->current_position(), 0.0);
  // The tree stays paused; the new mode alone lets the player move.
  player->set_pause_mode(fw::PauseMode::Always);
  run(30);
  EXPECT_NEAR(player->current_position(), 0.5, 1e-9);
}

TEST(Tween, InterpolatesLinearlyAndReportsCompletion) {
  fw::SceneTree tree;
  auto* tween = tree.root()->add<fw::Tween>();
  double v = 0;
  int done = 0;
  tween->interpolate<double>([&](const double& x) { v = x; }, 0.0, 30.0, 0.5);
  tween->tween_all_completed.connect([&] { ++done; });
  tween->start();
  for (int i = 0; i < 15; ++i) tree.frame(kDt);
  EXPECT_NEAR(v, 15.0, 1e-6);
  EXPECT_EQ(done, 0);
  for (int i = 0; i < 15; ++i) tree.frame(kDt);
  EXPECT_EQ(v, 30.0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tween->is_active());
}

}  // namespace

namespace {

// Only reals, vectors and colours interpolate; bool and int keys hold until the next key's
// time even in the default (linear) mode.
TEST(AnimationTrack, BoolAndIntTracksStepInEveryMode) {
  struct Case {
    double time;
    bool shown;
    int frame;
  };
  // A key counts from its exact time: 0.49 still gives the first values, 0.5 the second.
  // Interpolated, the int at 0.25 would lie between 0 and 3.
  const Case cases[] = {{0.0, false, 0}, {0.25, false, 0}, {0.49, false, 0}, {0.5, true, 3},
                        {0.75, true, 3}, {0.99, true, 3},  {1.0, false, 7}};
  for (fw::Interpolation mode : {fw::Interpolation::Linear, fw::Interpolation::Discrete}) {
    // Both start unlike the first case, so applying at 0.0 has to write them.
    bool shown = true;
    int frame = -1;
    fw::Animation a(1.0);
    a.track<bool>([&](const bool& v) { shown = v; }, {{0.0, false}, {0.5, true}, {1.0, false}}, mode);
    a.track<int>([&](const int& v) { frame = v; }, {{0.0, 0}, {0.5, 3}, {1.0, 7}}, mode);
    for (const Case& c : cases) {
      a.apply(c.time);
      EXPECT_EQ(shown, c.shown) << "at " << c.time;
      EXPECT_EQ(frame, c.frame) << "at " << c.time;
    }
  }
}

}  // namespace
