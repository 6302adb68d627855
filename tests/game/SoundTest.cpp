/*
 * Steps two music services through their fades and checks volumes, timers and leftover players.
 * The first fixture gives the sound service a table of locations and tracks, and set_bgm() then
 * chooses between a fade-in and a cross-fade. The second creates its own players and hands them to
 * cross_fade() in two slots, each with a direction and a target volume. Time moves only through
 * tree->frame(), one fade step per frame in the ticks() helpers, so a number of ticks translates
 * directly into decibels.
 */
#include <string>

#include "ServicesFixture.h"
#include "sound/SoundV2.h"

using fw::Value;

namespace gametest {
namespace {

class SoundTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Set after the base SetUp, since the sound service has to exist before its list can be
    // replaced.
    snd().bgm_list = Value::Table{{"shop", "assets/music/shop.ogg"}, {"street", "assets/music/street.ogg"}};
  }
  game::Sound& snd() { return game::sound(); }
  // One frame of 0.1 s makes one fade step of 1 dB, so 20 ticks lift a track from -20 to 0.
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tree->frame(0.1);
  }
  // Counts the service's direct children that are audio players. Two is the resting number; more
  // would mean that a fade's copy was left behind.
  int players() {
    int n = 0;
    for (const auto& c : snd().children()) n += dynamic_cast<fw::AudioPlayer*>(c.get()) ? 1 : 0;
    return n;
  }
};

TEST_F(SoundTest, ClickPlaysFromItsStart) {
  snd().play_click();
  // Moves playback off zero, so the position check below proves that the second click started
  // over.
  tree->frame(0.05);
  snd().play_click();
  EXPECT_TRUE(snd().click()->is_playing());
  EXPECT_EQ(snd().click()->playback_position(), 0.0);
  EXPECT_EQ(snd().click()->stream(), "assets/sounds/click.wav");
}

TEST_F(SoundTest, FirstTrackFadesInFromMinusTwentyInTwentyTwoTicks) {
  snd().set_bgm("shop");
  EXPECT_EQ(snd().current_effects, game::Sound::EFFECTS_MODE::FADEIN);
  EXPECT_EQ(snd().current_bgm, "assets/music/shop.ogg");
  EXPECT_EQ(snd().bgm()->stream(), "assets/music/shop.ogg");
  EXPECT_TRUE(snd().bgm()->is_playing());
  EXPECT_EQ(snd().bgm()->volume_db(), -20.0);
  ticks(20);
  EXPECT_EQ(snd().bgm()->volume_db(), 0.0);
  // Reaching 0 dB does not end the fade. Tick 21 goes one step past it to 1.0, and tick 22 sets
  // the volume back to 0 and stops the timer.
  ticks(1);
  EXPECT_EQ(snd().bgm()->volume_db(), 1.0);
  EXPECT_TRUE(snd().ticking);
  ticks(1);
  EXPECT_EQ(snd().bgm()->volume_db(), 0.0);
  EXPECT_FALSE(snd().ticking);
  EXPECT_EQ(snd().current_effects, game::Sound::EFFECTS_MODE::NONE);
  EXPECT_TRUE(snd().crossfade_timer()->is_stopped());

  // The same location again, or one that has no track, changes nothing.
  snd().set_bgm("shop");
  snd().set_bgm("nowhere");
  EXPECT_FALSE(snd().ticking);
  EXPECT_EQ(players(), 2);
}

TEST_F(SoundTest, NextTrackCrossFadesWithACopyOfTheOldOne) {
  snd().set_bgm("shop");
  ticks(22);
  ticks(5);  // the shop track has played on for a while
  // Read before the switch, because the same player is given the new track and the copy must go on
  // from here.
  const double position = snd().bgm()->playback_position();
  snd().set_bgm("street");
  EXPECT_EQ(snd().current_effects, game::Sound::EFFECTS_MODE::CROSSFADE);
  fw::AudioPlayer* copy = snd().temp_node.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->stream(), "assets/music/shop.ogg");
  EXPECT_TRUE(copy->is_playing());
  EXPECT_DOUBLE_EQ(copy->playback_position(), position);
  EXPECT_EQ(snd().bgm()->stream(), "assets/music/street.ogg");
  EXPECT_EQ(snd().bgm()->volume_db(), -20.0);

  // Both sides move 1 dB a tick: -20 + 21 = 1 for the new track and 0 - 21 = -21 for the copy.
  ticks(21);
  EXPECT_EQ(snd().bgm()->volume_db(), 1.0);
  EXPECT_EQ(copy->volume_db(), -21.0);
  // The closing tick frees the copy, so the raw pointer must not be used after it.
  ticks(1);
  EXPECT_EQ(snd().bgm()->volume_db(), 0.0);
  EXPECT_FALSE(snd().ticking);
  EXPECT_EQ(players(), 2);  // the copy is gone at the end of that frame
  EXPECT_EQ(snd().current_bgm, "assets/music/street.ogg");
}

TEST_F(SoundTest, NewCrossFadeEndsTheRunningOneAtOnce) {
  snd().set_bgm("shop");
  ticks(22);
  snd().set_bgm("street");
  // Five steps from -20 leave the fade at -15, well short of its end, when the next one cuts in.
  ticks(5);
  fw::AudioPlayer* first_copy = snd().temp_node.get();
  EXPECT_EQ(snd().bgm()->volume_db(), -15.0);

  // Hangs under the root and not under the service, so players() does not count it.
  auto* other = tree->root()->add<fw::AudioPlayer>("Other");
  other->set_stream("assets/music/other.ogg");
  other->set_volume_db(-3.0);
  other->play();
  // Takes the target, its new track, the time between steps and the start position. The copy left
  // in temp_node inherits the old volume of -3.
  snd().cross_fade(other, "assets/music/next.ogg", 0.2, 1.5);
  EXPECT_EQ(snd().bgm()->volume_db(), 0.0);  // the first target jumped to full volume
  // The copy is queued but not yet freed, as no frame has run, so the pointer is still good here.
  EXPECT_TRUE(first_copy->is_queued_for_deletion());
  EXPECT_EQ(snd().target_node.get(), other);
  EXPECT_EQ(other->volume_db(), -20.0);
  EXPECT_DOUBLE_EQ(other->playback_position(), 1.5);
  EXPECT_EQ(snd().temp_node->volume_db(), -3.0);
  EXPECT_DOUBLE_EQ(snd().crossfade_timer()->wait_time(), 0.2);

  // A target destroyed mid-fade ends the fade.
  other->queue_free();
  // The step interval is now 0.2 s, so it takes two frames of 0.1 s before a step can notice that
  // its target is gone.
  tree->frame(0.1);
  tree->frame(0.1);
  EXPECT_FALSE(snd().ticking);
  EXPECT_EQ(players(), 2);
}

class SoundV2Test : public ServicesTest {
 protected:
  // The service comes first because player() adds to it. Player a starts low, ready to rise, and b
  // at full volume, ready to fall.
  void SetUp() override {
    ServicesTest::SetUp();
    v2 = tree->root()->add<game::SoundV2>();
    a = player("A", -20);
    b = player("B", 0);
  }
  // Makes the player a child of the service, which is what lets stop_all() reach it.
  fw::AudioPlayer* player(const char* name, double db) {
    auto* p = v2->add<fw::AudioPlayer>(name);
    p->set_stream(std::string("assets/music/") + name + ".ogg");
    p->set_volume_db(db);
    return p;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) tree->frame(game::SoundV2::kStepInterval);
  }
  game::SoundV2* v2 = nullptr;
  fw::AudioPlayer* a = nullptr;
  fw::AudioPlayer* b = nullptr;
};

TEST_F(SoundV2Test, RaiseAndLowerFinishWhenTheFirstMeetsItsTarget) {
  v2->cross_fade(a, game::SoundV2::HIGH, 0, b, game::SoundV2::LOW, -20, 1);
  EXPECT_TRUE(a->is_playing());
  EXPECT_TRUE(b->is_playing());
  ticks(1);
  EXPECT_EQ(a->volume_db(), -19.0);
  EXPECT_EQ(b->volume_db(), -1.0);
  ticks(19);
  EXPECT_EQ(a->volume_db(), 0.0);
  // On tick 20 player a meets 0 and the fade finishes before b takes its step, so b has moved 19
  // times.
  EXPECT_EQ(b->volume_db(), -19.0);  // the finish came before its last step
  EXPECT_TRUE(b->is_playing());
  EXPECT_EQ(v2->alpha_node.get(), nullptr);
  EXPECT_EQ(v2->beta_node.get(), nullptr);
  EXPECT_EQ(v2->cross_fade_increment, 0);
  EXPECT_TRUE(v2->crossfade_timer()->is_stopped());
}

TEST_F(SoundV2Test, TargetMissedByTheIncrementKeepsTicking) {
  // Half a step off: from -19.5 in steps of 1 the volume goes from -0.5 to 0.5 and never equals 0.
  // Tick 20 gives 0.5, where it stays through tick 40 while the timer runs on.
  a->set_volume_db(-19.5);
  v2->cross_fade(a);
  ticks(40);
  EXPECT_EQ(a->volume_db(), 0.5);
  EXPECT_FALSE(v2->is_fade_finished());
  EXPECT_FALSE(v2->crossfade_timer()->is_stopped());
  v2->reset_values();
  EXPECT_TRUE(v2->crossfade_timer()->is_stopped());
}

TEST_F(SoundV2Test, TwoRaisingSlotsRaiseTheFirstPlayerTwice) {
  // Level with a, so one tick can be compared directly: -18 is two steps and -19 is one.
  b->set_volume_db(-20);
  v2->cross_fade(a, game::SoundV2::HIGH, 0, b, game::SoundV2::HIGH, 0, 1);
  ticks(1);
  EXPECT_EQ(a->volume_db(), -18.0);
  EXPECT_EQ(b->volume_db(), -19.0);
}

TEST_F(SoundV2Test, StopSlotStopsItsPlayerEveryTickAndStopAllStopsEverything) {
  v2->cross_fade(a, game::SoundV2::HIGH, 0, b, game::SoundV2::STOP, 0, 2);
  ticks(1);
  EXPECT_FALSE(b->is_playing());
  // Started again by hand to show that the slot stops its player on later ticks too.
  b->play();
  ticks(1);
  EXPECT_FALSE(b->is_playing());
  EXPECT_EQ(a->volume_db(), -16.0);

  // A slot whose player is gone is skipped.
  b->queue_free();
  // Two more steps of 2 dB take a from -16 to -12, so losing b does not end the fade.
  ticks(2);
  EXPECT_EQ(a->volume_db(), -12.0);

  v2->play_click();
  v2->stop_all();
  EXPECT_FALSE(a->is_playing());
  EXPECT_FALSE(v2->click()->is_playing());
  EXPECT_EQ(v2->alpha_node.get(), nullptr);
  EXPECT_TRUE(v2->crossfade_timer()->is_stopped());

  // A player that belongs elsewhere is faded but not stopped with the service's own.
  auto* outside = tree->root()->add<fw::AudioPlayer>("Outside");
  outside->set_stream("assets/music/outside.ogg");
  v2->cross_fade(outside, game::SoundV2::HIGH, 0, a, game::SoundV2::LOW, -20, 1);
  // cross_fade() has started both players, so a falling silent here is the work of stop_all().
  v2->stop_all();
  EXPECT_TRUE(outside->is_playing());
  EXPECT_FALSE(a->is_playing());
  EXPECT_EQ(v2->alpha_node.get(), nullptr);
}

}  // namespace
}  // namespace gametest
