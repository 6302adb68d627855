// The global services of the running game, created once as the first children of the tree
// root, before the first screen, in a fixed order. Every script reaches them through one
// accessor each; a test builds a fresh set per test and the accessors then answer that set.
#pragma once

#include <filesystem>

#include "framework/scene/SceneTree.h"

namespace game {

class Globals;
class GameProgram;
class BowlManager;
class PlayerManager;
class IngredientsManager;
class Dialog;
class Save;
class Sound;
class Links;
class Debug;

class Services {
 public:
  // Adds the services under `tree`'s root (they belong to the tree from then on) and runs the
  // start-up of Globals. Records live in `data_dir`.
  Services(fw::SceneTree& tree, const std::filesystem::path& data_dir);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  // The set the accessors answer: the last one created that still exists, or null.
  static Services* running();

  fw::SceneTree& tree;
  Globals* globals = nullptr;
  GameProgram* game_program = nullptr;
  BowlManager* bowl_manager = nullptr;
  PlayerManager* player_manager = nullptr;
  IngredientsManager* ingredients_manager = nullptr;
  Dialog* dialog = nullptr;
  Save* save = nullptr;
  Sound* sound = nullptr;
  Links* links = nullptr;
  Debug* debug = nullptr;

 private:
  Services* previous_ = nullptr;
};

// The services of the running game. Calling one with no services running is a programming
// error: it is logged and the program stops.
Globals& globals();
GameProgram& game_program();
BowlManager& bowl_manager();
PlayerManager& player_manager();
IngredientsManager& ingredients_manager();
Dialog& dialog();
Save& save();
Sound& sound();
Links& links();
Debug& debug();

}  // namespace game
