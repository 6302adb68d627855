// MenuDemo: developer screens that show the main menu as a player reaches it after the boot
// screen (the build's version on it), and with its difficulty panel open on a choice. The
// screenshot script photographs these.
#pragma once

#include "framework/scene/SceneRegistry.h"

namespace game {

class MenuDemo {
 public:
  // game/demos/MenuDemo/menu and game/demos/MenuDemo/difficulty_hard.
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
