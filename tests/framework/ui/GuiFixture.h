// A headless tree with a Gui and helpers that push pointer events and run frames.
#pragma once

#include <gtest/gtest.h>

#include "framework/scene/SceneTree.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Theme.h"

#include <ostream>

namespace fw {
// Readable failure messages for the value types.
inline void PrintTo(const Vec2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// Kept in namespace fw so that GoogleTest finds it by argument-dependent lookup on the type.
inline void PrintTo(const Rect2& r, std::ostream* os) {
  *os << "[" << r.position.x << ", " << r.position.y << " " << r.size.x << "x" << r.size.y << "]";
}
}  // namespace fw

namespace uitest {

constexpr double kDt = 1.0 / 60.0;

// The tree is declared before the Gui that is built from it, so it is constructed first and
// destroyed last. Input is only queued by push_input, so each helper runs a frame after pushing.
struct GuiFixture : ::testing::Test {
  fw::SceneTree tree;
  fw::Gui gui{tree};

  void SetUp() override { fw::Theme::reset_current(); }

  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) tree.frame(kDt);
  }
  void move(fw::Vec2 p) {
    tree.push_input(fw::InputEvent::mouse_motion(p));
    frame();
  }
  // The motion goes first so that the pointer is at the point before the button goes down there.
  void press(fw::Vec2 p) {
    tree.push_input(fw::InputEvent::mouse_motion(p));
    tree.push_input(fw::InputEvent::mouse_button(p, true));
    frame();
  }
  void release(fw::Vec2 p) {
    tree.push_input(fw::InputEvent::mouse_motion(p));
    tree.push_input(fw::InputEvent::mouse_button(p, false));
    frame();
  }
  // Press and release fall in separate frames, so one click advances the tree by two.
  void click(fw::Vec2 p) {
    press(p);
    release(p);
  }
  void key(int code, bool down) {
    tree.push_input(fw::InputEvent::key_event(code, down));
    frame();
  }
  void tap_key(int code) {
    key(code, true);
    key(code, false);
  }
};

}  // namespace uitest
