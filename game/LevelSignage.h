// LevelSignage: the sign that swings down beside the customer when a visit ends, telling
// whether the customer left satisfied; it goes away again by itself.
#pragma once

#include <memory>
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

  static constexpr const char* kId = "game/LevelSignage";
  explicit LevelSignage(std::string name = "LevelSignage");
  // The element tree of the signage: the board, its label and the swing.
  static std::unique_ptr<fw::Node> build_scene();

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
