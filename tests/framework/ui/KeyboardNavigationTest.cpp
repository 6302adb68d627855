#include <memory>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/ui/Button.h"
#include "framework/ui/Control.h"
#include "framework/ui/HSlider.h"

namespace uitest {
namespace {

using fw::Vec2;

// A 3x2 grid of buttons on a screen, and a dialog (hidden at first) with two buttons of its own.
struct NavFixture : GuiFixture {
  fw::Control* screen = nullptr;
  fw::Control* dialog = nullptr;
  std::vector<fw::Button*> grid;
  fw::Button* yes = nullptr;
  fw::Button* no = nullptr;
  std::vector<std::string> pressed;

  void SetUp() override {
    GuiFixture::SetUp();
    auto root = std::make_unique<fw::Control>("Screen");
    root->set_rect({{0, 0}, {1920, 1080}});
    root->set_mouse_filter(fw::MouseFilter::Ignore);
    screen = root.get();
    for (int row = 0; row < 2; ++row)
      for (int col = 0; col < 3; ++col) {
        const std::string name = "B" + std::to_string(row) + std::to_string(col);
        auto* b = screen->add<fw::Button>(name, name);
        b->set_rect({{100.0 + col * 300, 100.0 + row * 200}, {200, 80}});
        b->pressed.connect([this, name] { pressed.push_back(name); });
        grid.push_back(b);
      }
    dialog = screen->add<fw::Control>("Dialog");
    dialog->set_rect({{600, 600}, {700, 300}});
    dialog->set_modal(true);
    dialog->hide();
    yes = dialog->add<fw::Button>("Yes", "Yes");
    yes->set_rect({{20, 200}, {200, 80}});
    no = dialog->add<fw::Button>("No", "No");
    no->set_rect({{400, 200}, {200, 80}});
    yes->pressed.connect([this] { pressed.push_back("Yes"); });
    no->pressed.connect([this] { pressed.push_back("No"); });
    tree.root()->add_child(std::move(root));
    frame();
  }
  fw::Control* focused() { return gui.focused(); }
};

TEST_F(NavFixture, ArrowsMoveToTheNearestControlThatWayAndRoundTheRingAtTheEdge) {
  struct Step {
    int key;
    const char* lands_on;
  };
  const Step steps[] = {
      {fw::keys::Down, "B00"},   // nothing focused: the first control
      {fw::keys::Right, "B01"},  // same row
      {fw::keys::Down, "B11"},   // straight below, not the nearer-in-order B10
      {fw::keys::Left, "B10"},  {fw::keys::Up, "B00"},
      {fw::keys::Up, "B12"},  // nothing above: back round the ring
      {fw::keys::Down, "B00"},
  };
  for (const Step& s : steps) {
    tap_key(s.key);
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->name(), s.lands_on);
    EXPECT_TRUE(focused()->shows_focus());
  }
}

TEST_F(NavFixture, EnterAndSpacePressTheFocusedButtonDisabledOnesAreSkipped) {
  grid[1]->set_disabled(true);
  tap_key(fw::keys::Tab);
  tap_key(fw::keys::Tab);
  EXPECT_EQ(focused(), grid[2]);  // B01 is disabled: Tab passes it
  tap_key(fw::keys::Return);
  tap_key(fw::keys::Space);
  EXPECT_EQ(pressed, (std::vector<std::string>{"B02", "B02"}));
}

TEST_F(NavFixture, AnOpenDialogHoldsTheKeyboardAndGivesTheFocusBackWhenItCloses) {
  grid[4]->grab_focus();
  dialog->show();
  frame();
  // Keys no longer reach the button beneath the dialog.
  tap_key(fw::keys::Return);
  EXPECT_TRUE(pressed.empty());
  std::vector<std::string> visited;
  for (int i = 0; i < 4; ++i) {
    tap_key(fw::keys::Tab);
    visited.push_back(focused()->name());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"Yes", "No", "Yes", "No"}));
  tap_key(fw::keys::Return);
  EXPECT_EQ(pressed, (std::vector<std::string>{"No"}));

  dialog->hide();
  frame();
  EXPECT_EQ(focused(), grid[4]);  // where the player was before it opened
  EXPECT_TRUE(grid[4]->shows_focus());
}

TEST_F(NavFixture, EscapeBacksOutOfTheTopMostThingAndNeverPastAnOpenDialog) {
  std::vector<std::string> calls;
  screen->cancel_fn = [&] {
    calls.push_back("screen");
    return true;
  };
  tap_key(fw::keys::Escape);
  EXPECT_EQ(calls, (std::vector<std::string>{"screen"}));

  // The dialog answers first; the screen beneath is not asked.
  dialog->cancel_fn = [&] {
    calls.push_back("dialog");
    dialog->hide();
    return true;
  };
  dialog->show();
  frame();
  tap_key(fw::keys::Escape);
  EXPECT_EQ(calls, (std::vector<std::string>{"screen", "dialog"}));
  EXPECT_FALSE(dialog->visible());

  // A dialog that cannot be backed out of keeps Escape from what lies beneath it.
  dialog->cancel_fn = nullptr;
  dialog->show();
  frame();
  tap_key(fw::keys::Escape);
  EXPECT_EQ(calls.size(), 2u);

  // A key held down repeats; Escape acts on the press only.
  dialog->hide();
  frame();
  tree.push_input(fw::InputEvent::key_event(fw::keys::Escape, true, true));
  frame();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(NavFixture, ASliderKeepsLeftAndRightUpAndDownLeaveIt) {
  auto* slider = screen->add<fw::HSlider>("Volume");
  slider->set_rect({{100, 500}, {400, 40}});
  slider->set_max(10);
  slider->set_value(5);
  frame();
  slider->grab_focus();
  tap_key(fw::keys::Right);
  EXPECT_EQ(focused(), slider);
  EXPECT_GT(slider->value(), 5);
  tap_key(fw::keys::Up);
  EXPECT_NE(focused(), slider);
}

}  // namespace
}  // namespace uitest
