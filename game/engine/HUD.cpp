/*
 * Finds the story's controls by node path on each call rather than keeping pointers, and fills the
 * choice buttons from the scene's tables. Rendering first hides them through toggle_choices, then
 * shows those the list names.
 */
#include "game/engine/HUD.h"

#include "framework/core/Log.h"
#include "game/engine/Choice.h"

namespace game {

fw::RichTextLabel* HUD::dialogue() const { return find_as<fw::RichTextLabel>("DIALOGUE"); }
fw::Button* HUD::next_button() const { return find_as<fw::Button>("NEXT"); }
fw::Button* HUD::prev_button() const { return find_as<fw::Button>("PREV"); }
fw::Control* HUD::choices() const { return find_as<fw::Control>("Choices"); }

std::vector<Choice*> HUD::choice_buttons() const {
  std::vector<Choice*> out;
  if (fw::Control* box = choices())
    for (const auto& child : box->children())
      if (auto* c = dynamic_cast<Choice*>(child.get())) out.push_back(c);
  return out;
}

void HUD::render_choices(const fw::Value::List& list) {
  // A slot the new list leaves out would otherwise keep showing its old choice.
  toggle_choices(false);
  fw::Control* box = choices();
  for (const fw::Value& c : list) {
    auto* button = box ? box->find_as<Choice>(c["title"].as_text()) : nullptr;
    if (!button) {
      fw::log::warn("story: no button for the choice \"" + c["title"].as_text() + "\"");
      continue;
    }
    button->set_text(c["text"].as_text());
    button->response = c["resp"];
    button->outcome = c["outcome"].as_text();
    button->set_visible(true);
  }
  // Set last, because toggle_choices above clears it.
  choices_showing = true;
}

void HUD::toggle_choices(bool visible) {
  for (Choice* c : choice_buttons()) c->set_visible(visible);
  choices_showing = false;
}

}  // namespace game
