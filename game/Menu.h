// Menu: the main menu, the hub between play-throughs. Start opens the difficulty panel, Load
// Game the slot list, Settings the settings panel, Achievements the gallery, Quit Game ends
// the program. It is drawn over the shop front at dusk with the game's logo and the two
// regulars waiting outside.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class AudioPlayer;
class Button;
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class LoadMenu;
class Settings;
class game_mode;

class Menu : public fw::Control {
 public:
  static constexpr const char* kId = "game/Menu";
  static constexpr const char* kBackdrop = "assets/ui/menu/shop_front.png";
  static constexpr const char* kLogo = "assets/ui/menu/logo.png";
  static constexpr const char* kHoverSound = "assets/sounds/tap.wav";
  // The achievements gallery reached with Achievements.
  static constexpr const char* kAchievementsId = "game/ui/AchievementsGallery";
  // The story screen reached with Story; the button shows only once that screen is registered.
  static constexpr const char* kStoryId = "game/engine/StoryScreen";

  explicit Menu(std::string name = "Menu");

  fw::Label* version_label() const;
  fw::Button* button(const std::string& name) const;
  game_mode* mode_panel() const;
  LoadMenu* load_menu() const;
  Settings* settings() const;
  fw::AudioPlayer* hover_sound() const;

  // The version label's text for a version and version name: "V0.1.20_DEV".
  static std::string version_text(const std::string& version, const std::string& version_name);

  void start_pressed();
  void load_pressed();
  void quit_pressed();
  void settings_pressed();
  void achievements_pressed();
  void story_pressed();

  void enter_tree() override;
  void ready() override;

  static std::unique_ptr<fw::Node> build_scene(fw::SceneRegistry& registry);
  // Registers the menu, its difficulty panel and the tutorial offer.
  static void register_in(fw::SceneRegistry& registry);

 private:
  void close_mode_panel();
};

}  // namespace game
