// The services plus what a shop-screen test needs: the shop's scenes in the registry, the
// controls' input handler, and pointer helpers that act only through synthetic input, as a
// player does.
#pragma once

#include <memory>
#include <string>

#include "game/ServicesFixture.h"
#include "framework/scene/InputEvent.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"

namespace gametest {

class ShopTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    tree->input_map().add_default_actions();
    gui = std::make_unique<fw::Gui>(*tree);
  }
  void TearDown() override {
    gui.reset();
    ServicesTest::TearDown();
  }

  static constexpr double kFrame = 1.0 / 60.0;

  void frames(int n) {
    for (int i = 0; i < n; ++i) tree->frame(kFrame);
  }
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

  // --- the pointer, one event per frame as a hand would make them ---
  // Where a player sees the control now (containers laid out as they will be drawn).
  fw::Vec2 centre(const fw::Control* c) {
    fw::Gui::update_layout(tree->root());
    return c->get_global_rect().center();
  }
  void move(fw::Vec2 to) {
    tree->push_input(fw::InputEvent::mouse_motion(to, to - pointer_));
    pointer_ = to;
    frames(1);
  }
  void press(fw::Vec2 at) {
    move(at);
    tree->push_input(fw::InputEvent::mouse_button(at, true));
    frames(1);
  }
  void release(fw::Vec2 at) {
    move(at);
    tree->push_input(fw::InputEvent::mouse_button(at, false));
    frames(1);
  }
  void click(fw::Vec2 at) {
    press(at);
    release(at);
  }
  void click(const fw::Control* c) { click(centre(c)); }
  // Holds the button down over `c` for `held_frames` frames, then lets go.
  void hold(const fw::Control* c, int held_frames) {
    const fw::Vec2 at = centre(c);
    move(at);
    tree->push_input(fw::InputEvent::mouse_button(at, true));
    frames(held_frames);
    tree->push_input(fw::InputEvent::mouse_button(at, false));
    frames(1);
  }
  // Presses on `from`, drags in small steps and lets go on `to`.
  void drag(fw::Vec2 from, fw::Vec2 to) {
    press(from);
    for (int i = 1; i <= 12; ++i) move(fw::lerp(from, to, i / 12.0));
    release(to);
  }

  std::unique_ptr<fw::Gui> gui;
  fw::Vec2 pointer_{960, 540};
};

}  // namespace gametest
