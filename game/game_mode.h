// game_mode: the difficulty panel of the main menu. It offers "tutorial", "easy", "normal" and
// "hard" with a description of the one chosen; `start` resets the play-through and either opens
// the slide tutorial or the panel's own slot list, where choosing a slot starts the new game.
// The choice lives in Globals.difficulty, so it outlasts the panel and the screen.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Control.h"

namespace fw {
class AnimationPlayer;
class AudioPlayer;
class Button;
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class LoadMenu;

class game_mode : public fw::Control {
 public:
  static constexpr const char* kId = "game/game_mode";
  static constexpr const char* kSound = "assets/sounds/tap.wav";
  // What the labels say before a difficulty is picked on this visit.
  static constexpr const char* kDefaultTitle = "How busy is tonight?";
  static constexpr const char* kDefaultDescription =
      "Pick a difficulty: it sets how long customers wait and how many mistakes they forgive.";

  struct Mode {
    const char* key;
    const char* caption;
    const char* description;
  };
  // The four choices, in the order they are offered.
  static const std::vector<Mode>& modes();
  // The description of `difficulty`, or empty for an unknown one.
  static std::string description_of(const std::string& difficulty);

  explicit game_mode(std::string name = "game_mode");

  bool is_open() const { return open_; }
  // Opens (with its "intro") or closes ("intro" backwards) the panel.
  void open(bool show);
  void toggle() { open(!open_); }

  // A difficulty button, given its difficulty.
  void mode_pressed(const std::string& difficulty);
  void exit_pressed();
  void start_pressed();

  fw::Button* mode_button(const std::string& difficulty) const;
  fw::Button* start_button() const;
  fw::Button* exit_button() const;
  fw::Label* mode_title() const;
  fw::Label* description() const;
  fw::AnimationPlayer* anim() const;
  fw::AudioPlayer* sfx() const;
  LoadMenu* load_menu() const;

  void enter_tree() override;
  void ready() override;

  static std::unique_ptr<fw::Node> build_scene(fw::SceneRegistry& registry);
  static void register_in(fw::SceneRegistry& registry);

 private:
  // Shows which difficulty is chosen on the buttons.
  void mark_chosen();

  bool open_ = false;
};

}  // namespace game
