/*
 * Builds the pause menu and keeps the game's paused state in step with it. The pause button,
 * Escape and a lost focus open it; Resume, Escape on the card and the slot panel's saved signal
 * close it. These all go through show_menu(), which changes the showing flag, the modal state, the
 * animation and the pause together. The slot panel, settings and decision box are instanced from
 * the registry and found by path, and each may be absent, so their users check for null.
 */
#include "game/ui/PauseMenu.h"

#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/decision_boxes/DecisionBox.h"
#include "game/system/Save.h"
#include "game/ui/DialogLook.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/Settings.h"
#include "sound/Sound.h"

namespace game {

namespace {

constexpr fw::Vec2 kCard{600, 800};
constexpr double kButtonW = 420, kButtonH = 84, kGap = 20;

}  // namespace

PauseMenu::PauseMenu(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  // The pause menu and everything in it keep working while the game is paused.
  set_pause_mode(fw::PauseMode::Always);
  // A save made from here pictures the shop, not the menu over it.
  add_tag(Save::kNotInThumbnail);
}

LoadMenu* PauseMenu::load_menu() const { return find_as<LoadMenu>("Root/LoadMenu"); }
DecisionBox* PauseMenu::decision_box() const { return find_as<DecisionBox>("DecisionBox"); }
fw::Node* PauseMenu::settings() const { return find("Root/Settings"); }
fw::Button* PauseMenu::button(const char* name) const { return find_as<fw::Button>(name); }

bool PauseMenu::settings_showing() const {
  auto* panel = dynamic_cast<Settings*>(settings());
  return panel && panel->showing;
}

// An absent panel counts as closed. Save, Load and Settings check this so that a second panel is
// not opened over the first.
bool PauseMenu::panel_open() const {
  const LoadMenu* slots = load_menu();
  return (slots && slots->showing) || settings_showing();
}

void PauseMenu::enter_tree() {
  // The connection is checked first because a node can enter the tree more than once, and a second
  // connection would run the handler twice.
  if (LoadMenu* slots = load_menu(); slots && !saved_.connected())
    saved_ = slots->saved.connect(
        [this](bool) {
          // A save or a load from here closes the panel and the pause menu, and play goes on.
          if (LoadMenu* m = load_menu(); m && m->showing) m->show_panel(false);
          show_menu(false);
        },
        this);
  if (!focus_lost_.connected()) focus_lost_ = globals().focus_lost.connect([this] { on_focus_lost(); }, this);
  if (!showing)
    if (auto* root = find_as<fw::Control>("Root")) root->hide();
}

void PauseMenu::exit_tree() {
  // Leaving the shop with the menu up (a load, the main menu) never leaves the game paused.
  if (showing && tree()) tree()->set_paused(false);
  // With the flag cleared, entering the tree again starts with the menu hidden.
  showing = false;
}

void PauseMenu::on_focus_lost() {
  // Only over a running game: a dialog that is up already holds it still.
  if (showing || !tree() || tree()->paused()) return;
  show_menu(true);
}

// Opens or closes the menu. Closing does nothing when the menu is not up; without that check a
// stray close would unpause a game that some other dialog holds still. Opening has no such check,
// so the callers here test showing first.
void PauseMenu::show_menu(bool show_it) {
  auto* root = find_as<fw::Control>("Root");
  auto* anim = find_as<fw::AnimationPlayer>("Root/Main/Anim");
  if (show_it) {
    showing = true;
    if (root) root->show();
    if (auto* main = find_as<fw::Control>("Root/Main")) main->set_modal(true);
    if (anim) anim->play("intro");
    // The decision box has a button of its own on screen; it is put away while the menu is up and
    // brought back on closing.
    if (fw::Button* menu = decision_box() ? decision_box()->menu_button() : nullptr) menu->hide();
    look::take_keyboard(button("Root/Main/Resume"));
    if (tree()) tree()->set_paused(true);
  } else {
    if (!showing) return;
    showing = false;
    if (auto* main = find_as<fw::Control>("Root/Main")) main->set_modal(false);
    // The root stays visible while the card animates out, and the animation's finished handler
    // hides it. Without a player it is hidden at once.
    if (anim)
      anim->play_backwards("intro");
    else if (root)
      root->hide();
    if (fw::Button* menu = decision_box() ? decision_box()->menu_button() : nullptr) menu->show();
    if (tree()) tree()->set_paused(false);
  }
}

void PauseMenu::resume() {
  // The buttons stay on screen during the closing animation, so a second press can arrive after
  // the menu has closed; it is dropped here, before the click sound.
  if (!showing) return;
  sound().play_click();
  show_menu(false);
}

void PauseMenu::save_pressed() {
  if (!showing || panel_open()) return;
  sound().play_click();
  if (LoadMenu* slots = load_menu()) {
    // One panel serves both saving and loading, so the mode is set on each opening, before the
    // panel is shown.
    slots->save_mode = true;
    slots->show_panel(true);
  }
}

void PauseMenu::load_pressed() {
  if (!showing || panel_open()) return;
  sound().play_click();
  if (LoadMenu* slots = load_menu()) {
    // A true left over from an earlier Save would make a click write into the slot instead of
    // loading it.
    slots->save_mode = false;
    slots->show_panel(true);
  }
}

void PauseMenu::settings_pressed() {
  if (!showing || panel_open()) return;
  sound().play_click();
  fw::Node* panel = settings();
  // Null when the registry had no settings panel to give at build time.
  if (!panel) {
    fw::log::warn("the settings panel is not available");
    return;
  }
  if (auto* s = dynamic_cast<Settings*>(panel)) s->show_settings(true);
}

void PauseMenu::menu_pressed() {
  if (!showing) return;
  sound().play_click();
  // The pause menu stays up beneath the box, and the game stays paused.
  if (DecisionBox* box = decision_box()) box->show_box(true);
}

void PauseMenu::quit_pressed() {
  // At once, and nothing is saved.
  globals().quit_game();
}

std::unique_ptr<fw::Node> PauseMenu::build_scene(const fw::SceneRegistry& registry) {
  auto menu = std::make_unique<PauseMenu>();
  PauseMenu* self = menu.get();

  // The always-there layer: the pause button, and Escape over a running shop.
  auto* hud = menu->add<fw::Control>("Hud");
  hud->set_rect({{0, 0}, look::kScreen});
  hud->set_mouse_filter(fw::MouseFilter::Ignore);
  // Escape opens the menu only over a running game. When the menu is up or something else holds
  // the pause, this does nothing and returns false.
  hud->cancel_fn = [self] {
    if (self->showing || !self->tree() || self->tree()->paused()) return false;
    self->show_menu(true);
    return true;
  };
  auto* pause = hud->add<fw::Button>("PauseBtn");
  pause->set_icon("assets/ui/pause_icon.png");
  pause->set_tooltip("Pause (Esc)");
  pause->set_rect({{1920 - 112 - 16, 16}, {112, 96}});
  look::secondary(*pause);
  pause->pressed.connect(
      [self] {
        if (self->showing) return;
        sound().play_click();
        self->show_menu(true);
      },
      self);
  // Below the pause menu and its dialogs, the pause button is only for a running game.
  pause->set_pause_mode(fw::PauseMode::Pausable);

  auto* root = menu->add<fw::Control>("Root");
  root->set_rect({{0, 0}, look::kScreen});
  root->set_mouse_filter(fw::MouseFilter::Ignore);
  // The veil and the card are kept because the intro animation below drives both.
  auto* veil = look::dim(*root, "Dim", 0.55);
  auto* main = look::card(*root, "Main", kCard);
  main->cancel_fn = [self] {
    if (!self->showing) return false;
    self->resume();
    return true;
  };
  look::title(*main, "Title", "Paused", kCard.x, 36);
  struct Entry {
    const char* name;
    const char* caption;
    void (PauseMenu::*action)();
    bool secondary;
  };
  // The names become node names: show_menu() gives the keyboard to "Root/Main/Resume", so renaming
  // an entry means changing its lookups too.
  const Entry entries[] = {
      {"Resume", "Resume", &PauseMenu::resume, false},
      {"Save", "Save", &PauseMenu::save_pressed, true},
      {"Load", "Load", &PauseMenu::load_pressed, true},
      {"Settings", "Settings", &PauseMenu::settings_pressed, true},
      {"Menu", "Main menu", &PauseMenu::menu_pressed, true},
      {"Quit", "Quit game", &PauseMenu::quit_pressed, true},
  };
  // Six buttons at a step of 84 + 20 = 104 start at y 152; the last starts at 672 and ends at 756,
  // which leaves 44 below it on the 800 high card. Another entry needs a taller card.
  double y = 152;
  for (const Entry& e : entries) {
    auto* b = look::button(*main, e.name, e.caption, {{(kCard.x - kButtonW) * 0.5, y}, {kButtonW, kButtonH}},
                           e.secondary);
    // Copied out of the entry, because the array is local to this function and the handler runs
    // long after it has returned.
    auto action = e.action;
    b->pressed.connect([self, action] { (self->*action)(); }, self);
    y += kButtonH + kGap;
  }
  auto* anim = main->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(veil, main, 0.3));
  anim->animation_finished.connect(
      [self, root](const std::string&) {
        // The same animation plays forwards to open and backwards to close, so the flag tells
        // which one ended. A menu reopened while it was closing also stays visible.
        if (!self->showing) root->hide();
      },
      self);

  if (std::unique_ptr<fw::Node> slots = registry.instance(LoadMenu::kId)) {
    // The name must match the path load_menu() looks for; the same holds for the two dialogs
    // below. Being added after the card, the panel is drawn over it.
    slots->set_name("LoadMenu");
    root->add_child(std::move(slots));
  }
  if (std::unique_ptr<fw::Node> panel = registry.instance(Settings::kId)) {
    panel->set_name("Settings");
    root->add_child(std::move(panel));
  }
  // The decision box sits over the menu, and its own button beside the pause button.
  if (std::unique_ptr<fw::Node> box = registry.instance(DecisionBox::kId)) {
    box->set_name("DecisionBox");
    menu->add_child(std::move(box));
  }
  return menu;
}

void PauseMenu::register_in(fw::SceneRegistry& registry) {
  // The registry is captured by reference and so must outlive this factory. The dialogs are looked
  // up when a menu is built, not here, so the order of registration does not matter to it.
  registry.add(kId, [&registry] { return build_scene(registry); });
}

}  // namespace game
