// GameLinks: the column of buttons on the main menu that open the game's outside pages (the
// store page, the patronage page, the community chat and the social feed) in the browser. A
// page this build has no address for has no button.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/VBoxContainer.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class GameLinks : public fw::VBoxContainer {
 public:
  static constexpr const char* kId = "game/ui/GameLinks";

  explicit GameLinks(std::string name = "GameLinks");

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
