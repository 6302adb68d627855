// AchievementsGallery: every achievement of the game as a card, in the order of the table;
// the cards of endings not yet reached are tinted red. Menu leads back to the main menu.
#pragma once

#include "framework/ui/Control.h"

namespace fw {
class SceneRegistry;
}

namespace game {

class AchievementsGallery : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/AchievementsGallery";
  // The card element the gallery lists.
  static constexpr const char* kCardId = "game/ui/NotifUI";
  // The tint of a card whose ending has not been reached.
  static constexpr fw::Color kLocked{1.0, 0.1, 0.1, 1.0};

  explicit AchievementsGallery(std::string name = "AchievementsGallery");

  // Builds the cards into GridContainer from the tracker's record as it is now.
  void fill();
  void on_menu_pressed();

  void ready() override;

  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
