// Map: the shop screen, where the player serves the customer at the counter. It is a tree of
// elements registered under their own identifiers (the readouts, the customer, the order side,
// the preparation table, the signage, the speech box, the dialogs), laid out over the shop's
// background, so every element registered for it must be in the registry before a Map is built.
#pragma once

#include <memory>

namespace fw {
class Node;
class SceneRegistry;
}  // namespace fw

namespace game {

class Map {
 public:
  static constexpr const char* kId = "game/Map";

  // The element tree of the screen, its elements instanced from `registry`; a missing one is
  // logged and left out.
  static std::unique_ptr<fw::Node> build_scene(const fw::SceneRegistry& registry);
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
