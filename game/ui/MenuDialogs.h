// The shared dialogs, panels and notices of the menus and the shop, registered by identifier
// so every screen can place them: the prompt, the toast's card, the save slots and their
// panel with its delete confirmation, the pause menu and the decision box.
#pragma once

namespace fw {
class SceneRegistry;
}

namespace game {

void register_menu_dialogs(fw::SceneRegistry& registry);

}  // namespace game
