/*
 * Checks where containers place their children and how containers resize when a child's minimum
 * changes. Two tables of cases each feed one parameterized test, which builds a container from a
 * factory, sets its children up, runs a frame and compares sizes or rectangles. The remaining
 * tests use the shared fixture for nested containers and for changes made after the first layout.
 * Results are read after a frame, which is when a layout must have caught up with the changes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/ui/CenterContainer.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/GridContainer.h"
#include "framework/ui/HBoxContainer.h"
#include "framework/ui/Label.h"
#include "framework/ui/MarginContainer.h"
#include "framework/ui/VBoxContainer.h"

namespace {

using uitest::GuiFixture;

// Layout inputs for one child. The cases set only the leading fields they need, and the defaults
// make a child fill its slot on both axes without claiming spare room.
struct Child {
  fw::Vec2 min;
  int h_flags = fw::size_flags::Fill;
  int v_flags = fw::size_flags::Fill;
  // Weight for sharing spare room among expanding children. In a 400 wide hbox with a fixed child
  // of 100, the remaining 300 is split by ratios 1 and 2 into 100 and 200.
  double ratio = 1.0;
};

struct LayoutCase {
  std::string name;
  // A factory rather than a container, because the test framework copies the cases and a
  // unique_ptr cannot be copied. It also gives each test its own fresh container.
  std::function<std::unique_ptr<fw::Container>()> make;
  fw::Vec2 size;
  std::vector<Child> children;
  // One rectangle per child, in the same order as children.
  std::vector<fw::Rect2> want;
};

// Returns the base type, so that the case lambdas for all kinds of container fit the same factory
// signature.
std::unique_ptr<fw::Container> vbox(double sep,
                                    fw::BoxContainer::Alignment a = fw::BoxContainer::Alignment::Begin) {
  auto b = std::make_unique<fw::VBoxContainer>();
  b->set_separation(sep);
  b->set_alignment(a);
  return b;
}
std::unique_ptr<fw::Container> hbox(double sep,
                                    fw::BoxContainer::Alignment a = fw::BoxContainer::Alignment::Begin) {
  auto b = std::make_unique<fw::HBoxContainer>();
  b->set_separation(sep);
  b->set_alignment(a);
  return b;
}
// Each column is as wide as its widest child and each row as high as its highest. With separations
// 5 and 7 and minimums {10, 10}, {30, 20} and {20, 5} in two columns, the second column starts at
// 20 + 5 = 25 and the second row at 20 + 7 = 27.
std::unique_ptr<fw::Container> grid(int cols, double hs, double vs) {
  auto g = std::make_unique<fw::GridContainer>("G", cols);
  g->set_h_separation(hs);
  g->set_v_separation(vs);
  return g;
}

constexpr int kFill = fw::size_flags::Fill;
// Expand claims a share of the spare room and Fill makes the child cover it. In a 100 wide grid,
// an expanding column beside one of 30 gets 70.
constexpr int kExpandFill = fw::size_flags::Fill | fw::size_flags::Expand;
// Across a vbox of width 100, a child of width 50 starts at 25 when centred, and one of width 20
// starts at 80 when placed at the end.
constexpr int kCenter = fw::size_flags::ShrinkCenter;
constexpr int kEnd = fw::size_flags::ShrinkEnd;
// These move the children as a group. In a vbox of height 300, children of 40 and 20 with
// separation 10 take 70, so a centred group starts at 230 / 2 = 115 and its second child at 165.
constexpr auto kMid = fw::BoxContainer::Alignment::Center;
constexpr auto kLast = fw::BoxContainer::Alignment::End;

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesChildren) {
  const LayoutCase& c = GetParam();
  fw::SceneTree tree;
  // Declared after the tree it works on, so it is destroyed first.
  fw::Gui gui(tree);
  // The tree takes ownership of the new container; the raw pointer stays usable as long as the
  // tree lives.
  fw::Container* box = tree.root()->add_child(c.make());
  std::vector<fw::Control*> kids;
  for (const Child& ch : c.children) {
    auto* k = box->add<fw::ColorRect>();
    k->set_custom_minimum_size(ch.min);
    k->set_h_size_flags(ch.h_flags);
    k->set_v_size_flags(ch.v_flags);
    k->set_stretch_ratio(ch.ratio);
    kids.push_back(k);
  }
  box->set_size(c.size);
  tree.frame(uitest::kDt);
  // An ASSERT, because the loop indexes want by child and must not run past its end.
  ASSERT_EQ(kids.size(), c.want.size());
  for (std::size_t i = 0; i < kids.size(); ++i)
    EXPECT_EQ(kids[i]->get_rect(), c.want[i]) << c.name << " child " << i;
}

// Where an equal split would go below a child's minimum, that child keeps its minimum and the
// others share the rest: in 300, a child that needs 250 keeps it and the other gets 50, not 150
// each. A child with Expand but no Fill owns the whole 300 slot yet keeps its width of 100,
// centred at x = 100. The center container puts a {40, 20} child at (100 - 40) / 2 = 30 and (100 -
// 20) / 2 = 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(LayoutCase{"vbox stacks at minimum",
                                 [] { return vbox(10); },
                                 {100, 300},
                                 {{{50, 40}}, {{80, 20}}},
                                 {{0, 0, 100, 40}, {0, 50, 100, 20}}},
                      LayoutCase{"vbox centred group",
                                 [] { return vbox(10, kMid); },
                                 {100, 300},
                                 {{{50, 40}}, {{80, 20}}},
                                 {{0, 115, 100, 40}, {0, 165, 100, 20}}},
                      LayoutCase{"vbox group at the end",
                                 [] { return vbox(0, kLast); },
                                 {100, 300},
                                 {{{50, 40}}},
                                 {{0, 260, 100, 40}}},
                      LayoutCase{"vbox cross-axis flags",
                                 [] { return vbox(0); },
                                 {100, 100},
                                 {{{50, 40}, kCenter}, {{20, 40}, kEnd}},
                                 {{25, 0, 50, 40}, {80, 40, 20, 40}}},
                      LayoutCase{"hbox expand shares spare room by ratio",
                                 [] { return hbox(0); },
                                 {400, 50},
                                 {{{100, 10}}, {{0, 10}, kExpandFill}, {{0, 10}, kExpandFill, kFill, 2.0}},
                                 {{0, 0, 100, 50}, {100, 0, 100, 50}, {200, 0, 200, 50}}},
                      LayoutCase{"hbox expand keeps a large minimum",
                                 [] { return hbox(0); },
                                 {300, 50},
                                 {{{250, 10}, kExpandFill}, {{0, 10}, kExpandFill}},
                                 {{0, 0, 250, 50}, {250, 0, 50, 50}}},
                      LayoutCase{"hbox expand without fill keeps its minimum centred",
                                 [] { return hbox(0); },
                                 {300, 50},
                                 {{{100, 10}, fw::size_flags::Expand | kCenter}},
                                 {{100, 0, 100, 50}}},
                      LayoutCase{"grid columns and rows",
                                 [] { return grid(2, 5, 7); },
                                 {0, 0},
                                 {{{10, 10}}, {{30, 20}}, {{20, 5}}},
                                 {{0, 0, 20, 20}, {25, 0, 30, 20}, {0, 27, 20, 5}}},
                      LayoutCase{"grid expanding column",
                                 [] { return grid(2, 0, 0); },
                                 {100, 20},
                                 {{{10, 10}, kExpandFill}, {{30, 10}}},
                                 {{0, 0, 70, 10}, {70, 0, 30, 10}}},
                      LayoutCase{"center container",
                                 [] { return std::make_unique<fw::CenterContainer>(); },
                                 {100, 100},
                                 {{{40, 20}}},
                                 {{30, 40, 40, 20}}},
                      LayoutCase{"margin container",
                                 [] {
                                   auto m = std::make_unique<fw::MarginContainer>();
                                   // The margins are left, top, right and bottom. In 200 by 200
                                   // they leave 200 - 10 - 30 = 160 by 200 - 20 - 40 = 140,
                                   // starting at {10, 20}.
                                   m->set_margins(10, 20, 30, 40);
                                   return m;
                                 },
                                 {200, 200},
                                 {{{0, 0}}},
                                 {{10, 20, 160, 140}}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "vbox
      // cross-axis flags" becomes "vbox_cross_axis_flags". Names must still differ after the
      // replacement. The cast to unsigned char is needed because isalnum is undefined for negative
      // values.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A container sized to its content follows a child's minimum both ways: it grows while the
// child needs more and gives the room back when it needs less again, but never goes below
// the size asked for it or its own minimum.
struct FollowCase {
  std::string name;
  std::function<std::unique_ptr<fw::Container>()> make;
  fw::Vec2 asked;       // the size set on the container
  fw::Vec2 custom_min;  // the container's own minimum
  // The container's size with the changing child at {10, 10}, then {60, 50}, then {10, 10}
  // again, beside a fixed {20, 10} sibling.
  fw::Vec2 small, grown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FollowCase. Without it, failures would print the case as raw bytes.
void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.name; }

class FollowsChildren : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowsChildren, GrowsAndShrinksBack) {
  const FollowCase& c = GetParam();
  fw::SceneTree tree;
  fw::Gui gui(tree);
  fw::Container* box = tree.root()->add_child(c.make());
  box->set_custom_minimum_size(c.custom_min);
  box->set_size(c.asked);
  auto* changing = box->add<fw::ColorRect>("Changing");
  auto* fixed = box->add<fw::ColorRect>("Fixed");
  fixed->set_custom_minimum_size({20, 10});
  const fw::Vec2 steps[] = {{10, 10}, {60, 50}, {10, 10}};
  // The third step expects the first size again, which fails if a container only ever grows.
  const fw::Vec2 want[] = {c.small, c.grown, c.small};
  for (int i = 0; i < 3; ++i) {
    changing->set_custom_minimum_size(steps[i]);
    tree.frame(uitest::kDt);
    EXPECT_EQ(box->size(), want[i]) << c.name << " step " << i;
    // The child must also get the room it asked for, not just the container.
    EXPECT_GE(changing->size().x, steps[i].x) << c.name << " step " << i;
    EXPECT_GE(changing->size().y, steps[i].y) << c.name << " step " << i;
  }
}

// Along its axis a box adds the minimums and the separation, and across it takes the larger one:
// the vbox is 20 wide and 10 + 10 + 10 = 30 high, then 60 by 50 + 10 + 10 = 70. An asked size of
// {50, 40} wins over {20, 30} but gives way to {60, 70}. A custom minimum height of 30 lifts the
// hbox from 10 to 30 and no longer matters once the child needs 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowsChildren,
    ::testing::Values(
        FollowCase{"vbox", [] { return vbox(10); }, {}, {}, {20, 30}, {60, 70}},
        FollowCase{"hbox", [] { return hbox(10); }, {}, {}, {40, 10}, {90, 50}},
        FollowCase{"grid", [] { return grid(2, 5, 7); }, {}, {}, {35, 10}, {85, 50}},
        FollowCase{"center container",
                   [] { return std::make_unique<fw::CenterContainer>(); },
                   {},
                   {},
                   {20, 10},
                   {60, 50}},
        FollowCase{"margin container",
                   [] {
                     auto m = std::make_unique<fw::MarginContainer>();
                     // The margins add 40 to the width and 60 to the height, so contents of {20,
                     // 10} and {60, 50} give {60, 70} and {100, 110}.
                     m->set_margins(10, 20, 30, 40);
                     return m;
                   },
                   {},
                   {},
                   {60, 70},
                   {100, 110}},
        FollowCase{
            "vbox keeps the size asked for", [] { return vbox(10); }, {50, 40}, {}, {50, 40}, {60, 70}},
        FollowCase{"hbox keeps its own minimum", [] { return hbox(10); }, {}, {0, 30}, {40, 30}, {90, 50}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The change has to travel from the label through the row to the page and back down to the sibling
// below. No container has a size set, so content alone decides, and the first frame's sizes serve
// as the baseline.
TEST_F(GuiFixture, ShorterTextGivesNestedContainersTheirRoomBack) {
  auto* page = tree.root()->add<fw::VBoxContainer>("Page");
  page->set_separation(0);
  auto* row = page->add<fw::HBoxContainer>("Row");
  row->set_separation(0);
  auto* label = row->add<fw::Label>("Label", "ab");
  auto* below = page->add<fw::ColorRect>("Below");
  below->set_custom_minimum_size({10, 10});
  frame();
  const fw::Vec2 short_page = page->size();
  const fw::Vec2 short_row = row->size();
  const double below_y = below->position().y;

  label->set_text("a much longer line of text\non two lines");
  frame();
  ASSERT_GT(page->size().x, short_page.x);
  ASSERT_GT(below->position().y, below_y);

  label->set_text("ab");
  frame();
  EXPECT_EQ(page->size(), short_page);
  EXPECT_EQ(row->size(), short_row);
  // The label is the row's only child and the separation is 0, so the two sizes must agree.
  EXPECT_EQ(label->size(), short_row);
  EXPECT_EQ(below->position().y, below_y);
}

TEST_F(GuiFixture, LayoutFollowsChangesByTheNextFrame) {
  auto* box = tree.root()->add<fw::VBoxContainer>("Box");
  box->set_separation(0);
  auto* a = box->add<fw::ColorRect>("A");
  a->set_custom_minimum_size({10, 10});
  auto* b = box->add<fw::ColorRect>("B");
  b->set_custom_minimum_size({10, 10});
  frame();
  EXPECT_EQ(b->position().y, 10);
  EXPECT_EQ(box->size(), fw::Vec2(10, 20));  // grown to its content

  a->set_custom_minimum_size({10, 30});
  frame();
  EXPECT_EQ(b->position().y, 30);

  // A hidden child takes no room, so B moves up to the top.
  a->hide();
  frame();
  EXPECT_EQ(b->position().y, 0);

  a->show();
  // With B first, A starts below B's height of 10. C, added next, then lands at 10 + 30 = 40.
  box->move_child(b, 0);
  frame();
  EXPECT_EQ(a->position().y, 10);

  auto* c = box->add<fw::ColorRect>("C");
  c->set_custom_minimum_size({5, 5});
  frame();
  EXPECT_EQ(c->position().y, 40);

  // A label's new text grows its parent too.
  auto* label = box->add<fw::Label>("L", "x");
  frame();
  const double before = box->size().y;
  label->set_text("x\ny");
  frame();
  EXPECT_GT(box->size().y, before);
}

// The leaf's width depends on the inner box, whose width depends on the outer one. A single frame
// must carry the 300 all the way down, so parents have to be settled before their children.
TEST_F(GuiFixture, NestedContainersLayOutInOnePass) {
  auto* outer = tree.root()->add<fw::HBoxContainer>("Outer");
  outer->set_separation(0);
  outer->set_size({300, 40});
  auto* inner = outer->add<fw::VBoxContainer>("Inner");
  inner->set_h_size_flags(kExpandFill);
  auto* leaf = inner->add<fw::ColorRect>("Leaf");
  leaf->set_custom_minimum_size({0, 10});
  frame();
  EXPECT_EQ(inner->size().x, 300);
  EXPECT_EQ(leaf->size().x, 300);
}

}  // namespace
