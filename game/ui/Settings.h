// Settings: the settings panel, a copy of which sits in the main menu and in the pause menu.
// It sets the full-screen mode, the volumes of the three sound buses and the text speed.
//
// A volume slider takes effect at once and is kept in memory (Globals.audio_data); it reaches
// the settings record at the next Apply (or any other write of the settings). Apply takes the
// text speed and the full-screen box over and writes the record; Default puts the volumes and
// the text speed back; Close only hides the panel. Each time the panel comes on screen with a
// new screen, the sliders take the stored volumes, which applies them to the buses.
//
// Parts: Panel/Check1/CheckBox, Panel/Volumes/{Master,BGM,SFX,TextSpeed}/Slider, the buttons
// Panel/Buttons/{Apply,Default,Close}, and the animation player Anim with "intro". The row
// Panel/More holds buttons to further settings pages: Accessibility opens the assists' page
// (the child Accessibility) over the panel.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/core/Signal.h"
#include "framework/ui/Control.h"

namespace fw {
class Button;
class CheckBox;
class Control;
class Label;
class SceneRegistry;
class Slider;
}  // namespace fw

namespace game {

class Settings : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/Settings";
  // Seconds per letter of the text, by slider position 1 to 5.
  static constexpr std::array<double, 5> text_speeds{0.1, 0.08, 0.05, 0.3, 0.01};
  // The buses of the three volume sliders, in the order they are refreshed, with their rows.
  static constexpr std::array<const char*, 3> kBuses{"Master", "background", "effects"};
  static constexpr std::array<const char*, 3> kBusRows{"Master", "BGM", "SFX"};

  explicit Settings(std::string name = "Settings");

  bool showing = false;

  // Shows (true) or hides (false) the panel with its "intro".
  void show_settings(bool show);
  // The sliders take the stored volumes and the text speed.
  void refresh();
  void apply();
  void set_defaults();
  void close();

  // The text-speed position of `speed`: 1 plus its index in text_speeds. A speed that is not
  // in the list (a record edited by hand) takes the position of the nearest entry, so Apply
  // stores a speed the list offers.
  static int text_speed_position(double speed);
  // How the panel names a text speed: "Fast" (0.01 s a letter) to "Very slow" (0.3 s).
  static std::string speed_name(double seconds_per_letter);

  fw::CheckBox* check_box() const;
  fw::Slider* volume_slider(const std::string& bus) const;
  fw::Slider* text_speed_slider() const;
  fw::Button* button(const char* name) const;  // "Apply", "Default", "Close"
  // The row for buttons to further settings pages.
  fw::Control* more() const;

  // A volume slider moved: its bus and the new linear volume.
  fw::Signal<const std::string&, double> volume_changed;

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build_scene();
  static void register_in(fw::SceneRegistry& registry);

 private:
  void show_value(fw::Slider* slider);

  bool entered_ = false;
};

}  // namespace game
