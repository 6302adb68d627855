// SceneTransition: the fade between screens. A display layer above every screen with one
// full-canvas veil and its animation player `Anim`: "outro" darkens the screen that is leaving,
// "intro" lifts the veil from the one that has arrived. Globals owns it, so it outlives every
// screen, and it keeps running while the game is paused (a screen may pause as it arrives).
// While the veil is up it takes the pointer, so a leaving screen is not clicked on its way out.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/Math.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/CanvasItem.h"
#include "framework/ui/ColorRect.h"

namespace game {

class SceneTransition : public fw::CanvasLayer {
 public:
  // Above the screens, the toast and the developer overlay's panels alike.
  static constexpr int kLayer = 200;
  static constexpr double kOutroSeconds = 0.3;
  static constexpr double kIntroSeconds = 0.35;

  SceneTransition();

  fw::AnimationPlayer* anim() const { return anim_; }
  fw::ColorRect* veil() const { return veil_; }
  // How dark the veil is now, 0 (clear) to 1.
  double cover() const { return cover_; }
  // Has the screen `id` made ready ahead (SceneTree::prepare_scene) in the next frame: the
  // frame in which the veil starts to close takes the picture it holds, and building the next
  // screen as well would make it the longest of the fade.
  void prepare_next(std::string id);
  void process(double dt) override;

 private:
  void set_cover(double amount);

  std::string prepare_;
  std::uint64_t prepare_after_ = 0;  // the tree's frame the request came in

  fw::AnimationPlayer* anim_ = nullptr;
  fw::ColorRect* veil_ = nullptr;
  double cover_ = 0.0;
};

}  // namespace game
