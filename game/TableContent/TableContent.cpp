#include "game/TableContent/TableContent.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "sound/Sound.h"

namespace game {

TableContent::TableContent(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void TableContent::ready() {
  body_ = find_as<fw::Control>("Body");
  button_ = dynamic_cast<fw::BaseButton*>(find("Button"));
  anim_ = find_as<fw::AnimationPlayer>("Anim");
  if (button_) button_->pressed.connect([this] { toggle(); }, this);
}

void TableContent::toggle() {
  if (!body_ || !anim_) return;
  sound().play_click();
  if (body_->visible()) {
    anim_->play("play");
    globals().show_player(true);
  } else {
    anim_->play_backwards("play");
    globals().show_player(false);
  }
}

}  // namespace game
