// HUD: the story's display side: the dialogue label DIALOGUE, the buttons NEXT and PREV, and the
// container Choices with one Choice button per slot.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "framework/ui/Button.h"
#include "framework/ui/Control.h"
#include "framework/ui/RichTextLabel.h"

namespace game {

class Choice;

class HUD : public fw::Control {
 public:
  explicit HUD(std::string name = "HUD") : fw::Control(std::move(name)) {}

  bool choices_showing = false;

  fw::RichTextLabel* dialogue() const;
  fw::Button* next_button() const;
  fw::Button* prev_button() const;
  fw::Control* choices() const;
  // The Choice buttons under Choices, in order.
  std::vector<Choice*> choice_buttons() const;

  // Hides every choice button, then shows one per table ("title" names the button) with its
  // label, response and outcome.
  void render_choices(const fw::Value::List& choices);
  // Shows or hides every choice button; either way, the choices count as not showing.
  void toggle_choices(bool visible);
};

}  // namespace game
