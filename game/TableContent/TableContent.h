// TableContent: the preparation table — its body with the five ingredient areas, the pot and
// the serving area — and the button that puts the whole table away and brings it back. While
// the table is away the order timer is paused.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class BaseButton;
}  // namespace fw

namespace game {

class TableContent : public fw::Control {
 public:
  static constexpr const char* kShowHideTag = "ShowHideBtn";

  static constexpr const char* kId = "game/TableContent/TableContent";
  explicit TableContent(std::string name = "TableContent");
  // The element tree of the preparation table with its areas, the tab and the slide.
  static std::unique_ptr<fw::Node> build_scene();

  // Puts the table away when its body shows, brings it back otherwise.
  void toggle();

  fw::Control* body() const { return body_; }
  fw::BaseButton* show_hide_button() const { return button_; }
  fw::AnimationPlayer* anim() const { return anim_; }

  void ready() override;

 private:
  fw::Control* body_ = nullptr;
  fw::BaseButton* button_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
