// Character: the customer at the counter. It walks the customers of the roster in one after
// another, shows the figure of the current body stage, reacts to every judged order (eating or
// angry, and a little growth), and walks a leaving customer out before the next one comes in.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/scene/CanvasItem.h"
#include "game/TrackedRef.h"

namespace fw {
class AnimationPlayer;
class AudioPlayer;
class Timer;
}  // namespace fw

namespace game {

class LevelSignage;

class Character : public fw::Node2D {
 public:
  static constexpr const char* kCoverTag = "screnn_cover";
  static constexpr const char* kUnknownCustomer = "the save charcater doesn't exist";

  static constexpr const char* kId = "game/Character";
  explicit Character(std::string name = "Character");
  // The element tree of the customer: the walker holding her figure, the walks and the growth.
  static std::unique_ptr<fw::Node> build_scene();

  // The current customer's place in Globals.ordered_characters_keys.
  int current_character_index = 0;
  // The body stage whose figure was last shown; null until a stage figure is shown.
  fw::Value previous_body_type;
  // From the start of a walk-in until an arrival animation ends.
  bool character_walking = true;
  // Per customer: the figure scene shown while walking in.
  fw::Value _idle_default;
  // Per customer: {stage key: {"texture": scene, "position": vec2, "scale": vec2}}, in stage
  // order; the last key is the stage at which the customer leaves.
  fw::Value body_type;

  // --- the visit cycle ---
  // Makes the next customer of the roster current and gives Globals its stored mood.
  void choose_character();
  void walk_in();
  // Shows the figure of `scene_id`; a stage `entry` places it (saved growth first).
  void show_scene(const std::string& scene_id, const fw::Value* entry);
  // Shows the figure matching the walk or the current stage; at the last stage asks to leave.
  void refresh_figure();
  void on_positive_comment(bool satisfied);
  void on_character_leave();
  void on_animation_finished(const std::string& name);

  // --- elements ---
  fw::Node2D* figure_holder() const { return holder_; }
  // The figure held now, or null.
  fw::Node2D* figure() const;
  // The figure's own animation player ("eating", "angry"), or null.
  fw::AnimationPlayer* figure_player() const;
  fw::AnimationPlayer* player_animation() const { return anim_; }
  fw::Timer* leave_delay() const { return leave_delay_; }
  LevelSignage* signage() const { return signage_; }
  fw::CanvasItem* screen_cover() const { return cover_.get(); }

  void ready() override;
  // The figure she will walk in with (or, in a restored game, the one of her stage), so its
  // images are decoded before the shop is shown.
  void preview(const fw::SceneRegistry& registry) override;

 private:
  void show_cover(bool shown);
  // The stage table of the current customer, or null for an unknown one.
  const fw::Value* stages() const;
  bool knows_current_customer() const;

  fw::Node2D* holder_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::AnimationPlayer* stage_anim_ = nullptr;  // "grow": a new stage's figure fills out
  fw::Timer* leave_delay_ = nullptr;
  fw::AudioPlayer* hum_ = nullptr;
  fw::AudioPlayer* angry_ = nullptr;
  LevelSignage* signage_ = nullptr;
  TrackedRef<fw::CanvasItem> cover_;
};

}  // namespace game
