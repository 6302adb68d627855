// GameLinks: the buttons that open the game's outside pages (the store page, the patronage
// page, the community chat and the social feed) in the browser: a column, or the row along the
// bottom of the main menu. A page this build has no address for has no button.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/BoxContainer.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class GameLinks : public fw::BoxContainer {
 public:
  static constexpr const char* kId = "game/ui/GameLinks";

  explicit GameLinks(std::string name = "GameLinks", bool column = true);

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build(bool column = true);
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
