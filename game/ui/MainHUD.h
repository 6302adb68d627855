// MainHUD: a layer with a heads-up bar that slides in ("intro") and out ("outro") when asked.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class SceneRegistry;
}  // namespace fw

namespace game {

class MainHUD : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/MainHUD";

  explicit MainHUD(std::string name = "MainHUD");

  // Cleared by every show_HUD, whichever way it goes.
  bool showing = false;

  // Slides the bar in when `show`, out otherwise.
  void show_HUD(bool show);

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
