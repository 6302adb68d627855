// Named input actions ("drag", "screenshot", "next", ...) bound to keys, mouse buttons and
// touch, with their state for the current frame: just pressed, pressed, just released.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene/InputEvent.h"

namespace fw {

class InputMap {
 public:
  struct Binding {
    enum class Kind { Key, Mouse, Touch } kind = Kind::Key;
    int code = 0;  // key code or mouse button number
  };

  // The game's actions with their default bindings.
  void add_default_actions();

  void add_action(std::string name);
  void bind_key(std::string_view action, int key);
  void bind_mouse(std::string_view action, MouseButton button);
  void bind_touch(std::string_view action);
  bool has_action(std::string_view action) const;

  // Whether `event` is a press or release of `action` (ignores key repeats).
  bool event_matches(const InputEvent& event, std::string_view action) const;

  bool is_action_pressed(std::string_view action) const;
  bool is_action_just_pressed(std::string_view action) const;
  bool is_action_just_released(std::string_view action) const;

  // Called by the scene tree: `begin_frame` clears the just-pressed/released marks, then each
  // event of the frame is fed through `feed`.
  void begin_frame();
  void feed(const InputEvent& event);
  // Forgets every held action, e.g. when the window loses focus.
  void release_all();

  // Pointer position of the last pointer event, canvas coordinates.
  Vec2 pointer_position() const { return pointer_; }

 private:
  struct Action {
    std::vector<Binding> bindings;
    int held = 0;  // number of bound inputs currently down
    bool just_pressed = false;
    bool just_released = false;
  };
  static bool binding_matches(const Binding& b, const InputEvent& e);

  std::map<std::string, Action, std::less<>> actions_;
  Vec2 pointer_;
};

}  // namespace fw
