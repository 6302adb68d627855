/*
 * Asks a yes or no question on a card over a dimmed screen, leaving the answer to whoever connects
 * the two buttons. open sets the text, enables the buttons and plays "intro"; close disables them
 * and plays it backwards, and the end of that run hides the control.
 */
#include "game/ui/Confirmation.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "game/ui/DialogLook.h"

namespace game {

namespace {
constexpr fw::Vec2 kCard{820, 400};
}

Confirmation::Confirmation(std::string name) : fw::Control(std::move(name)) {}

fw::Button* Confirmation::yes() const { return find_as<fw::Button>("Card/ConfirmationYes"); }
fw::Button* Confirmation::no() const { return find_as<fw::Button>("Card/ConfirmationNo"); }
fw::Label* Confirmation::question() const { return find_as<fw::Label>("Card/Text"); }

void Confirmation::enter_tree() {
  // A card opened before it entered the tree stays visible.
  if (!showing_) hide();
}

void Confirmation::open(const std::string& text) {
  showing_ = true;
  if (fw::Label* q = question()) q->set_text(text);
  show();
  set_modal(true);
  for (fw::Button* b : {yes(), no()})
    if (b) b->set_disabled(false);
  // The keyboard starts on the answer that deletes nothing. The buttons are enabled first, as an
  // earlier close left them disabled.
  look::take_keyboard(no());
  if (auto* anim = find_as<fw::AnimationPlayer>("Anim")) anim->play("intro");
}

void Confirmation::close() {
  if (!showing_) return;
  showing_ = false;
  set_modal(false);
  // Disabled during the fade, so a late press cannot answer a question that is already closed.
  for (fw::Button* b : {yes(), no()})
    if (b) b->set_disabled(true);
  if (auto* anim = find_as<fw::AnimationPlayer>("Anim"))
    anim->play_backwards("intro");
  else
    hide();
}

std::unique_ptr<Confirmation> Confirmation::build() {
  auto c = std::make_unique<Confirmation>();
  Confirmation* self = c.get();
  c->set_rect({{0, 0}, look::kScreen});
  c->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* veil = look::dim(*c, "Dim", 0.35);
  auto* card = look::card(*c, "Card", kCard);
  look::title(*card, "Title", "Delete this save?", kCard.x, 32);
  look::text(*card, "Text", "", {{48, 128}, {kCard.x - 96, 110}});
  // The buttons sit 20 either side of the middle: this one spans 90 to 390 and the other 430 to
  // 730 on the 820 wide card.
  look::button(*card, "ConfirmationNo", "Keep it", {{kCard.x * 0.5 - 300 - 20, kCard.y - 124}, {300, 84}},
               true);
  look::button(*card, "ConfirmationYes", "Delete", {{kCard.x * 0.5 + 20, kCard.y - 124}, {300, 84}});
  auto* anim = c->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(veil, card, 0.22));
  anim->animation_finished.connect(
      [self](const std::string&) {
        // The opening run ends here too, with showing() true, and leaves the card up.
        if (!self->showing()) self->hide();
      },
      self);
  return c;
}

void Confirmation::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::unique_ptr<fw::Node>(build().release()); });
}

}  // namespace game
