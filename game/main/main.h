// main: the game's main element. It keeps an active ingredient (none yet), an interval of one
// second and the time elapsed, and does nothing with them; as a screen it shows them.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class main : public fw::Control {
 public:
  static constexpr const char* kId = "game/main/main";

  explicit main(std::string name = "main");

  fw::Value active_ingredient;
  double interval = 1.0;
  double elapsed = 0.0;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
