// tutorial_option: the question that follows the creation of a new game: play the guided
// walkthrough of the first order, or go straight to the shop. It shows the shop behind its
// prompt, so the answer opens onto the place the player was about to enter.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class Prompt;

class tutorial_option : public fw::Control {
 public:
  static constexpr const char* kId = "game/tutorial_option";

  explicit tutorial_option(std::string name = "tutorial_option");

  Prompt* prompt() const;
  void on_done(const fw::Value& code, bool yes);

  void ready() override;

  static std::unique_ptr<fw::Node> build_scene(fw::SceneRegistry& registry);
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
