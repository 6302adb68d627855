/*
 * Checks that a node tree can be written as nested calls with designated options, and that
 * animation tracks drive a node only while it exists. The builder calls return owning pointers,
 * and parents take their children from a list, so a test keeps the root and looks at the finished
 * tree. No scene tree or frame loop is needed: signals are emitted and animations applied by hand.
 */
#include "framework/ui/Build.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/scene/AnimTracks.h"

namespace {

using namespace fw::build;
using fw::Vec2;

// Lists direct children only, in tree order, so one comparison covers both which nodes exist and
// where they stand.
std::vector<std::string> names(const fw::Node& n) {
  std::vector<std::string> out;
  for (const auto& c : n.children()) out.push_back(c->name());
  return out;
}

// A script node with constructor arguments, as screens have them.
class Tally : public fw::Control {
 public:
  Tally(std::string name, int start) : fw::Control(std::move(name)), count(start) {}
  int count;
};

TEST(Build, WritesTheTreeAsListedWithEachElementsOptions) {
  fw::Label* title = nullptr;
  // keep stores the raw pointer in title and passes the ownership on to the box. The nullptr entry
  // adds no child, and each expands in place for i = 0 to 2, so five names come out of four real
  // entries.
  auto box = vbox(
      "Content", {.rect = fw::Rect2(10, 20, 300, 400), .tags = {"menu"}, .separation = 12},
      {keep(title, label("Title", {.mouse = fw::MouseFilter::Stop, .text = "Settings", .font_size = 40})),
       nullptr,
       each(3,
            [](int i) {
              return control("Row" + std::to_string(i), {.min_size = Vec2{0, 30}});
            }),
       hslider("Volume", {.min = 0, .max = 200, .value = 150})});

  EXPECT_EQ(names(*box), (std::vector<std::string>{"Title", "Row0", "Row1", "Row2", "Volume"}));
  EXPECT_EQ(box->position(), Vec2(10, 20));
  EXPECT_EQ(box->separation(), 12);
  EXPECT_TRUE(box->has_tag("menu"));
  // An ASSERT, because title is dereferenced right after it and would be null if keep had not
  // stored it.
  ASSERT_EQ(title, box->child(0));
  EXPECT_EQ(title->text(), "Settings");
  EXPECT_EQ(title->mouse_filter(), fw::MouseFilter::Stop);
  // The bounds are set before the value, so a value above the default maximum stays.
  EXPECT_EQ(box->find_as<fw::HSlider>("Volume")->value(), 150);
}

TEST(Build, ScriptsTakeTheOptionsOfTheirFrameworkClass) {
  // with returns the concrete type, so count can be read without a cast, while the options come
  // from the Control base.
  auto tally = with(std::make_unique<Tally>("Tally", 3),
                    {.rect = fw::Rect2(0, 0, 50, 50), .tooltip = "count"}, {label("Caption", {.text = "3"})});
  EXPECT_EQ(tally->count, 3);
  EXPECT_EQ(tally->tooltip(), "count");
  EXPECT_EQ(tally->size(), Vec2(50, 50));
  EXPECT_EQ(names(*tally), (std::vector<std::string>{"Caption"}));

  // A class made from a name; an empty name keeps the one its constructor gives.
  auto t = node<fw::Timer>("", {.wait = 2.5, .one_shot = true});
  EXPECT_EQ(t->name(), "Timer");
  EXPECT_EQ(t->wait_time(), 2.5);
  EXPECT_TRUE(t->one_shot());
}

TEST(Build, ButtonHandlersAreConnected) {
  // Captured by reference, so it is declared before the button and outlives the handler.
  int presses = 0;
  auto b = button("Ok", {.on_pressed = [&presses] { ++presses; }, .text = "OK"});
  b->pressed.emit();
  EXPECT_EQ(presses, 1);
}

TEST(AnimTracks, DriveTheirNodeUntilItIsGone) {
  auto lid = std::make_unique<fw::Control>("Lid");
  fw::Animation a(1.0);
  a.track(fw::anim::position(*lid), {{0.0, Vec2{0, 0}}, {1.0, Vec2{0, -40}}});
  a.track(fw::anim::modulate(*lid), {{0.0, fw::Color{1, 1, 1, 1}}, {1.0, fw::Color{1, 1, 1, 0}}});
  a.track(fw::anim::visible(*lid), {{0.0, true}, {1.0, false}}, fw::Interpolation::Discrete);
  // A property without a ready-made track gets its own setter; here the animated number drives
  // only the x scale and y stays 1.
  a.track(fw::anim::property<double>(*lid,
                                     [](fw::Control& c, double w) {
                                       c.set_scale({w, 1});
                                     }),
          {{0.0, 1.0}, {1.0, 2.0}});

  // Halfway between the keys, y is -20, alpha is 0.5 and the x scale is 1.5. The discrete track
  // does not blend: it holds the key at 0.0 until the one at 1.0 is reached, so the node is still
  // visible.
  a.apply(0.5);
  EXPECT_EQ(lid->position(), Vec2(0, -20));
  EXPECT_DOUBLE_EQ(lid->modulate().a, 0.5);
  EXPECT_TRUE(lid->visible());
  EXPECT_EQ(lid->scale(), Vec2(1.5, 1));
  a.apply(1.0);
  EXPECT_FALSE(lid->visible());

  lid.reset();
  a.apply(0.25);  // would write to freed memory if the tracks outlived their node
}

}  // namespace
