/*
 * Puts a home button on the screen that opens a modal question, pausing the game until it is
 * answered. Staying closes the card and restores the earlier pause state; agreeing resets the
 * globals and changes to the menu scene. One flag, showing_, guards both answers and tells the end
 * of the closing animation from the end of the opening one.
 */
#include "game/decision_boxes/DecisionBox.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Panel.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "sound/Sound.h"

namespace game {

namespace {
constexpr fw::Vec2 kCard{860, 420};
}

// The box pauses the tree itself, so its own buttons and animation must go on running.
DecisionBox::DecisionBox(std::string name) : fw::Control(std::move(name)) {
  set_pause_mode(fw::PauseMode::Always);
}

fw::Button* DecisionBox::menu_button() const { return find_as<fw::Button>("MenuBtn"); }
fw::Button* DecisionBox::yes_button() const { return find_as<fw::Button>("Box/Card/Yes"); }
fw::Button* DecisionBox::nope_button() const { return find_as<fw::Button>("Box/Card/Nope"); }

void DecisionBox::enter_tree() {
  // A box already asked for before it entered the tree stays visible.
  if (!showing_)
    if (auto* box = find_as<fw::Control>("Box")) box->hide();
}

void DecisionBox::show_box(bool show_it) {
  auto* box = find_as<fw::Control>("Box");
  auto* anim = find_as<fw::AnimationPlayer>("Anim");
  fw::SceneTree* t = tree();
  if (show_it) {
    if (showing_) return;
    showing_ = true;
    // Read before the pause below. If the game was already paused, closing the box leaves it so.
    pause_override_ = t && t->paused();
    if (box) {
      box->show();
      box->set_modal(true);
    }
    // The last closing disabled both buttons, so they are enabled again before "Nope" takes the
    // keyboard.
    for (fw::Button* b : {yes_button(), nope_button()})
      if (b) b->set_disabled(false);
    if (anim) anim->play("play");
    look::take_keyboard(nope_button());
    if (t) t->set_paused(true);
  } else {
    if (!showing_) return;
    // Cleared before the animation runs back, because its finish handler hides the box only when
    // this is false. Reopening midway therefore keeps the box visible.
    showing_ = false;
    if (box) box->set_modal(false);
    // Disabled at once, so no second answer can be pressed while the card is still fading out.
    for (fw::Button* b : {yes_button(), nope_button()})
      if (b) b->set_disabled(true);
    if (anim)
      anim->play_backwards("play");
    else if (box)
      box->hide();
    if (t && !pause_override_) t->set_paused(false);
  }
}

// The box stays visible and showing_ stays set until the scene changes, so the menu button cannot
// open it again meanwhile. The globals are reset first, so the menu starts from the fresh state.
void DecisionBox::yes() {
  if (!showing_) return;
  sound().play_click();
  if (auto* box = find_as<fw::Control>("Box")) box->set_modal(false);
  for (fw::Button* b : {yes_button(), nope_button()})
    if (b) b->set_disabled(true);
  globals().reset_global();
  globals().change_scene(Globals::path_menu);
}

std::unique_ptr<DecisionBox> DecisionBox::build() {
  auto d = std::make_unique<DecisionBox>();
  DecisionBox* self = d.get();
  d->set_rect({{0, 0}, look::kScreen});
  d->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* menu = d->add<fw::Button>("MenuBtn");
  menu->set_icon("assets/ui/home_icon.png");
  menu->set_tooltip("Back to the main menu");
  // Left edge at 1688, right edge at 1800, which leaves 120 beside it: one more button of this
  // width and a gap of 8.
  menu->set_rect({{1920 - 2 * 112 - 8, 16}, {112, 96}});
  look::secondary(*menu);
  menu->pressed.connect(
      [self] {
        sound().play_click();
        self->show_box(true);
      },
      self);

  auto* box = d->add<fw::Control>("Box");
  box->set_rect({{0, 0}, look::kScreen});
  box->set_mouse_filter(fw::MouseFilter::Ignore);
  // Returns false while closed, so a cancel counts as used only when it really closed the box.
  box->cancel_fn = [self] {
    if (!self->showing()) return false;
    self->show_box(false);
    return true;
  };
  auto* veil = look::dim(*box, "Dim", 0.45);
  auto* card = look::card(*box, "Card", kCard);
  look::title(*card, "Title", "Back to the main menu?", kCard.x, 32);
  look::text(*card, "Text", "Anything since your last save will be lost.", {{48, 132}, {kCard.x - 96, 100}});
  // "Nope" spans 90 to 410 and "Yes" 450 to 770, centred on the 860 card with 40 between them.
  auto* nope =
      look::button(*card, "Nope", "Stay", {{kCard.x * 0.5 - 320 - 20, kCard.y - 128}, {320, 84}}, true);
  auto* yes = look::button(*card, "Yes", "Main menu", {{kCard.x * 0.5 + 20, kCard.y - 128}, {320, 84}});
  nope->pressed.connect(
      [self] {
        sound().play_click();
        self->show_box(false);
      },
      self);
  yes->pressed.connect([self] { self->yes(); }, self);

  auto* anim = d->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("play", look::intro(veil, card, 0.3));
  anim->animation_finished.connect(
      [self, box](const std::string&) {
        if (!self->showing()) box->hide();
      },
      self);
  return d;
}

void DecisionBox::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::unique_ptr<fw::Node>(build().release()); });
}

}  // namespace game
