// LevelSignage: the sign that swings down beside the customer when a visit ends, telling
// whether the customer left satisfied; it goes away again by itself.
#pragma once

#include <string>

#include "framework/scene/CanvasItem.h"

namespace fw {
class AnimationPlayer;
class Label;
}  // namespace fw

namespace game {

class LevelSignage : public fw::Node2D {
 public:
  static constexpr const char* kSatisfied = "Customer Satisfied";
  static constexpr const char* kUnsatisfied = "Customer Unsatisfied";

  explicit LevelSignage(std::string name = "LevelSignage");

  // Sets the verdict and plays "intro"; at its end "intro" runs backwards once.
  void show_signage(bool satisfied);

  fw::Label* label() const { return label_; }
  fw::AnimationPlayer* anim() const { return anim_; }

  void ready() override;

 private:
  void on_finished(const std::string& name);

  fw::Label* label_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  // "intro" is on its way back.
  bool retracting_ = false;
};

}  // namespace game
