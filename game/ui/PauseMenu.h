// PauseMenu: the shop's pause menu. PauseBtn (or Escape, or the window losing the focus while
// no dialog is up) opens it and pauses the game; it offers Resume, Save, Load, Settings, Menu
// (through the decision box) and Quit. Everything in it works while the game is paused.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/CanvasItem.h"

namespace fw {
class Button;
class Control;
class SceneRegistry;
}  // namespace fw

namespace game {

class DecisionBox;
class LoadMenu;

class PauseMenu : public fw::CanvasLayer {
 public:
  static constexpr const char* kId = "game/ui/PauseMenu";
  static constexpr int kLayer = 30;

  explicit PauseMenu(std::string name = "PauseMenu");

  bool showing = false;

  void show_menu(bool show);
  // The buttons of the main panel.
  void resume();
  void save_pressed();
  void load_pressed();
  void settings_pressed();
  void menu_pressed();
  void quit_pressed();

  LoadMenu* load_menu() const;
  DecisionBox* decision_box() const;
  fw::Node* settings() const;
  fw::Button* button(const char* name) const;  // "Main/Resume", "PauseBtn", ...
  // Whether the settings panel is up.
  bool settings_showing() const;

  void enter_tree() override;
  void exit_tree() override;

  static std::unique_ptr<fw::Node> build_scene(const fw::SceneRegistry& registry);
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool panel_open() const;
  void on_focus_lost();

  fw::Connection saved_;
  fw::Connection focus_lost_;
};

}  // namespace game
