/*
 * Asks a yes or no question, or shows a notice with a single button, while the game is held
 * paused. show_prompt() stores the caller's code, fills the card and pauses; a button or Escape
 * leads to answer(), which undoes the pause and emits done with that code and the answer.
 * enter_tree() looks up the controls that build_scene() named, so the prompt must be in the tree
 * before it is shown. One "intro" animation serves both ways, forwards to open and backwards to
 * close.
 */
#include "game/ui/Prompt.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

constexpr fw::Vec2 kCard{900, 450};
constexpr double kButtonW = 330, kButtonH = 84;
// 450 - 84 - 44 = 322, which leaves 44 under the buttons.
constexpr double kButtonY = kCard.y - kButtonH - 44;

// A caption drawn over a button by its own label, so the button's own text can stay what the
// screen data gave it.
fw::Label* caption(fw::Button& b, const char* name, const std::string& text) {
  auto* label = b.add<fw::Label>(name, text);
  // The button's size is read once, here, so the button must already have its final rectangle.
  label->set_rect({{0, 0}, b.size()});
  label->set_align(fw::HAlign::Center);
  label->set_valign(fw::VAlign::Center);
  // Lets the pointer through to the button beneath; otherwise the label covering it would take the
  // clicks.
  label->set_mouse_filter(fw::MouseFilter::Ignore);
  const fw::TextStyle style = title_style(type::h3, palette::cream);
  label->set_font_override(style.font);
  label->set_font_size_override(style.size);
  label->set_font_color_override(style.color);
  return label;
}

}  // namespace

Prompt::Prompt(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  // It is answered while it holds the game paused.
  set_pause_mode(fw::PauseMode::Always);
}

void Prompt::enter_tree() {
  root_ = find_as<fw::Control>("Root");
  panel_ = find_as<fw::Control>("Root/Panel");
  title_ = find_as<fw::Label>("Root/Panel/Title");
  content_ = find_as<fw::Label>("Root/Panel/Content");
  confirm_ = find_as<fw::Button>("Root/Panel/Confirm");
  decline_ = find_as<fw::Button>("Root/Panel/Decline");
  decline2_ = find_as<fw::Button>("Root/Panel/Decline2");
  confirm_label_ = find_as<fw::Label>("Root/Panel/Confirm/Label");
  decline_label_ = find_as<fw::Label>("Root/Panel/Decline/Label2");
  anim_ = find_as<fw::AnimationPlayer>("Anim");
  // The check keeps a second entry into the tree from connecting the handler twice.
  if (anim_ && !finished_.connected())
    finished_ =
        anim_->animation_finished.connect([this](const std::string& n) { on_animation_finished(n); }, this);
  if (!showing && root_) root_->hide();
}

void Prompt::change_title(const std::string& text) {
  if (title_) title_->set_text(text);
}

void Prompt::show_prompt(const fw::Value& c, const std::string& text, bool notice, const std::string& confirm,
                         const std::string& decline) {
  // The prompt does not interpret the code; it hands it back with the answer so that the listener
  // knows which question was answered.
  code = c;
  if (content_) content_->set_text(text);
  if (root_) {
    root_->show();
    // It holds the keyboard while it asks; Escape declines.
    root_->set_modal(true);
  }
  showing = true;
  if (fw::SceneTree* t = tree()) {
    // Remembers whether the game was already paused. Raised over the pause menu, the prompt finds
    // true and leaves the game paused when answered; raised over running play, it pauses the game
    // and releases it afterwards.
    pause_override = t->paused();
    if (!pause_override) t->set_paused(true);
  }
  // The last answer left the buttons disabled, and each call sets which of them are visible again,
  // since the one before may have been a notice.
  disable_all(false);
  if (confirm_) confirm_->show();
  if (confirm_label_) confirm_label_->set_text(confirm);
  if (decline_) decline_->show();
  if (decline_label_) decline_label_->set_text(decline);
  if (decline2_) decline2_->hide();
  if (notice) {
    if (confirm_) confirm_->hide();
    if (decline_) decline_->hide();
    if (decline2_) {
      decline2_->show();
      // The dismiss button reads what the Decline button itself says, not the caption given.
      if (decline_) decline2_->set_text(decline_->text());
    }
  }
  // The keyboard starts on the answer that changes nothing.
  look::take_keyboard(notice ? decline2_ : decline_);
  if (anim_) anim_->play("intro");
}

void Prompt::disable_all(bool disabled) {
  for (fw::Button* b : {confirm_, decline_, decline2_})
    if (b) b->set_disabled(disabled);
}

// Settles the flag, the modal state and the pause before telling the listeners, so a handler of
// done may raise this same prompt again. A second press or Escape finds showing false and is
// ignored.
void Prompt::answer(bool yes) {
  if (!showing) return;
  disable_all(true);
  showing = false;
  if (root_) root_->set_modal(false);
  if (fw::SceneTree* t = tree(); t && !pause_override) t->set_paused(false);
  // The card closes with its animation; it stops taking the pointer at once.
  if (anim_)
    anim_->play_backwards("intro");
  else if (root_)
    root_->hide();
  // Emitted from a copy, because a handler that calls show_prompt() overwrites the member while
  // the signal is still being delivered.
  const fw::Value c = code;
  done.emit(c, yes);
}

void Prompt::on_animation_finished(const std::string& name) {
  // The opening run ends here too, with showing true, and must leave the card up. A prompt raised
  // again during its closing animation is kept for the same reason.
  if (name == "intro" && !showing && root_) root_->hide();
}

std::unique_ptr<fw::Node> Prompt::build_scene() {
  auto prompt = std::make_unique<Prompt>();
  Prompt* self = prompt.get();

  auto* root = prompt->add<fw::Control>("Root");
  root->set_rect({{0, 0}, look::kScreen});
  root->set_mouse_filter(fw::MouseFilter::Ignore);
  root->cancel_fn = [self] {
    if (!self->showing) return false;
    // Escape counts as a no, for a question and a notice alike.
    self->answer(false);
    return true;
  };
  auto* veil = look::dim(*root);
  auto* panel = look::card(*root, "Panel", kCard);
  look::title(*panel, "Title", "Are you sure?", kCard.x, 36);
  // The text ends at 144 + 150 = 294, 28 above the buttons.
  auto* content = look::text(*panel, "Content", "", {{56, 144}, {kCard.x - 112, 150}});
  content->set_valign(fw::VAlign::Center);

  auto* decline = look::button(*panel, "Decline", "OK",
                               {{kCard.x * 0.5 - kButtonW - 24, kButtonY}, {kButtonW, kButtonH}}, true);
  // The button's own text is the notice's dismiss caption; the label shows the question's.
  decline->set_font_color_override(fw::Color(0, 0, 0, 0));
  caption(*decline, "Label2", "Decline");
  // Decline spans x 96 to 426 and Confirm 474 to 804, so the pair is centred on the 900 wide card
  // with a gap of 48.
  auto* confirm = look::button(*panel, "Confirm", "", {{kCard.x * 0.5 + 24, kButtonY}, {kButtonW, kButtonH}});
  caption(*confirm, "Label", "Confirm");
  auto* decline2 =
      look::button(*panel, "Decline2", "OK", {{(kCard.x - kButtonW) * 0.5, kButtonY}, {kButtonW, kButtonH}});
  // The notice's button is centred at x 285 to 615 and overlaps both others, so show_prompt()
  // shows either the pair or this one.
  decline2->hide();

  confirm->pressed.connect([self] { self->answer(true); }, self);
  decline->pressed.connect([self] { self->answer(false); }, self);
  // With Confirm hidden, a notice dismissed by its button reports false, so its listener cannot
  // read the answer as consent.
  decline2->pressed.connect([self] { self->answer(false); }, self);

  auto* anim = prompt->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(veil, panel));
  return prompt;
}

void Prompt::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_scene); }

}  // namespace game
