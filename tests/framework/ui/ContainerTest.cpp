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

struct Child {
  fw::Vec2 min;
  int h_flags = fw::size_flags::Fill;
  int v_flags = fw::size_flags::Fill;
  double ratio = 1.0;
};

struct LayoutCase {
  std::string name;
  std::function<std::unique_ptr<fw::Container>()> make;
  fw::Vec2 size;
  std::vector<Child> children;
  std::vector<fw::Rect2> want;
};

std::unique_ptr<fw::Container> vbox(double sep, fw::BoxContainer::Alignment a = fw::BoxContainer::Alignment::Begin) {
  auto b = std::make_unique<fw::VBoxContainer>();
  b->set_separation(sep);
  b->set_alignment(a);
  return b;
}
std::unique_ptr<fw::Container> hbox(double sep, fw::BoxContainer::Alignment a = fw::BoxContainer::Alignment::Begin) {
  auto b = std::make_unique<fw::HBoxContainer>();
  b->set_separation(sep);
  b->set_alignment(a);
  return b;
}
std::unique_ptr<fw::Container> grid(int cols, double hs, double vs) {
  auto g = std::make_unique<fw::GridContainer>("G", cols);
  g->set_h_separation(hs);
  g->set_v_separation(vs);
  return g;
}

constexpr int kFill = fw::size_flags::Fill;
constexpr int kExpandFill = fw::size_flags::Fill | fw::size_flags::Expand;
constexpr int kCenter = fw::size_flags::ShrinkCenter;
constexpr int kEnd = fw::size_flags::ShrinkEnd;
constexpr auto kMid = fw::BoxContainer::Alignment::Center;
constexpr auto kLast = fw::BoxContainer::Alignment::End;

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, PlacesChildren) {
  const LayoutCase& c = GetParam();
  fw::SceneTree tree;
  fw::Gui gui(tree);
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
  ASSERT_EQ(kids.size(), c.want.size());
  for (std::size_t i = 0; i < kids.size(); ++i)
    EXPECT_EQ(kids[i]->get_rect(), c.want[i]) << c.name << " child " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Layout,
    ::testing::Values(
        LayoutCase{"vbox stacks at minimum", [] { return vbox(10); }, {100, 300},
                   {{{50, 40}}, {{80, 20}}},
                   {{0, 0, 100, 40}, {0, 50, 100, 20}}},
        LayoutCase{"vbox centred group", [] { return vbox(10, kMid); }, {100, 300},
                   {{{50, 40}}, {{80, 20}}},
                   {{0, 115, 100, 40}, {0, 165, 100, 20}}},
        LayoutCase{"vbox group at the end", [] { return vbox(0, kLast); }, {100, 300},
                   {{{50, 40}}}, {{0, 260, 100, 40}}},
        LayoutCase{"vbox cross-axis flags", [] { return vbox(0); }, {100, 100},
                   {{{50, 40}, kCenter}, {{20, 40}, kEnd}},
                   {{25, 0, 50, 40}, {80, 40, 20, 40}}},
        LayoutCase{"hbox expand shares spare room by ratio", [] { return hbox(0); }, {400, 50},
                   {{{100, 10}}, {{0, 10}, kExpandFill}, {{0, 10}, kExpandFill, kFill, 2.0}},
                   {{0, 0, 100, 50}, {100, 0, 100, 50}, {200, 0, 200, 50}}},
        LayoutCase{"hbox expand keeps a large minimum", [] { return hbox(0); }, {300, 50},
                   {{{250, 10}, kExpandFill}, {{0, 10}, kExpandFill}},
                   {{0, 0, 250, 50}, {250, 0, 50, 50}}},
        LayoutCase{"hbox expand without fill keeps its minimum centred", [] { return hbox(0); },
                   {300, 50},
                   {{{100, 10}, fw::size_flags::Expand | kCenter}},
                   {{100, 0, 100, 50}}},
        LayoutCase{"grid columns and rows", [] { return grid(2, 5, 7); }, {0, 0},
                   {{{10, 10}}, {{30, 20}}, {{20, 5}}},
                   {{0, 0, 20, 20}, {25, 0, 30, 20}, {0, 27, 20, 5}}},
        LayoutCase{"grid expanding column", [] { return grid(2, 0, 0); }, {100, 20},
                   {{{10, 10}, kExpandFill}, {{30, 10}}},
                   {{0, 0, 70, 10}, {70, 0, 30, 10}}},
        LayoutCase{"center container", [] { return std::make_unique<fw::CenterContainer>(); },
                   {100, 100}, {{{40, 20}}}, {{30, 40, 40, 20}}},
        LayoutCase{"margin container",
                   [] {
                     auto m = std::make_unique<fw::MarginContainer>();
                     m->set_margins(10, 20, 30, 40);
                     return m;
                   },
                   {200, 200}, {{{0, 0}}}, {{10, 20, 160, 140}}}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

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

  a->hide();
  frame();
  EXPECT_EQ(b->position().y, 0);

  a->show();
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
