/*
 * Replaces the window's event source and clock with a queue and a number that the caller controls.
 * The input helpers only append to `queued_`, and the pointer and touch ones also track the
 * position in `pointer_`; nothing reaches the tree until `pump_events` drains the queue.
 */
#include "framework/app/HeadlessBackend.h"

#include "framework/app/App.h"
#include "framework/app/DisplayServer.h"
#include "framework/render/OffscreenRenderer.h"

namespace fw {

bool HeadlessBackend::open(App&) { return true; }

bool HeadlessBackend::pump_events(App& app) {
  std::vector<InputEvent> events;
  // Emptied before delivery, so input pushed by a handler waits for the next pump instead of
  // changing the list being walked.
  events.swap(queued_);
  // Without a focus loss this lies past the loop's last index and never matches. With 2 events and
  // the loss queued between them it is 1: event 0, the loss, event 1. The loop runs up to size()
  // itself so that a loss after the last event is still reported.
  const std::size_t lost_at = focus_loss_at_.value_or(events.size() + 1);
  focus_loss_at_.reset();
  for (std::size_t i = 0; i <= events.size(); ++i) {
    if (i == lost_at) app.notify_focus_lost();
    if (i < events.size()) app.tree().push_input(events[i]);
  }
  return !quit_requested_;
}

void HeadlessBackend::wait_until(double deadline) {
  if (deadline > clock_) clock_ = deadline;
}

std::optional<Image> HeadlessBackend::capture(SceneTree& tree) {
  const bool transparent = display_server().transparent_background();
  return OffscreenRenderer::render(tree.root(), display_server().canvas_size(),
                                   transparent ? Color(0, 0, 0, 0) : Color::hex(0x2B2320));
}

void HeadlessBackend::move_pointer(Vec2 to) {
  // The relative motion needs the old position, so `pointer_` is updated afterwards.
  push(InputEvent::mouse_motion(to, to - pointer_));
  pointer_ = to;
}

void HeadlessBackend::press(Vec2 at, MouseButton button) {
  if (!(at == pointer_)) move_pointer(at);
  push(InputEvent::mouse_button(at, true, button));
}

void HeadlessBackend::release(Vec2 at, MouseButton button) {
  if (!(at == pointer_)) move_pointer(at);
  push(InputEvent::mouse_button(at, false, button));
}

void HeadlessBackend::click(Vec2 at, MouseButton button) {
  press(at, button);
  release(at, button);
}

void HeadlessBackend::key(int code, bool down) { push(InputEvent::key_event(code, down)); }

void HeadlessBackend::tap_key(int code) {
  key(code, true);
  key(code, false);
}

void HeadlessBackend::type_text(std::string utf8) { push(InputEvent::text_input(std::move(utf8))); }

void HeadlessBackend::touch(Vec2 at, bool down, int index) {
  pointer_ = at;
  push(InputEvent::touch(at, down, index));
}

}  // namespace fw
