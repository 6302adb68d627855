/*
 * Plays out drags from a source control to a drop target and checks what is delivered and which
 * signals the source raises. A drag starts once a pressed pointer has moved far enough; the
 * source's callback then supplies the data and a preview. The Gui asks the control under the
 * pointer whether it accepts the data, and the release either drops it there or ends the drag as
 * failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/TextureRect.h"

namespace {

using uitest::GuiFixture;

// A noodle source on the left, a pot on the right that takes drops while not busy.
struct DragFixture : GuiFixture {
  fw::TextureRect* noodle = nullptr;
  fw::ColorRect* pot = nullptr;
  bool pot_busy = false;
  std::vector<std::string> dropped;
  std::vector<bool> ended;
  int started = 0;

  void SetUp() override {
    GuiFixture::SetUp();
    noodle = tree.root()->add<fw::TextureRect>("Noodle");
    noodle->set_rect({0, 0, 100, 100});
    // Builds the preview as well as the data, and hands over ownership of the preview with the
    // move.
    noodle->drag_data_fn = [this](fw::Vec2) {
      fw::Value data;
      data["value_name"] = "Noodle_1";
      auto preview = std::make_unique<fw::ColorRect>("Preview");
      preview->set_size({40, 20});
      noodle->set_drag_preview(std::move(preview));
      return data;
    };
    noodle->drag_started.connect([this] { ++started; });
    noodle->drag_ended.connect([this](bool ok) { ended.push_back(ok); });
    pot = tree.root()->add<fw::ColorRect>("Pot");
    pot->set_rect({500, 0, 200, 200});
    // Refuses data whose value_name is not text, so drop_fn can read it as text without a check of
    // its own.
    pot->can_drop_fn = [this](fw::Vec2, const fw::Value& d) {
      return !pot_busy && d["value_name"].is_text();
    };
    pot->drop_fn = [this](fw::Vec2, const fw::Value& d) { dropped.push_back(d["value_name"].as_text()); };
  }
  // Leaves the pointer down at the target, so that a test can look at the running drag before it
  // releases. The points start inside the noodle, which covers 0 to 100 on both axes.
  void drag_to(fw::Vec2 to) {
    press({50, 50});
    move({60, 50});  // past the threshold
    move(to);
  }
};

TEST_F(DragFixture, AcceptedDropDeliversTheData) {
  drag_to({600, 100});
  EXPECT_TRUE(gui.is_dragging());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(gui.drop_target(), pot);
  release({600, 100});
  EXPECT_FALSE(gui.is_dragging());
  EXPECT_EQ(dropped, (std::vector<std::string>{"Noodle_1"}));
  EXPECT_EQ(ended, (std::vector<bool>{true}));
}

// The first drag ends over the pot while it is busy, the second over empty space while it is free.
// Both must report false to the source.
TEST_F(DragFixture, RefusedOrMissedDropCancels) {
  pot_busy = true;
  drag_to({600, 100});
  EXPECT_EQ(gui.drop_target(), nullptr);
  release({600, 100});
  pot_busy = false;
  drag_to({300, 300});
  release({300, 300});
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(ended, (std::vector<bool>{false, false}));
}

TEST_F(DragFixture, SmallMovesAreNoDrag) {
  press({50, 50});
  move({53, 52});
  release({53, 52});
  EXPECT_EQ(started, 0);
}

TEST_F(DragFixture, TouchReleaseEndsTheDrag) {
  tree.push_input(fw::InputEvent::touch({50, 50}, true));
  frame();
  fw::InputEvent motion;
  motion.type = fw::InputEvent::Type::TouchDrag;
  // A single long motion has to start the drag and find the target, with no smaller step in
  // between.
  motion.position = {600, 100};
  tree.push_input(motion);
  frame();
  EXPECT_TRUE(gui.is_dragging());
  tree.push_input(fw::InputEvent::touch({600, 100}, false));
  frame();
  EXPECT_FALSE(gui.is_dragging());
  EXPECT_EQ(dropped.size(), 1u);
}

TEST_F(DragFixture, PreviewFollowsThePointerAboveEverythingAndGoesAway) {
  drag_to({300, 300});
  fw::Control* preview = gui.drag_preview();
  ASSERT_NE(preview, nullptr);
  // Centred on the pointer by default, on the top layer, and not hit by the pointer.
  EXPECT_EQ(preview->position(), fw::Vec2(280, 290));
  move({320, 330});
  EXPECT_EQ(preview->global_position(), fw::Vec2(300, 320));
  auto* layer = dynamic_cast<fw::CanvasLayer*>(preview->parent());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->layer(), fw::Gui::kOverlayLayer);
  EXPECT_NE(gui.control_at({320, 330}), preview);
  release({320, 330});
  frame();
  // Only the preview goes; the layer that held it stays and can still be read.
  EXPECT_EQ(gui.drag_preview(), nullptr);
  EXPECT_EQ(layer->child_count(), 0u);
}

TEST_F(DragFixture, CancelDragWhenTheWindowLosesFocus) {
  drag_to({600, 100});
  // Cancelling reports false once, and the release that follows must neither drop nor report
  // again.
  gui.cancel_drag();
  release({600, 100});
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(ended, (std::vector<bool>{false}));
  EXPECT_EQ(gui.drag_preview(), nullptr);
}

TEST_F(DragFixture, ADraggedButtonIsNotPressed) {
  auto* b = tree.root()->add<fw::Button>("B");
  b->set_rect({0, 300, 100, 100});
  b->drag_data_fn = [](fw::Vec2) { return fw::Value("x"); };
  std::vector<std::string> log;
  b->pressed.connect([&] { log.push_back("pressed"); });
  b->button_up.connect([&] { log.push_back("up"); });
  press({50, 350});
  move({80, 350});
  EXPECT_TRUE(gui.is_dragging());
  // Released back inside the button, where a plain press would count as a click. The drag has
  // taken that away, so only button_up is raised.
  release({50, 350});
  EXPECT_EQ(log, (std::vector<std::string>{"up"}));
}

// The frame frees the source before the release, so the dragged data must not depend on the node
// that supplied it.
TEST_F(DragFixture, SourceFreedDuringTheDragStillDrops) {
  drag_to({600, 100});
  noodle->queue_free();
  frame();
  release({600, 100});
  EXPECT_EQ(dropped.size(), 1u);
}

}  // namespace
