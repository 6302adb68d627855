// The readouts along the top of the shop: clock, mood, weight and accuracy.
#include <algorithm>
#include <map>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/render/TreeRenderer.h"
#include "game/system/Assists.h"

#include "framework/ui/TextureRect.h"
#include "game/KG.h"
#include "game/Mood.h"
#include "game/RamenAccuracy.h"
#include "game/ReadoutLabel.h"
#include "game/Time.h"
#include "game/order/OrderFixture.h"

namespace gametest {
namespace {

using ReadoutsTest = OrderTest;

// Checks the clock's text format on its own, then the readouts on the test counter. Those tests
// change the shared game state, run a frame and read the labels back, because the numbers follow
// the state on the next frame. The mood's change text and face are different: they are right as
// soon as the mood is set. The last two tests switch larger text on, once with a ticket already
// hanging and once before the order starts.
TEST(ClockText, PadsMinutesAndSeconds) {
  EXPECT_EQ(game::Time::clock_text(3, 7), "03:07");
  EXPECT_EQ(game::Time::clock_text(0, 0), "00:00");
  // Minutes are neither cut to two digits nor turned into hours.
  EXPECT_EQ(game::Time::clock_text(100, 59), "100:59");
}

// Each readout names itself for assistive tools, and resting the pointer anywhere on its
// plaque, the icon included, explains it.
TEST_F(ReadoutsTest, EachPlaqueNamesItsReadout) {
  const struct {
    const char* path;
    const char* name;
  } readouts[] = {{"Time", "Time"}, {"KG", "Weight"}, {"RamenAccuracy", "Accuracy"}, {"Mood", "Mood"}};
  double x = 24;
  for (const auto& r : readouts) {
    // Spreads the plaques along the top at x = 24, 324, 624 and 924, so that the pointer meets one
    // at a time.
    at<fw::Control>(r.path)->set_position({x, 14});
    x += 300;
  }
  frames(1);
  for (const auto& r : readouts) {
    SCOPED_TRACE(r.name);
    auto* readout = at<game::ReadoutLabel>(r.path);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(readout->accessible_name(), r.name);
    // rfind limited to position 0 tests for a prefix, so the tooltip has to begin with, for
    // example, "Weight: ".
    EXPECT_EQ(readout->tooltip().rfind(std::string(r.name) + ": ", 0), 0u) << readout->tooltip();
    // Taking off the text offset turns the icon's place on the plaque into the label's own
    // coordinates, which to_global() works from.
    const fw::Vec2 icon =
        readout->to_global(game::ReadoutLabel::kIconRect.center() - game::ReadoutLabel::kTextOffset);
    tree->push_input(fw::InputEvent::mouse_motion(icon));
    frames(1);
    EXPECT_EQ(gui->hovered(), readout);
  }
}

TEST_F(ReadoutsTest, TheClockGoesOnFromTheSavedTime) {
  // Seconds come first, so {59, 9} is 09:59. One second more must carry into the minutes and be
  // stored as {0, 10}, not {60, 9}.
  g().time = fw::Value::List{59, 9};
  ASSERT_TRUE(tree->set_current_scene("test/Counter"));
  auto* clock = at<game::Time>("Time");
  frames(1);
  EXPECT_EQ(clock->text(), "09:59");
  seconds(1);
  EXPECT_EQ(clock->text(), "10:00");
  EXPECT_EQ(g().time, fw::Value(fw::Value::List{0, 10}));
}

TEST_F(ReadoutsTest, MoodShowsEachChangeWithItsFace) {
  auto* mood = at<game::Mood>("Mood");
  auto* change = mood->find_as<fw::Label>("value");
  auto* icon = mood->find_as<fw::TextureRect>("Icon");
  auto* anim = mood->find_as<fw::AnimationPlayer>("Anim");
  const struct {
    // The change shown is counted from the stored mood, which is kept within 0 to 100. Going from
    // 3 to -2 shows -5 but stores 0, so the step to 104 then shows +104 and not +106.
    int to;
    const char* change;
    bool gain;
    const char* face;
  } steps[] = {
      {50, "+50", true, "neutral"},  // the next customer's stored mood arrives
      {50, "+0", true, "neutral"},   // the same mood again is a gain of 0
      {89, "+39", true, "smile"},   {90, "+1", true, "happy"}, {85, "-5", false, "smile"},
      {3, "-82", false, "sad"},     {-2, "-5", false, "sad"},  // below 0 matches no face: the face stays
      {104, "+104", true, "happy"},                            // shown in full, though the mood stops at 100
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.to);
    // Stopped first, so that is_playing() below proves this step started the animation and not an
    // earlier one.
    anim->stop();
    g().set_mood(s.to);
    EXPECT_EQ(change->text(), s.change);
    EXPECT_EQ(change->font_color_override(), s.gain ? game::Mood::kGain : game::Mood::kLoss);
    EXPECT_EQ(icon->texture(), std::string("assets/bg/") + s.face + ".png");
    EXPECT_TRUE(anim->is_playing());
    frames(1);
    // Compared with the stored mood rather than the step's value, since 104 is kept as 100.
    EXPECT_EQ(mood->text(), std::to_string(g().mood()));
  }
  EXPECT_EQ(mood->text(), "100");
}

TEST_F(ReadoutsTest, WeightAndAccuracyShowWholeNumbers) {
  auto* kg = at<game::KG>("KG");
  auto* accuracy = at<game::RamenAccuracy>("RamenAccuracy");
  frames(1);
  EXPECT_EQ(kg->text(), "120 lbs");
  EXPECT_EQ(accuracy->text(), "0%");
  g().character_weight["pounds"] = 127;
  // A fractional type, yet the label must show 67% with no decimals.
  g().order_accuracy = 67.0;
  frames(1);
  EXPECT_EQ(kg->text(), "127 lbs");
  EXPECT_EQ(accuracy->text(), "67%");
}

// Larger text: the readouts and the ticket's soup tags grow; nothing else on the counter does.
TEST_F(ReadoutsTest, LargerTextGrowsTheReadoutsAndTheTicketTags) {
  g().set_mood(50);
  start_order();
  seconds(1.5);  // the ticket has swung in
  // Maps each drawn text to the height of its box. A text drawn more than once keeps its tallest
  // box, as a new key starts at 0.
  auto heights = [this] {
    fw::RecordingCanvas canvas;
    fw::TreeRenderer::render(screen(), canvas);
    std::map<std::string, double> h;
    for (const auto& call : canvas.calls)
      if (call.kind == "text") h[call.text] = std::max(h[call.text], call.rect.size.y);
    return h;
  };
  const std::map<std::string, double> before = heights();
  game::set_assist("large_text", true);
  frames(1);
  const std::map<std::string, double> after = heights();
  int grown = 0;
  for (const auto& [text, h] : before) {
    SCOPED_TRACE(text);
    // The switch may resize a text, but one drawn before must still be there with the same
    // wording.
    ASSERT_TRUE(after.count(text));
    const bool readout = text == "120 lbs" || text == "0%" || text == "50" || text == "00:00";
    if (readout) {
      EXPECT_GT(after.at(text), h * 1.15);
    }
    if (after.at(text) > h * 1.15) ++grown;
  }
  EXPECT_GT(grown, 4) << "the four readouts and at least one soup tag";
  game::set_assist("large_text", false);
  frames(1);
  // Switching back must restore the same texts at exactly the same heights, on the ticket that is
  // already hanging.
  EXPECT_EQ(heights(), before);
}

TEST_F(ReadoutsTest, WithLargerTextANewTicketCarriesABiggerThicknessTag) {
  g().set_mood(50);
  game::set_assist("large_text", true);
  game::OrderBowlPattern* ticket = start_order();
  ASSERT_NE(ticket, nullptr);
  seconds(1.5);
  auto* tag = ticket->find_as<fw::Control>("Card/NoodleAreaOrder/Thickness");
  ASSERT_NE(tag, nullptr);
  ASSERT_TRUE(tag->is_visible_in_tree());
  auto* anchor = ticket->find_as<fw::Control>("Card/NoodleAreaOrder/Anchor");
  ASSERT_NE(anchor, nullptr);
  // Brings the layout up to date before the global rectangles are read.
  fw::Gui::update_layout(tree->root());
  // Against the noodle's own box beside it, whatever the ticket's swing and scale.
  const double ratio = tag->get_global_rect().size.y / anchor->get_global_rect().size.y;
  // Both boxes share the ticket's scale, so it cancels out of the ratio. With plain heights of 20
  // and 40 the layout ratio would be 0.5, and the drawn one would have to pass 0.6, which only
  // happens if the tag itself is enlarged.
  EXPECT_GT(ratio, 1.2 * tag->size().y / anchor->size().y);
}

}  // namespace
}  // namespace gametest
