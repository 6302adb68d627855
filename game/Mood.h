// Mood: the current customer's mood, with a face for how happy they are and the last change
// floating up beside it (+4 in green, -5 in red).
#pragma once

#include <memory>

#include "framework/core/Value.h"
#include "game/ReadoutLabel.h"

namespace game {

class Mood : public ReadoutLabel {
 public:
  static constexpr fw::Color kGain{0.0, 0.521569, 0.058824};
  static constexpr fw::Color kLoss{0.726563, 0.0, 0.0};

  explicit Mood(std::string name = "Mood");

  // Face by the lowest mood it stands for, walked in this order:
  // {"happy": {"target_value": 90, "texture": ...}, "smile": ..., "neutral": ..., "sad": ...}.
  const fw::Value mood_map;

  // The face for `mood`: the first entry whose target is at or below it; "" when none is.
  std::string icon_for(int mood) const;
  // Shows the face for the current mood; a mood that matches no entry keeps the face.
  void choose_icon();

  void enter_tree() override;
  void process(double dt) override;

  static std::unique_ptr<fw::Node> build_scene();

 private:
  void on_mood_changed(bool gain, int amount);

  fw::Connection subscription_;
};

}  // namespace game
