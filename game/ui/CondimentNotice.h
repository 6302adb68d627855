// CondimentNotice: the one-time popup that explains condiments, raised by the first order of
// a play-through that asks for one. It pauses the game until the player presses OK.
#pragma once

#include <memory>

#include "framework/scene/CanvasItem.h"

namespace game {

class CondimentNotice : public fw::CanvasLayer {
 public:
  static constexpr int kLayer = 40;

  explicit CondimentNotice(std::string name = "CondimentNotice");

  // True from the moment the notice comes up until OK is pressed.
  bool showing() const { return showing_; }

  void enter_tree() override;
  // On display_condiment_notif.
  void show_notice();
  // OK pressed.
  void dismiss();

  static std::unique_ptr<fw::Node> build_scene();

 private:
  void on_animation_finished(const std::string& name);

  bool showing_ = false;
  // The game was already paused when the notice came up, so OK leaves the pause to whoever
  // paused it.
  bool pause_override_ = false;
  fw::Connection subscription_;
  fw::Connection finished_;
};

}  // namespace game
