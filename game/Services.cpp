/*
 * Creates the global services under the tree root and lets the free accessor functions reach them
 * through one shared pointer to the current set. The tree owns the service nodes, while a Services
 * object only holds raw pointers to them. Constructing a set makes it current and destroying it
 * brings back the one before, which lets sets nest.
 */
#include "game/Services.h"

#include <cstdlib>
#include <memory>

#include "framework/core/Log.h"
#include "game/BowlManager.h"
#include "game/Dialog.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/debug/Debug.h"
#include "game/system/Links.h"
#include "game/system/Save.h"
#include "sound/Sound.h"

namespace game {

namespace {

Services* g_running = nullptr;

Services& running_or_die() {
  if (!g_running) {
    fw::log::error("a global service was used before the services were created");
    std::abort();
  }
  return *g_running;
}

}  // namespace

Services::Services(fw::SceneTree& t, const std::filesystem::path& data_dir) : tree(t), previous_(g_running) {
  // Set before any service is built, so a service can already use the accessors while it is being
  // added. Its own pointer and those of later services are still null at that point.
  g_running = this;
  fw::Node* root = tree.root();
  // Fixed order: every later service may rely on the earlier ones existing. They sit before
  // any screen, which the tree always appends after them.
  std::size_t at = 0;
  auto place = [&](auto node) {
    // add_child hands ownership to the root and the move then fixes the index, from 0 for Globals
    // to 9 for Debug, even if the root already had children.
    auto* raw = root->add_child(std::move(node));
    root->move_child(raw, at++);
    return raw;
  };
  globals = place(std::make_unique<Globals>());
  game_program = place(std::make_unique<GameProgram>());
  bowl_manager = place(std::make_unique<BowlManager>());
  player_manager = place(std::make_unique<PlayerManager>());
  ingredients_manager = place(std::make_unique<IngredientsManager>());
  dialog = place(std::make_unique<Dialog>());
  save = place(std::make_unique<Save>(data_dir));
  sound = place(std::make_unique<Sound>());
  links = place(std::make_unique<Links>());
  debug = static_cast<Debug*>(place(Debug::build()));
  // Runs last, once every pointer above is filled, so start-up code can reach any service.
  globals->start_up();
}

Services::~Services() {
  // A set that is no longer the current one leaves the pointer alone.
  if (g_running == this) g_running = previous_;
}

Services* Services::running() { return g_running; }

Globals& globals() { return *running_or_die().globals; }
GameProgram& game_program() { return *running_or_die().game_program; }
BowlManager& bowl_manager() { return *running_or_die().bowl_manager; }
PlayerManager& player_manager() { return *running_or_die().player_manager; }
IngredientsManager& ingredients_manager() { return *running_or_die().ingredients_manager; }
Dialog& dialog() { return *running_or_die().dialog; }
Save& save() { return *running_or_die().save; }
Sound& sound() { return *running_or_die().sound; }
Links& links() { return *running_or_die().links; }
Debug& debug() { return *running_or_die().debug; }

}  // namespace game
