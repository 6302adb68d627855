/*
 * Forwards the button's own press as choice_clicked, carrying the pressed choice.
 */
#include "game/engine/Choice.h"

namespace game {

Choice::Choice(std::string name) : fw::Button(std::move(name)) {
  pressed.connect([this] { choice_clicked.emit(this); }, this);
}

}  // namespace game
