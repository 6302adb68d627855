// Animation: a developer screen with one animated element, to try an animation and its reset
// pose: `play_animation(true)` plays "sample" (a bowl that hops), false plays
// "RESET", which puts everything back as built.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class SceneRegistry;
}  // namespace fw

namespace game {

class Animation : public fw::Control {
 public:
  static constexpr const char* kId = "game/demos/Animation";

  explicit Animation(std::string name = "Animation");

  void play_animation(bool play);

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::AnimationPlayer* anim_ = nullptr;
};

}  // namespace game
