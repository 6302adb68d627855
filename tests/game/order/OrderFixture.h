// The services plus a counter of the order side's own elements — the readouts, the order
// area, the serving-bowl holder and the condiment notice, built from the registry as the shop
// screen places them — and the controls' input handler for pointer presses.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/InputEvent.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "game/ServicesFixture.h"
#include "game/TableContent/OrderArea.h"
#include "game/TableContent/OrderBowlPattern.h"
#include "game/TableContent/TimeOut.h"

namespace gametest {

class OrderTest : public ServicesTest {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    ServicesTest::SetUp();
    fw::SceneRegistry& registry = tree->registry();
    registry.add("test/Counter", [&registry] {
      auto counter = std::make_unique<fw::Control>("Counter");
      counter->set_rect({0, 0, 1920, 1080});
      counter->set_mouse_filter(fw::MouseFilter::Ignore);
      for (const char* id :
           {"game/Time", "game/Mood", "game/KG", "game/RamenAccuracy", "game/TableContent/OrderArea",
            "game/TableContent/Bowl", "game/ui/CondimentNotice"})
        counter->add_child(registry.instance(id));
      counter->find_as<fw::Control>("OrderArea")->set_position({1210, 96});
      counter->find_as<fw::Control>("Bowl")->set_position({700, 330});
      return counter;
    });
    gui = std::make_unique<fw::Gui>(*tree);
    ASSERT_TRUE(tree->set_current_scene("test/Counter"));
  }
  void TearDown() override {
    gui.reset();
    ServicesTest::TearDown();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) tree->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  fw::Node* screen() const { return tree->current_scene(); }
  template <typename T = fw::Node>
  T* at(const std::string& path) const {
    return screen()->find_as<T>(path);
  }
  // The order tickets hanging now (not the ones on their way out).
  std::vector<fw::Node*> order_bowls() const { return tree->nodes_tagged("bowl_order"); }
  game::OrderBowlPattern* order_bowl() const {
    auto all = order_bowls();
    return all.empty() ? nullptr : dynamic_cast<game::OrderBowlPattern*>(all.back());
  }
  game::TimeOut* timer_bar() const {
    game::OrderBowlPattern* o = order_bowl();
    return o ? o->find_as<game::TimeOut>("Card/TimeOut") : nullptr;
  }
  // A new order, as the speech box asks for it when the order line ends.
  game::OrderBowlPattern* start_order() {
    bowl().start_order();
    return order_bowl();
  }

  void click(const fw::Control* c) {
    const fw::Vec2 p = c->get_global_rect().center();
    tree->push_input(fw::InputEvent::mouse_motion(p));
    tree->push_input(fw::InputEvent::mouse_button(p, true));
    frames(1);
    tree->push_input(fw::InputEvent::mouse_button(p, false));
    frames(1);
  }

  std::unique_ptr<fw::Gui> gui;
};

}  // namespace gametest
