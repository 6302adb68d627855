/*
 * Fills the noodle grid through the base class, then copies the shared noodle flag onto the pot's
 * serve button at every process call.
 */
#include "game/TableContent/NoodleArea.h"
#include "framework/scene/NamedChild.h"

#include "framework/ui/BaseButton.h"
#include "game/GameProgram.h"
#include "game/Services.h"
#include "game/TableContent/Pot.h"

namespace game {

NoodleArea::NoodleArea(std::string name)
    : IngredientArea(std::move(name), "Noodle", "game/DragNDropPanel", "CookingArea/NoodleContainer",
                     Placement::Grid, true) {}

void NoodleArea::ready() {
  // Without this call no noodle controls would be made or registered.
  IngredientArea::ready();
  pot_ = fw::child<Pot>(*this, "CookingArea/Pot");
}

void NoodleArea::process(double dt) {
  if (pot_ && pot_->serve_button()) pot_->serve_button()->set_disabled(game_program().noodle_exist);
}

}  // namespace game
