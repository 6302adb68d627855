#include "game/TableContent/TableContent.h"
#include "framework/scene/NamedChild.h"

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
  body_ = fw::child<fw::Control>(*this, "Body");
  button_ = fw::child<fw::BaseButton>(*this, "Button");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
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
