// Choice: one choice button of the story's HUD, named after its slot ("choice1", ...). It holds
// the response played when it is taken and the outcome that follows.
#pragma once

#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/ui/Button.h"

namespace game {

class Choice : public fw::Button {
 public:
  explicit Choice(std::string name);

  // The response as the story holds it: a list of lines (or one text); empty at first.
  fw::Value response = std::string();
  std::string outcome;

  // Raised with the button itself when it is pressed.
  fw::Signal<Choice*> choice_clicked;
};

}  // namespace game
