#include "game/SauceButton.h"

#include "framework/audio/AudioPlayer.h"

namespace game {

void SauceButton::ready() {
  IngredientButton::ready();
  button_down.connect(
      [this] {
        if (sfx() && !sfx()->is_playing()) sfx()->play();
      },
      this);
  held.connect([this] { send(kSoupVisual); }, this);
  button_up.connect(
      [this] {
        if (sfx()) sfx()->stop();
      },
      this);
}

}  // namespace game
