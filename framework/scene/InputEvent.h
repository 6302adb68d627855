// One input event, in canvas coordinates (the logical 1920x1080 view). Backends translate
// their native events into these; tests make them by hand.
#pragma once

#include <string>

#include "framework/core/Math.h"

namespace fw {

// A turn of the wheel comes as a press and a release of WheelUp or WheelDown, one per notch.
enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3, WheelUp = 4, WheelDown = 5 };

struct InputEvent {
  enum class Type { MouseButton, MouseMotion, Key, Touch, TouchDrag, Text };

  Type type = Type::MouseMotion;
  Vec2 position;  // pointer or touch position, canvas coordinates
  Vec2 relative;  // motion since the last event
  MouseButton button = MouseButton::None;
  bool pressed = false;  // buttons, keys and touches: down (true) or up (false)
  bool echo = false;     // key repeat
  int key = 0;           // key code (SDL keycode values)
  int touch_index = 0;
  std::string text;                               // typed text (Type::Text), UTF-8
  bool shift = false, ctrl = false, alt = false;  // key modifiers

  static InputEvent mouse_button(Vec2 pos, bool down, MouseButton b = MouseButton::Left) {
    InputEvent e;
    e.type = Type::MouseButton;
    e.position = pos;
    e.pressed = down;
    e.button = b;
    return e;
  }
  static InputEvent mouse_motion(Vec2 pos, Vec2 rel = {}) {
    InputEvent e;
    e.type = Type::MouseMotion;
    e.position = pos;
    e.relative = rel;
    return e;
  }
  static InputEvent key_event(int code, bool down, bool repeat = false) {
    InputEvent e;
    e.type = Type::Key;
    e.key = code;
    e.pressed = down;
    e.echo = repeat;
    return e;
  }
  static InputEvent touch(Vec2 pos, bool down, int index = 0) {
    InputEvent e;
    e.type = Type::Touch;
    e.position = pos;
    e.pressed = down;
    e.touch_index = index;
    return e;
  }

  static InputEvent text_input(std::string utf8) {
    InputEvent e;
    e.type = Type::Text;
    e.text = std::move(utf8);
    return e;
  }

  bool is_pointer() const { return type != Type::Key && type != Type::Text; }
  // A press or release of the primary pointer: the left mouse button or a touch.
  bool is_primary_button() const {
    return (type == Type::MouseButton && button == MouseButton::Left) || type == Type::Touch;
  }
};

// Key codes used by the default actions (same values as SDL keycodes).
namespace keys {
constexpr int Return = '\r';
constexpr int Escape = 27;
constexpr int Space = ' ';
constexpr int Tab = '\t';
constexpr int Backspace = 8;
constexpr int Delete = 127;
constexpr int Left = (1 << 30) | 80;
constexpr int Right = (1 << 30) | 79;
constexpr int Up = (1 << 30) | 82;
constexpr int Down = (1 << 30) | 81;
constexpr int Home = (1 << 30) | 74;
constexpr int End = (1 << 30) | 77;
constexpr int KpEnter = (1 << 30) | 88;
constexpr int F1 = (1 << 30) | 58;
constexpr int F2 = (1 << 30) | 59;
constexpr int F11 = (1 << 30) | 68;
constexpr int F12 = (1 << 30) | 69;
constexpr int PrintScreen = (1 << 30) | 70;
}  // namespace keys

}  // namespace fw
