// SauceButton: a soup button of the preparation table. It pours while it is held: one soup
// unit goes to the gate every frame, and its pouring sound runs from press to release. With
// the tap-to-pour assist a press starts pouring and the next press stops it, at the same one
// unit a frame; only one soup pours at a time, and pouring stops by itself when the bar is
// full or the button is disabled.
#pragma once

#include "game/IngredientButton.h"

namespace game {

class SauceButton : public IngredientButton {
 public:
  // The visual every soup unit carries into the bowl.
  static constexpr const char* kSoupVisual = "game/foods/sauce1";

  static constexpr const char* kId = "game/SauceButton";
  SauceButton() : IngredientButton("sauce") {}
  // A soup button tips towards the bowl while it is held, as if pouring, and rights itself
  // when let go.
  static std::unique_ptr<fw::Node> build_scene();

  ~SauceButton() override;

  void ready() override;
  void process(double dt) override;
  void exit_tree() override;

  // Tap to pour: true while this button pours on its own.
  bool pouring() const { return pouring_; }
  void stop_pouring();

 protected:
  // A click pours nothing by itself; the frames of holding do.
  void on_pressed() override {}

 private:
  void start_pouring();

  bool pouring_ = false;
};

}  // namespace game
