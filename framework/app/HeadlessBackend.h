// HeadlessBackend: no window, no sound device, a clock that moves only when told. Tests push
// synthetic pointer, key and touch input (in canvas coordinates); it reaches the tree on the
// next frame, exactly as a windowed frame would deliver it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/app/AppBackend.h"
#include "framework/scene/InputEvent.h"

namespace fw {

class HeadlessBackend : public AppBackend {
 public:
  bool open(App& app) override;
  bool pump_events(App& app) override;
  double now() override { return clock_; }
  // The manual clock jumps straight to the deadline.
  void wait_until(double deadline) override;
  std::string describe() const override { return "headless"; }
  // Draws the tree offscreen, as a windowed capture would.
  std::optional<Image> capture(SceneTree& tree) override;

  // --- the manual clock ---
  void advance(double seconds) { clock_ += seconds; }

  // --- synthetic input, delivered at the next frame ---
  void push(const InputEvent& event) { queued_.push_back(event); }
  void move_pointer(Vec2 to);
  void press(Vec2 at, MouseButton button = MouseButton::Left);
  void release(Vec2 at, MouseButton button = MouseButton::Left);
  // Press and release at one point, in the same frame.
  void click(Vec2 at, MouseButton button = MouseButton::Left);
  void key(int code, bool down);
  // Key down then up.
  void tap_key(int code);
  void type_text(std::string utf8);
  void touch(Vec2 at, bool down, int index = 0);
  // Queues a focus loss after the input queued so far, handled at the next frame like the
  // window's own event.
  void lose_focus() { focus_loss_at_ = queued_.size(); }
  // Makes the next pump report that the player closed the window.
  void request_quit() { quit_requested_ = true; }

  Vec2 pointer() const { return pointer_; }
  std::size_t queued() const { return queued_.size(); }

 private:
  double clock_ = 0.0;
  Vec2 pointer_;
  std::vector<InputEvent> queued_;
  // Where in `queued_` the focus was lost, if it was.
  std::optional<std::size_t> focus_loss_at_;
  bool quit_requested_ = false;
};

}  // namespace fw
