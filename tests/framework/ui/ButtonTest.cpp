/*
 * Drives buttons with simulated mouse, touch and key input and checks the signals they raise.
 * Input goes through the scene tree to the Gui, which picks the control under the pointer or the
 * focused one, and the fixture logs that button's signals in order. Most tests compare this log
 * with the full sequence down, up, pressed, or with the shorter down, up of a press that ended
 * without a click. Timing counts in frames, and the input helpers run frames themselves, so extra
 * frame calls add to the counts.
 */
#include "framework/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/scene/CanvasItem.h"
#include "framework/ui/TextureButton.h"

namespace {

using uitest::GuiFixture;

// The button covers x 100 to 300 and y 100 to 180, so {150, 130} is inside it and {500, 500} is
// outside. Tests that add another button can log it as well by passing it to watch.
struct ButtonFixture : GuiFixture {
  fw::Button* button = nullptr;
  std::vector<std::string> log;

  void SetUp() override {
    // The base SetUp runs first because the button is added to its tree.
    GuiFixture::SetUp();
    button = tree.root()->add<fw::Button>("Ok", "Ok");
    button->set_rect({100, 100, 200, 80});
    watch(button);
  }
  void watch(fw::BaseButton* b) {
    b->pressed.connect([this] { log.push_back("pressed"); });
    b->button_down.connect([this] { log.push_back("down"); });
    b->button_up.connect([this] { log.push_back("up"); });
  }
};

TEST_F(ButtonFixture, ClickInsideIsAPress) {
  click({150, 130});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
}

TEST_F(ButtonFixture, ReleaseOutsideIsNoPress) {
  press({150, 130});
  EXPECT_TRUE(button->is_held());
  // Leaving the button while it is down ends the held state at once, but button_up waits for the
  // release.
  move({500, 500});
  EXPECT_FALSE(button->is_held());
  release({500, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

// The lower button covers the same point and sits behind with z index -1. It stays unpressed
// because a disabled button still takes the hit.
TEST_F(ButtonFixture, DisabledButtonRaisesNothingAndBlocksTheClick) {
  auto* below = tree.root()->add<fw::Button>("Below");
  below->set_z_index(-1);
  below->set_rect({0, 0, 400, 400});
  int below_presses = 0;
  below->pressed.connect([&] { ++below_presses; });
  button->set_disabled(true);
  click({150, 130});
  frame(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(below_presses, 0);
  EXPECT_EQ(button->draw_state(), fw::BaseButton::DrawState::Disabled);
}

TEST_F(ButtonFixture, HeldOncePerFrameWhileDown) {
  int held = 0;
  button->held.connect([&] { ++held; });
  // The press runs the first of the 40 held frames and the loop runs the other 39. Neither the
  // release nor the frames after it add another.
  press({150, 130});  // frame 1
  for (int i = 0; i < 39; ++i) {
    EXPECT_TRUE(button->is_held());
    frame();
  }
  EXPECT_EQ(held, 40);
  release({150, 130});
  frame(5);
  EXPECT_EQ(held, 40);
  EXPECT_FALSE(button->is_held());
}

TEST_F(ButtonFixture, DisablingAHeldButtonEndsThePress) {
  int held = 0;
  button->held.connect([&] { ++held; });
  press({150, 130});
  // button_up comes from the disabling, not from the later release, and held stays at the one
  // frame that press ran.
  button->set_disabled(true);
  frame(3);
  release({150, 130});
  EXPECT_EQ(held, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonFixture, LosingTheWindowEndsThePressWithoutAClick) {
  press({150, 130});
  // Giving up the pointer raises button_up without pressed, and the release that follows finds no
  // press to finish.
  gui.release_pointer();
  release({150, 130});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(button->is_held());
}

TEST_F(ButtonFixture, HoverEnterAndExit) {
  std::vector<std::string> hover;
  button->mouse_entered.connect([&] { hover.push_back("in"); });
  button->mouse_exited.connect([&] { hover.push_back("out"); });
  move({10, 10});
  move({150, 130});
  EXPECT_TRUE(button->is_hovered());
  EXPECT_EQ(button->draw_state(), fw::BaseButton::DrawState::Hover);
  // Still inside the button, so mouse_entered must not fire a second time.
  move({160, 140});
  move({10, 10});
  EXPECT_EQ(hover, (std::vector<std::string>{"in", "out"}));
  // Content moving under a resting pointer updates the hover too.
  move({350, 130});
  button->set_position({300, 100});
  frame();
  EXPECT_TRUE(button->is_hovered());
}

TEST_F(ButtonFixture, TouchActsAsTheLeftButton) {
  tree.push_input(fw::InputEvent::touch({150, 130}, true));
  frame();
  tree.push_input(fw::InputEvent::touch({150, 130}, false));
  frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
}

TEST_F(ButtonFixture, RightButtonDoesNotPress) {
  tree.push_input(fw::InputEvent::mouse_button({150, 130}, true, fw::MouseButton::Right));
  tree.push_input(fw::InputEvent::mouse_button({150, 130}, false, fw::MouseButton::Right));
  frame();
  EXPECT_TRUE(log.empty());
}

// The two clicks record true and then false, and set_pressed(true) records the last true, so code
// and clicks raise the same signal.
TEST_F(ButtonFixture, ToggleModeFlipsAndRaisesToggled) {
  std::vector<bool> states;
  button->set_toggle_mode(true);
  button->toggled.connect([&](bool on) { states.push_back(on); });
  click({150, 130});
  click({150, 130});
  button->set_pressed(true);
  button->set_pressed(true);  // no change, no signal
  EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(button->is_pressed());
}

TEST_F(ButtonFixture, AcceptKeyPressesTheFocusedButton) {
  int held = 0;
  button->held.connect([&] { ++held; });
  button->grab_focus();
  EXPECT_TRUE(button->shows_focus());
  // The helper runs one frame and the call below another, which gives the held count of 2; the key
  // release adds none.
  key(fw::keys::Return, true);
  frame();
  key(fw::keys::Return, false);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
  // Without focus the key does nothing.
  button->release_focus();
  tap_key(fw::keys::Space);
  EXPECT_EQ(log.size(), 3u);
}

// Focus and its visible mark are separate states: a click sets only the first, while keyboard
// navigation shows the mark.
TEST_F(ButtonFixture, ClickGivesFocusWithoutTheFocusRing) {
  click({150, 130});
  EXPECT_TRUE(button->has_focus());
  EXPECT_FALSE(button->shows_focus());
  tap_key(fw::keys::Tab);  // the only focusable control: focus stays, now shown
  EXPECT_TRUE(button->shows_focus());
  click({900, 900});  // a click on nothing ends the focus
  EXPECT_FALSE(button->has_focus());
}

// The hidden button is skipped, so the third Tab wraps round from Second to the first button.
TEST_F(ButtonFixture, TabWalksFocusInTreeOrder) {
  auto* second = tree.root()->add<fw::Button>("Second", "2");
  auto* hidden = tree.root()->add<fw::Button>("Hidden", "3");
  hidden->hide();
  tap_key(fw::keys::Tab);
  EXPECT_TRUE(button->has_focus());
  tap_key(fw::keys::Tab);
  EXPECT_TRUE(second->has_focus());
  tap_key(fw::keys::Tab);
  EXPECT_TRUE(button->has_focus());
  tree.push_input([] {
    auto e = fw::InputEvent::key_event(fw::keys::Tab, true);
    e.shift = true;
    return e;
  }());
  frame();
  EXPECT_TRUE(second->has_focus());
}

// The button is shown again before the release, so the pointer is over it once more; the press
// must still not turn into a click.
TEST_F(ButtonFixture, HidingAHeldButtonEndsThePress) {
  press({150, 130});
  button->hide();
  frame();
  button->show();
  release({150, 130});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonFixture, PausedButtonsHearNothingUnlessAlwaysProcess) {
  auto* menu = tree.root()->add<fw::Button>("Menu");
  menu->set_rect({500, 100, 100, 50});
  menu->set_pause_mode(fw::PauseMode::Always);
  int menu_presses = 0;
  menu->pressed.connect([&] { ++menu_presses; });
  tree.set_paused(true);
  click({150, 130});
  click({550, 120});
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(menu_presses, 1);
}

// The release arrives while the button cannot hear it. The press must not survive the pause, or
// the button would stay held and the next click would go wrong.
TEST_F(ButtonFixture, ReleasedWhilePausedEndsThePress) {
  press({150, 130});
  tree.set_paused(true);
  release({150, 130});
  tree.set_paused(false);
  EXPECT_FALSE(button->is_held());
  click({150, 130});  // and the next click works
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "down", "up", "pressed"}));
}

// queue_free puts off the deletion, so the handler can finish on a live button. The pointer then
// moves over the same spot, where the Gui must hold no pointer to the freed node as hovered or
// focused.
TEST_F(ButtonFixture, ButtonFreedInItsOwnHandlerIsForgotten) {
  button->pressed.connect([this] { button->queue_free(); });
  click({150, 130});
  frame();
  move({150, 130});
  EXPECT_EQ(gui.hovered(), nullptr);
  EXPECT_EQ(gui.focused(), nullptr);
}

TEST_F(ButtonFixture, MinimumSizeHoldsTheCaption) {
  const fw::Vec2 text = fw::metrics().text_size("Ok", {});
  EXPECT_GE(button->combined_minimum_size().x, text.x);
  // No frame runs between the new text and the size check, so the wider minimum must already
  // apply.
  button->set_text("A much longer caption");
  EXPECT_GE(button->size().x, fw::metrics().text_size("A much longer caption", {}).x);
}

TEST_F(ButtonFixture, ClickMaskLimitsTheTextureButton) {
  auto* tb = tree.root()->add<fw::TextureButton>("Round");
  tb->set_expand(true);
  tb->set_rect({600, 600, 100, 100});
  // The 10 by 10 mask is stretched over the 100 by 100 button, so one cell covers 10 units. A
  // click 20 units in lands in column 2, which is set; one 80 units in lands in column 8, which is
  // not.
  fw::BitMask mask(10, 10);
  mask.fill_rect(0, 0, 5, 10, true);  // the left half only
  tb->set_click_mask(mask);
  watch(tb);
  click({620, 650});
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
  log.clear();
  click({680, 650});
  EXPECT_TRUE(log.empty());
}

}  // namespace
