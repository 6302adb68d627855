/*
 * Registers the shared dialogs, panels and notices in one call.
 */
#include "game/ui/MenuDialogs.h"

#include "game/decision_boxes/DecisionBox.h"
#include "game/ui/Confirmation.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/NotifUI.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Settings.h"
#include "game/ui/Prompt.h"
#include "game/ui/SaveEntry.h"

namespace game {

void register_menu_dialogs(fw::SceneRegistry& registry) {
  Prompt::register_in(registry);
  NotifUI::register_in(registry);
  SaveEntry::register_in(registry);
  Confirmation::register_in(registry);
  LoadMenu::register_in(registry);
  DecisionBox::register_in(registry);
  Settings::register_in(registry);
  // A pause menu instances its slot panel, settings and decision box when it is built, so those
  // must be registered by then; it goes without one that is not.
  PauseMenu::register_in(registry);
}

}  // namespace game
