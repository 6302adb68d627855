// Accessibility: the page of assists, opened beside the settings panel. One tick box a row,
// each with a line saying what it does; a tick takes effect at once and is kept in the
// assists' own record. Close (or Escape) puts the page away with its animation. It answers
// while the game is paused, as the panel it is opened from does.
#pragma once

#include <memory>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/scene/CanvasItem.h"

namespace fw {
class AnimationPlayer;
class Button;
class CheckBox;
class Control;
class SceneRegistry;
}  // namespace fw

namespace game {

class Accessibility : public fw::CanvasLayer {
 public:
  static constexpr const char* kId = "game/ui/Accessibility";
  // A developer screen: the shop with the page open over it (for pictures).
  static constexpr const char* kDemoId = "game/demos/Accessibility";
  // Above the settings panel and the pause menu, below prompts.
  static constexpr int kLayer = 55;

  explicit Accessibility(std::string name = "Accessibility");

  // Shows the page with the ticks as the assists are now; the keyboard starts on the first.
  void open();
  void close();
  bool showing() const { return showing_; }

  // The tick box of each assist, in the order of Assists::entries().
  const std::vector<fw::CheckBox*>& boxes() const { return boxes_; }
  fw::Button* close_button() const { return close_; }

  void enter_tree() override;
  void ready() override;

  fw::Signal<> closed;

  static std::unique_ptr<fw::Node> build_scene();
  static void register_in(fw::SceneRegistry& registry);

 private:
  void refresh();

  bool showing_ = false;
  bool open_when_ready_ = false;
  fw::Control* root_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::Button* close_ = nullptr;
  std::vector<fw::CheckBox*> boxes_;
};

}  // namespace game
