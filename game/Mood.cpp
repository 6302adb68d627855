/*
 * Shows the customer's mood as a number, a face and a brief signed change. The number is read from
 * the globals in every process call, while the face is chosen only on entering the tree and when
 * mood_added_value fires. That signal also fills the "value" label and restarts the "play"
 * animation, both made in build_scene and found again by name.
 */
#include "game/Mood.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/TextureRect.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Value;

namespace {

// Order matters, because icon_for takes the first entry that fits: the targets must run from high
// to low. Mood 75 fails 90 and stops at 70, smile; 69 falls through to neutral. With sad first,
// its target of 0 would win for every mood from 0 up.
Value make_mood_map() {
  return Value::Table{
      {"happy", Value::Table{{"target_value", 90}, {"texture", "assets/bg/happy.png"}}},
      {"smile", Value::Table{{"target_value", 70}, {"texture", "assets/bg/smile.png"}}},
      {"neutral", Value::Table{{"target_value", 50}, {"texture", "assets/bg/neutral.png"}}},
      {"sad", Value::Table{{"target_value", 0}, {"texture", "assets/bg/sad.png"}}},
  };
}

}  // namespace

Mood::Mood(std::string name)
    : ReadoutLabel(std::move(name), {}, "Mood", "Mood: how happy the customer is"),
      mood_map(make_mood_map()) {}

std::string Mood::icon_for(int mood) const {
  for (const auto& [key, entry] : mood_map.as_table())
    if (entry["target_value"].as_int() <= mood) return entry["texture"].as_text();
  return {};
}

void Mood::choose_icon() {
  const std::string face = icon_for(globals().mood());
  if (face.empty()) return;
  if (auto* icon = fw::child<fw::TextureRect>(*this, "Icon")) icon->set_texture(face);
}

void Mood::enter_tree() {
  choose_icon();
  // Entering the tree again must not connect twice, or one change would be handled twice.
  if (!subscription_.connected())
    subscription_ = globals().mood_added_value.connect(
        [this](bool gain, int amount) { on_mood_changed(gain, amount); }, this);
}

void Mood::process(double) { set_text(std::to_string(globals().mood())); }

// The sign comes from gain alone, so amount is expected without one: (true, 4) shows "+4" and
// (false, 5) shows "-5".
void Mood::on_mood_changed(bool gain, int amount) {
  if (auto* change = fw::child<fw::Label>(*this, "value")) {
    change->set_text((gain ? "+" : "-") + std::to_string(amount));
    change->set_font_color_override(gain ? kGain : kLoss);
  }
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "Anim")) {
    // A new change starts its float again even while the last one is still rising.
    anim->stop();
    anim->play("play");
  }
  choose_icon();
}

std::unique_ptr<fw::Node> Mood::build_scene() {
  auto mood = std::make_unique<Mood>();

  auto icon = std::make_unique<fw::TextureRect>("Icon", "assets/bg/neutral.png");
  icon->set_mouse_filter(fw::MouseFilter::Ignore);
  icon->set_expand(true);
  icon->set_stretch_mode(fw::StretchMode::KeepAspectCentered);
  // The icon is a child of this label and placed relative to it, so kTextOffset is taken off its
  // position.
  icon->set_rect({kIconRect.position - kTextOffset, kIconRect.size});
  icon->set_pivot_offset(kIconRect.size * 0.5);
  auto* face = mood->add_child(std::move(icon));

  // The change pops out under the plaque, where the readouts leave room, and fades.
  auto change = std::make_unique<fw::Label>("value");
  change->set_mouse_filter(fw::MouseFilter::Ignore);
  change->set_align(fw::HAlign::Center);
  change->set_valign(fw::VAlign::Center);
  const fw::TextStyle style = title_style(type::h3);
  change->set_font_override(style.font);
  change->set_font_size_override(style.size);
  change->set_outline(5, palette::cream);
  change->set_rect({{kTextSize.x - 110, kTextSize.y + 2}, {110, 44}});
  // Starts fully transparent, so the empty label stays unseen until the first change plays.
  change->set_modulate({1, 1, 1, 0});
  auto* value = mood->add_child(std::move(change));

  auto* anim = mood->add<fw::AnimationPlayer>("Anim");
  fw::Animation play(1.1);
  // Read after set_rect, since every key below is an offset from this resting place: 22 above it,
  // 3 below at 0.2 s, settled at 0.3 s, then a slow drift to 10 below.
  const fw::Vec2 start = value->position();
  play.track<fw::Vec2>([value](const fw::Vec2& p) { value->set_position(p); },
                       {{0.0, start + fw::Vec2{0, -22}},
                        {0.2, start + fw::Vec2{0, 3}},
                        {0.3, start},
                        {1.1, start + fw::Vec2{0, 10}}},
                       fw::Interpolation::Linear, value);
  // Fully visible from 0.12 s to 0.75 s, then fading until 1.1 s. The last key is transparent, so
  // nothing remains on screen afterwards.
  play.track<fw::Color>(
      [value](const fw::Color& c) { value->set_modulate(c); },
      {{0.0, {1, 1, 1, 0}}, {0.12, {1, 1, 1, 1}}, {0.75, {1, 1, 1, 1}}, {1.1, {1, 1, 1, 0}}},
      fw::Interpolation::Linear, value);
  // The face bobs as it changes.
  play.track<fw::Vec2>([face](const fw::Vec2& s) { face->set_scale(s); },
                       {{0.0, {1, 1}}, {0.1, {1.18, 1.18}}, {0.3, {1, 1}}}, fw::Interpolation::Linear, face);
  anim->add_animation("play", std::move(play));
  return mood;
}

}  // namespace game
