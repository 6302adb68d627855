#include "game/demos/MenuDemo.h"

#include <memory>
#include <string>

#include "framework/scene/Node.h"
#include "game/Globals.h"
#include "game/Menu.h"
#include "game/Services.h"
#include "game/game_mode.h"
#include "game/intro/Intro.h"

namespace game {

namespace {

// Opens the menu's difficulty panel on a choice once the menu is ready.
class ChooseDifficulty : public fw::Node {
 public:
  explicit ChooseDifficulty(std::string difficulty)
      : fw::Node("ChooseDifficulty"), difficulty_(std::move(difficulty)) {}
  void ready() override {
    auto* menu = dynamic_cast<Menu*>(parent());
    game_mode* panel = menu ? menu->mode_panel() : nullptr;
    if (!panel) return;
    panel->open(true);
    panel->mode_pressed(difficulty_);
  }

 private:
  std::string difficulty_;
};

// The menu as the boot screen leaves Globals: the build's version and name on it.
std::unique_ptr<fw::Node> booted_menu(fw::SceneRegistry& registry) {
  Globals& g = globals();
  const Intro::Build& b = Intro::build();
  g.version = b.version_code;
  if (b.developer) g.version_name = "dev";
  return registry.instance(Menu::kId);
}

}  // namespace

void MenuDemo::register_in(fw::SceneRegistry& registry) {
  registry.add("game/demos/MenuDemo/menu", [&registry] { return booted_menu(registry); });
  registry.add("game/demos/MenuDemo/difficulty_hard", [&registry] {
    std::unique_ptr<fw::Node> menu = booted_menu(registry);
    if (menu) menu->add_child(std::make_unique<ChooseDifficulty>("hard"));
    return menu;
  });
}

}  // namespace game
