/*
 * Shows the opening note letter by letter and then leads to the menu. build() lays out the sheet
 * and makes a "reveal" animation that drives the count of visible letters; enter_tree() blanks the
 * text and ready() starts the run. The "next" action jumps to the end of the reveal, and when it
 * finishes Continue gets the keyboard. Continue leaves only once the animation has stopped.
 */
#include "game/intro/Disclaimer.h"

#include <memory>

#include "framework/scene/InputMap.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Theme.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

using fw::Rect2;

const char* const Disclaimer::kText =
    "Ramen Counter is a small, cosy cooking game set at a late-night noodle counter. Customers "
    "order; you cook the noodles, pour the soups in the right shares, add toppings, a condiment "
    "and a drink, and serve before their patience runs out.\n\n"
    "Good food shows: as your regulars eat, they grow rounder, heavier and bigger in size, one "
    "body stage after another, and their stories follow them. It is drawn warmly and meant "
    "kindly, never to mock anyone.\n\n"
    "It is fiction, every customer in it is an adult, and nothing here is advice about food or "
    "health. Your saves, settings and screenshots stay in your own data folder on this "
    "computer.\n\n"
    "Pull up a stool, and thank you for playing.";

namespace {
constexpr double kPanelW = 1400, kPanelH = 940;
// Centres the sheet on a 1920 by 1080 screen: 260 from the left and 70 from the top.
constexpr double kPanelX = (1920 - kPanelW) / 2, kPanelY = (1080 - kPanelH) / 2;
constexpr double kPad = 64;
}  // namespace

Disclaimer::Disclaimer() : fw::Control("Disclaimer") {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
  build();
}

void Disclaimer::build() {
  // The shop's evening colours behind a sheet of paper.
  auto* back = add<fw::ColorRect>("Backdrop", palette::noren_indigo.darkened(0.45));
  back->set_rect(Rect2(0, 0, 1920, 1080));
  back->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* panel = add<fw::Panel>("Panel");
  panel->set_rect(Rect2(kPanelX, kPanelY, kPanelW, kPanelH));
  panel->set_mouse_filter(fw::MouseFilter::Ignore);

  make::image(*panel, "Icon", "assets/icon.png", Rect2(kPad, kPad - 8, 96, 96),
              fw::StretchMode::KeepAspectCentered);
  auto* title = panel->add<fw::Label>("Title", "Before you open the shop");
  title->set_font_override("title");
  title->set_font_size_override(type::h2);
  title->set_font_color_override(palette::noren_indigo);
  title->set_rect(Rect2(kPad + 120, kPad, kPanelW - 2 * kPad - 120, 64));
  auto* rule = panel->add<fw::Panel>("Rule");
  rule->set_style_override(fw::StyleBox::flat(palette::gold, 3));
  rule->set_rect(Rect2(kPad + 120, kPad + 70, 140, 6));

  content_ = panel->add<fw::RichTextLabel>("Content", kText);
  content_->set_font_size_override(type::body);
  content_->set_default_color_override(palette::ink);
  // The text gets 940 - 64 - 128 - 128 = 620 of height, starting 192 below the top of the sheet.
  content_->set_rect(Rect2(kPad, kPad + 128, kPanelW - 2 * kPad, kPanelH - kPad - 128 - 128));

  hint_ = panel->add<fw::Label>("Hint", "Enter, Space or a click shows the whole note");
  hint_->set_font_size_override(type::small);
  hint_->set_font_color_override(palette::ink_soft);
  hint_->set_rect(Rect2(kPad, kPanelH - kPad - 62, 640, 40));

  continue_ = panel->add<fw::Button>("Continue", "Continue");
  continue_->set_rect(Rect2(kPanelW - kPad - 300, kPanelH - kPad - 84, 300, 84));
  continue_->pressed.connect([this] { on_continue_pressed(); }, this);

  anim_ = add<fw::AnimationPlayer>("Anim");
  const int letters = content_->total_character_count();
  // The length follows from the text, so the reading pace stays the same when the note is edited:
  // twice the letters take twice as long.
  const double length = letters / kRevealRate;
  fw::Animation reveal(length);
  // The cast drops the fraction, so a letter appears once the count has fully reached it. The last
  // key is the exact letter count, which shows the whole note at the end.
  reveal.track<double>([this](const double& n) { content_->set_visible_characters(static_cast<int>(n)); },
                       {{0.0, 0.0}, {length, static_cast<double>(letters)}}, fw::Interpolation::Linear, this);
  anim_->add_animation("reveal", std::move(reveal));
  anim_->animation_finished.connect([this](const std::string& name) { on_animation_finished(name); }, this);
}

// Blanked before ready() starts the reveal, so the full text is not seen first.
void Disclaimer::enter_tree() { content_->set_visible_characters(0); }

void Disclaimer::ready() { anim_->play("reveal"); }

void Disclaimer::input(const fw::InputEvent& event) {
  // Releases and the repeats of a held key are passed over, so one press counts once.
  if (!event.pressed || event.echo || !tree()->input_map().event_matches(event, "next")) return;
  // After the reveal this handler does nothing, and Enter or Space is left to the focused Continue
  // button.
  if (!anim_->is_playing()) return;
  // Advancing by the full length reaches the end from any point of the reveal.
  anim_->advance(anim_->current_length());
  // The key that shows the note whole is not also a press of Continue, which has the keyboard
  // from then on. (A click lands where it lands, as it always has.)
  if (event.type == fw::InputEvent::Type::Key) tree()->set_input_as_handled();
}

void Disclaimer::on_continue_pressed() {
  sound().play_click();
  // During the reveal a press of Continue makes its click sound and nothing more.
  if (anim_->is_playing()) return;
  // Set before stop() and the scene change, so a finish reported from here on takes the leaving
  // branch of on_animation_finished() and does not hand out the keyboard again.
  animating_back = true;
  anim_->stop();
  globals().change_scene(Globals::path_menu);
}

void Disclaimer::on_animation_finished(const std::string&) {
  // The flag tells the two cases apart: with it set the scene changes to the menu, without it the
  // reveal has just ended.
  if (animating_back) {
    tree()->change_scene_to(Globals::path_menu);
    return;
  }
  // The whole note is shown: the next Enter or Space is Continue, as the hint now says.
  look::take_keyboard(continue_);
  if (hint_) hint_->set_text("Enter or Space continues");
}

void Disclaimer::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return std::make_unique<Disclaimer>(); });
}

}  // namespace game
