/*
 * Turns input events into per-action state that is polled by name. Each frame begin_frame has to
 * run first to clear the one-frame marks; feed then matches every press or release against the
 * bindings of all actions, so a single event can drive several. The held count tells how many
 * bound inputs are down, and the marks are set only when it leaves zero or returns to it.
 */
#include "framework/scene/InputMap.h"

namespace fw {

// Each add_action comes before its binds, which ignore a name not yet added. Return, keypad Enter
// and Space serve both "next" and "ui_accept", so one press sets both.
void InputMap::add_default_actions() {
  add_action("drag");
  bind_mouse("drag", MouseButton::Left);
  bind_touch("drag");
  add_action("screenshot");
  bind_key("screenshot", keys::F12);
  bind_key("screenshot", keys::PrintScreen);
  add_action("debug2");
  bind_key("debug2", keys::F2);
  add_action("next");
  bind_key("next", keys::Return);
  bind_key("next", keys::KpEnter);
  bind_key("next", keys::Space);
  bind_mouse("next", MouseButton::Left);
  add_action("ui_accept");
  bind_key("ui_accept", keys::Return);
  bind_key("ui_accept", keys::KpEnter);
  bind_key("ui_accept", keys::Space);
  add_action("ui_cancel");
  bind_key("ui_cancel", keys::Escape);
  add_action("toggle_fullscreen");
  bind_key("toggle_fullscreen", keys::F11);
}

// Adding a name again keeps its bindings and held count.
void InputMap::add_action(std::string name) { actions_.try_emplace(std::move(name)); }

void InputMap::bind_key(std::string_view action, int key) {
  auto it = actions_.find(action);
  if (it != actions_.end()) it->second.bindings.push_back({Binding::Kind::Key, key});
}

void InputMap::bind_mouse(std::string_view action, MouseButton button) {
  auto it = actions_.find(action);
  if (it != actions_.end()) it->second.bindings.push_back({Binding::Kind::Mouse, static_cast<int>(button)});
}

void InputMap::bind_touch(std::string_view action) {
  auto it = actions_.find(action);
  if (it != actions_.end()) it->second.bindings.push_back({Binding::Kind::Touch, 0});
}

bool InputMap::has_action(std::string_view action) const { return actions_.count(action) > 0; }

bool InputMap::binding_matches(const Binding& b, const InputEvent& e) {
  switch (b.kind) {
    case Binding::Kind::Key: return e.type == InputEvent::Type::Key && !e.echo && e.key == b.code;
    case Binding::Kind::Mouse:
      return e.type == InputEvent::Type::MouseButton && static_cast<int>(e.button) == b.code;
    // Only touch index 0 counts, so further fingers neither press nor release an action.
    case Binding::Kind::Touch: return e.type == InputEvent::Type::Touch && e.touch_index == 0;
  }
  return false;
}

// True for the release as well as the press; event.pressed tells them apart.
bool InputMap::event_matches(const InputEvent& event, std::string_view action) const {
  auto it = actions_.find(action);
  if (it == actions_.end()) return false;
  for (const auto& b : it->second.bindings)
    if (binding_matches(b, event)) return true;
  return false;
}

bool InputMap::is_action_pressed(std::string_view action) const {
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.held > 0;
}

bool InputMap::is_action_just_pressed(std::string_view action) const {
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.just_pressed;
}

bool InputMap::is_action_just_released(std::string_view action) const {
  auto it = actions_.find(action);
  return it != actions_.end() && it->second.just_released;
}

void InputMap::begin_frame() {
  for (auto& [name, a] : actions_) {
    a.just_pressed = false;
    a.just_released = false;
  }
}

void InputMap::feed(const InputEvent& event) {
  if (event.is_pointer()) pointer_ = event.position;
  const bool is_press_kind = event.type == InputEvent::Type::Key ||
                             event.type == InputEvent::Type::MouseButton ||
                             event.type == InputEvent::Type::Touch;
  if (!is_press_kind || event.echo) return;
  for (auto& [name, a] : actions_) {
    for (const auto& b : a.bindings) {
      if (!binding_matches(b, event)) continue;
      if (event.pressed) {
        // With Return and Space both bound to "next", pressing both takes held from 0 to 2 and
        // marks just_pressed once; letting one go leaves 1, and just_released waits for the
        // second.
        if (a.held == 0) a.just_pressed = true;
        ++a.held;
      } else if (a.held > 0) {
        --a.held;
        if (a.held == 0) a.just_released = true;
      }
    }
  }
}

// The real release may still arrive later; feed then finds held at 0 and does not report it twice.
void InputMap::release_all() {
  for (auto& [name, a] : actions_) {
    if (a.held > 0) a.just_released = true;
    a.held = 0;
  }
}

}  // namespace fw
