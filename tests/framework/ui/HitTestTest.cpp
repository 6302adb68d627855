/*
 * Checks which control lies under the pointer, who receives a click, and where and when tooltips
 * appear. The tests build controls under a headless tree and either ask the Gui directly for the
 * control at a point or push pointer events and run frames. Hovering is tested both for the right
 * answer and for the work it saves, by counting how often a control is asked. Tooltip placement is
 * also tested as a plain calculation, without a tree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "GuiFixture.h"
#include "framework/scene/CanvasItem.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Control.h"
#include "framework/scene/DrawOrder.h"

namespace {

using uitest::GuiFixture;

struct HitTest : GuiFixture {
  fw::Control* box(fw::Node* parent, const std::string& name, fw::Rect2 r) {
    auto* c = parent->add<fw::ColorRect>(name);
    c->set_rect(r);
    return c;
  }
  // Turns the answer into a name, with "none" for no control, so a mismatch reads clearly.
  std::string hit(fw::Vec2 p) {
    fw::Control* c = gui.control_at(p);
    return c ? c->name() : "none";
  }
};

TEST_F(HitTest, TopMostWinsByLayerZAndTreeOrder) {
  fw::Node* root = tree.root();
  box(root, "Back", {0, 0, 100, 100});
  box(root, "Front", {0, 0, 100, 100});
  EXPECT_EQ(hit({50, 50}), "Front");
  root->find_as<fw::Control>("Back")->set_z_index(1);
  EXPECT_EQ(hit({50, 50}), "Back");
  auto* layer = root->add<fw::CanvasLayer>("Hud", 2);
  box(layer, "Hud", {40, 40, 20, 20});
  EXPECT_EQ(hit({50, 50}), "Hud");
  // The layer's offset moves what it holds.
  layer->set_offset({100, 0});
  // The offset carries Hud from x 40..60 to x 140..160, which uncovers Back at the old point.
  EXPECT_EQ(hit({50, 50}), "Back");
  EXPECT_EQ(hit({150, 50}), "Hud");
  // A hidden layer hides its items from the pointer too.
  layer->set_visible(false);
  EXPECT_EQ(hit({150, 50}), "none");
}

TEST_F(HitTest, IgnoreLetsThePointerThroughPassBubblesToTheParent) {
  fw::Node* root = tree.root();
  auto* button = root->add<fw::Button>("Button");
  button->set_rect({0, 0, 100, 100});
  int presses = 0;
  button->pressed.connect([&] { ++presses; });
  auto* glass = box(root, "Glass", {0, 0, 100, 100});
  glass->set_mouse_filter(fw::MouseFilter::Ignore);
  // Glass was added later and covers the button entirely, so the press can only count if Glass is
  // passed over.
  click({50, 50});
  EXPECT_EQ(presses, 1);

  // A Pass child of the button hands the click it does not take on to the button.
  glass->set_mouse_filter(fw::MouseFilter::Stop);
  // Hidden so that it no longer covers the button for the clicks that follow.
  glass->hide();
  auto* badge = box(button, "Badge", {10, 10, 30, 30});
  badge->set_mouse_filter(fw::MouseFilter::Pass);
  int badge_events = 0;
  badge->gui_event.connect([&](const fw::InputEvent&) { ++badge_events; });
  click({20, 20});
  EXPECT_EQ(presses, 2);
  EXPECT_GT(badge_events, 0);
  // A Stop child keeps it.
  badge->set_mouse_filter(fw::MouseFilter::Stop);
  click({20, 20});
  EXPECT_EQ(presses, 2);
}

// Counts how often the hover test asks it whether the pointer is on it.
struct CountingBox : fw::ColorRect {
  using fw::ColorRect::ColorRect;
  // Mutable because has_point is const and still has to count.
  mutable int asked = 0;
  bool has_point(fw::Vec2 local) const override {
    ++asked;
    return fw::ColorRect::has_point(local);
  }
};

TEST_F(HitTest, ARestingPointerHoversWhatComesUnderItAndIsNotTestedOverAStillScreen) {
  fw::Node* root = tree.root();
  auto* under = root->add<CountingBox>("Under");
  under->set_rect({0, 0, 100, 100});
  auto* other = root->add<CountingBox>("Other");
  other->set_rect({200, 0, 100, 100});
  move({50, 50});
  EXPECT_EQ(gui.hovered(), under);
  // The count is taken after move has run its frame, so the test made for the motion itself is
  // already included.
  const int asked = under->asked;
  frame(30);
  EXPECT_EQ(under->asked, asked) << "nothing moved: the answer is the one already known";
  {
    // A figure with no control in it breathes, every frame.
    auto* figure = root->add<fw::Node2D>("Figure");
    auto* arm = figure->add<fw::Node2D>("Arm");
    frame();
    const int before = under->asked;
    for (int i = 1; i <= 30; ++i) {
      // Both nodes really change in each frame, so it is the absence of a control beneath them
      // that must keep the count still.
      figure->set_scale({1 + i * 0.01, 1 + i * 0.02});
      arm->set_rotation(i * 0.01);
      frame();
    }
    EXPECT_EQ(under->asked, before) << "no control moved: nothing to test again";
    figure->queue_free();
    frame();
  }

  // Each change below brings a different control under the resting pointer.
  struct Change {
    const char* what;
    std::function<void()> apply;
    const char* hovered;
  };
  // Starts at x 500, away from the pointer. Carried comes after Other in the tree, so it lies on
  // top of Other once its holder moves to the origin.
  auto* holder = root->add<fw::Node2D>("Holder");
  holder->set_position({500, 0});
  auto* carried = holder->add<CountingBox>("Carried");
  carried->set_rect({0, 0, 100, 100});
  // The steps are cumulative and their order matters: Under stays hidden from its step on, which
  // is why the last one leaves nothing beneath the pointer.
  const Change changes[] = {
      {"a control moves under it",
       [&] {
         other->set_position({0, 0});
       },
       "Other"},
      {"the control on top is made smaller",
       [&] {
         other->set_size({10, 10});
       },
       "Under"},
      {"the one on top grows again",
       [&] {
         other->set_size({100, 100});
       },
       "Other"},
      {"it lets the pointer through", [&] { other->set_mouse_filter(fw::MouseFilter::Ignore); }, "Under"},
      {"it takes it again", [&] { other->set_mouse_filter(fw::MouseFilter::Stop); }, "Other"},
      {"the one beneath is drawn on top", [&] { under->set_z_index(1); }, "Under"},
      {"it is hidden", [&] { under->hide(); }, "Other"},
      {"a node that is no control carries one under it",
       [&] {
         holder->set_position({0, 0});
       },
       "Carried"},
      {"that node is scaled away from it",
       [&] {
         holder->set_scale({0.1, 0.1});
       },
       "Other"},
      {"the control left under it goes away", [&] { other->queue_free(); }, "none"},
  };
  // No pointer event is pushed here; running a frame alone has to bring the hovered control up to
  // date.
  for (const Change& c : changes) {
    c.apply();
    frame();
    EXPECT_EQ(gui.hovered() ? gui.hovered()->name() : "none", c.hovered) << c.what;
  }
}

TEST_F(HitTest, ControlsInsideAScaledMovedRotatedParent) {
  auto* holder = tree.root()->add<fw::Node2D>("Holder");
  holder->set_position({500, 300});
  holder->set_scale({2, 2});
  auto* b = holder->add<fw::Button>("B");
  b->set_rect({10, 10, 50, 20});  // on the canvas: x 520..620, y 320..360
  int presses = 0;
  b->pressed.connect([&] { ++presses; });
  EXPECT_EQ(hit({610, 355}), "B");
  EXPECT_EQ(hit({625, 340}), "none");
  click({600, 350});
  EXPECT_EQ(presses, 1);
  // The button's own rotation about its pivot: a quarter turn about its centre.
  b->set_pivot_offset({25, 10});
  b->set_rotation(std::acos(-1.0) / 2);
  // The centre stays at canvas (570, 340); the rotated box spans x 550..590, y 290..390.
  EXPECT_EQ(hit({570, 300}), "B");
  // This point lay inside the button before the turn, when it reached x 620.
  EXPECT_EQ(hit({610, 340}), "none");
  // The button's 50 units of width now stand upright, doubled by the holder's scale.
  EXPECT_NEAR(b->get_global_rect().size.y, 100, 1e-9);
  // Scaled to nothing, it cannot be hit.
  holder->set_scale({0, 0});
  // At zero scale everything in the holder collapses onto its origin, (500, 300), so that is the
  // point to probe.
  EXPECT_EQ(hit({500, 300}), "none");
}

TEST_F(HitTest, GlobalPositionRoundTrips) {
  auto* holder = tree.root()->add<fw::Node2D>("Holder");
  holder->set_position({100, 50});
  holder->set_scale({2, 2});
  auto* c = box(holder, "C", {0, 0, 10, 10});
  // The pivot and the control's own scale shift its corner, and the holder scales the result, so
  // the setter has to undo all of it for the getter to agree.
  c->set_pivot_offset({5, 5});
  c->set_scale({3, 3});
  c->set_global_position({400, 400});
  EXPECT_NEAR(c->global_position().x, 400, 1e-9);
  EXPECT_NEAR(c->global_position().y, 400, 1e-9);
}

}  // namespace

namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool overlaps(const fw::Rect2& a, const fw::Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

TEST_F(HitTest, TooltipShowsAfterTheDelayAndHidesOnLeave) {
  auto* b = tree.root()->add<fw::Button>("Help", "?");
  b->set_rect({0, 0, 100, 100});
  b->set_tooltip("Hold to pour");
  move({50, 50});
  // The delay is turned into frames at 60 per second, stopping just short of it; move has already
  // run one frame. The four frames further down then carry the time past the delay.
  frame(static_cast<int>(fw::Theme::current().tooltip.delay * 60) - 2);
  fw::Control* shown = nullptr;
  // Clears shown before each search, so a tip that has gone is not reported again. The result also
  // stays in shown for the checks after the call.
  auto find_tooltip = [&] {
    shown = nullptr;
    fw::visit_draw_order(tree.root(), [&](fw::CanvasItem* item, int layer) {
      if (layer == fw::Gui::kOverlayLayer) shown = dynamic_cast<fw::Control*>(item);
    });
    return shown;
  };
  EXPECT_EQ(find_tooltip(), nullptr);
  frame(4);
  ASSERT_NE(find_tooltip(), nullptr);
  EXPECT_FALSE(overlaps(shown->get_global_rect(), b->get_global_rect()))
      << "the tip leaves its button in view";
  move({500, 500});
  EXPECT_EQ(find_tooltip(), nullptr);
}

TEST(TooltipPlace, KeepsClearOfItsControlAndInsideTheCanvas) {
  struct Case {
    const char* what;
    fw::Rect2 control;
    fw::Vec2 pointer;
  };
  const fw::Vec2 canvas{1920, 1080};
  const fw::Vec2 tip{300, 60};
  // Taken from a fresh theme, as this test has no fixture to reset the current one.
  const fw::Vec2 offset = fw::Theme().tooltip.offset;
  const Case cases[] = {
      {"in the open", {{800, 400}, {120, 120}}, {860, 460}},
      {"the pointer near the control's top", {{800, 400}, {120, 120}}, {860, 402}},
      {"at the right edge", {{1800, 400}, {110, 110}}, {1900, 450}},
      {"at the bottom edge: above it", {{1664, 972}, {220, 84}}, {1700, 1010}},
      {"at the top left corner", {{0, 0}, {280, 84}}, {4, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bottom-edge case shows the conflict to solve: its control ends at y 1056, so a tip 60
    // high below it would reach 1116, beyond the limit of 1072 that the margin of 8 allows.
    const fw::Rect2 placed{fw::Gui::tooltip_place(c.control, c.pointer, offset, tip, canvas), tip};
    EXPECT_FALSE(overlaps(placed, c.control));
    EXPECT_GE(placed.position.x, 8.0);
    EXPECT_GE(placed.position.y, 8.0);
    EXPECT_LE(placed.position.x + tip.x, canvas.x - 8.0);
    EXPECT_LE(placed.position.y + tip.y, canvas.y - 8.0);
    // Keeps the tip from satisfying the other checks by landing far from the pointer.
    EXPECT_LT(std::abs(placed.position.x - c.pointer.x), tip.x + offset.x) << "beside the pointer";
  }
}

}  // namespace
