// Bowl: the place on the counter that holds the current serving bowl. Whenever the bowl
// service replaces the serving bowl, it clears the bowl flags and sets down a fresh one.
#pragma once

#include <memory>

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Control.h"

namespace game {

class Bowl : public fw::Control {
 public:
  static constexpr const char* kServingBowlScene = "game/TableContent/ServingBowl";

  explicit Bowl(std::string name = "Bowl");

  void enter_tree() override;
  // Clears the bowl flags and adds a new serving bowl.
  void new_serving_bowl();

  // The holder with its first serving bowl, built from `registry`.
  static std::unique_ptr<fw::Node> build_scene(const fw::SceneRegistry& registry);

 private:
  fw::Connection subscription_;
};

}  // namespace game
