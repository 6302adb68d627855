/*
 * Checks when ranged controls change their value and when they report it, for sliders, a progress
 * bar and a check box. The parameterised cases set values directly, while the slider and check box
 * tests send mouse and key input through the fixture's tree. Handlers append each signal to a
 * list, so one comparison covers the values, their order and the absence of extra signals.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GuiFixture.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/HSlider.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/VSlider.h"

namespace {

using uitest::GuiFixture;

struct SetCase {
  double min, max, step, start, set, want;
  bool signalled;
};

class RangeSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(RangeSet, ClampsSnapsAndSignalsOnlyRealChanges) {
  const SetCase& c = GetParam();
  fw::HSlider s;
  s.set_min(c.min);
  s.set_max(c.max);
  s.set_step(c.step);
  s.set_value(c.start);
  std::vector<double> seen;
  // Connected after the start value is set, so that only the second set_value can be recorded.
  s.value_changed.connect([&](double v) { seen.push_back(v); });
  s.set_value(c.set);
  EXPECT_DOUBLE_EQ(s.value(), c.want);
  EXPECT_EQ(seen.size(), c.signalled ? 1u : 0u);
}

// Steps are counted from min: in the last case 9.9 is 2.63 steps of 3 above 2, rounds to 3 steps,
// gives 11, and is then clamped to 10. A step of 0 turns snapping off.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeSet,
    ::testing::Values(SetCase{0, 100, 1, 10, 42.4, 42, true},
                      SetCase{0, 100, 1, 42, 42.3, 42, false},  // snaps back to the same value
                      SetCase{0, 100, 1, 10, 250, 100, true}, SetCase{0, 100, 1, 0, -5, 0, false},
                      SetCase{1, 5, 1, 1, 3.6, 4, true}, SetCase{0, 1, 0.25, 0, 0.6, 0.5, true},
                      SetCase{0, 1, 0, 0, 0.333, 0.333, true},
                      SetCase{2, 10, 3, 2, 9.9, 10, true}));  // clamped after snapping

struct SliderFixture : GuiFixture {
  fw::HSlider* slider = nullptr;
  std::vector<double> seen;
  void SetUp() override {
    GuiFixture::SetUp();
    slider = tree.root()->add<fw::HSlider>("Volume");
    slider->set_max(10);
    slider->set_rect({0, 0, 232, 32});  // grabber radius 16: the track runs x 16..216
    slider->value_changed.connect([this](double v) { seen.push_back(v); });
  }
};

// The 200 px track covers 10 units, so a unit is 20 px: x 116 gives 5, 120 gives 5.2 and snaps
// back to 5, 196 gives 9.
TEST_F(SliderFixture, ClickAndDragOnTheTrack) {
  press({116, 16});
  EXPECT_DOUBLE_EQ(slider->value(), 5);
  move({120, 16});  // still 5: no signal
  move({196, 16});
  release({196, 16});
  move({10, 16});  // released: moving changes nothing
  EXPECT_EQ(seen, (std::vector<double>{5, 9}));
}

TEST_F(SliderFixture, ArrowKeysWhenFocused) {
  tap_key(fw::keys::Right);  // not focused yet
  slider->grab_focus();
  tap_key(fw::keys::Right);
  tap_key(fw::keys::Right);
  tap_key(fw::keys::Left);
  tap_key(fw::keys::End);
  tap_key(fw::keys::Right);  // at the end: no change
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 1, 10}));
}

TEST_F(SliderFixture, NotEditableIgnoresThePlayer) {
  slider->set_editable(false);
  click({116, 16});
  EXPECT_TRUE(seen.empty());
}

TEST_F(SliderFixture, VerticalSliderHasItsMinimumAtTheBottom) {
  auto* v = tree.root()->add<fw::VSlider>("V");
  v->set_max(10);
  v->set_rect({400, 0, 32, 232});
  // The track runs y 16..216 and is measured from its lower end: (216 - 200) / 20 = 0.8, which
  // snaps to 1. Measured from the top it would be 9.
  click({416, 200});
  EXPECT_DOUBLE_EQ(v->value(), 1);
}

TEST_F(GuiFixture, CheckBoxToggles) {
  auto* box = tree.root()->add<fw::CheckBox>("Full", "Full screen");
  box->set_position({10, 10});
  std::vector<bool> seen;
  box->toggled.connect([&](bool on) { seen.push_back(on); });
  click({20, 20});
  click({20, 20});
  // Changes the state but adds no third entry to the list.
  box->set_pressed_no_signal(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(box->is_pressed());
}

TEST(ProgressBar, ValueChangedOnlyOnChange) {
  fw::ProgressBar bar;
  bar.set_max(1);
  std::vector<double> seen;
  bar.value_changed.connect([&](double v) { seen.push_back(v); });
  bar.set_value(0.07);  // continuous by default: no step rounding
  bar.set_value(0.07);
  bar.set_max(0.05);  // shrinking the range clamps the value, which is a change
  EXPECT_EQ(seen, (std::vector<double>{0.07, 0.05}));
  EXPECT_DOUBLE_EQ(bar.ratio(), 1.0);
}

}  // namespace
