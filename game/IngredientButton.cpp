/*
 * Carries a table button from covered to open and passes its presses to the game program. dress()
 * builds the children and the "open" animation, and ready() looks those children up by name, so
 * the names must agree. While covered, the visible picture is the cover, which process() tints and
 * scales until open_cover() puts the ingredient's image on the button itself. A press runs through
 * the virtual on_pressed() to send().
 */
#include "game/IngredientButton.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"
#include "game/ui/ElementMakers.h"
#include "framework/scene/NamedChild.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/Theme.h"
#include "game/GameProgram.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"

namespace game {

IngredientButton::IngredientButton(std::string kind) : kind_(std::move(kind)) {}

void IngredientButton::enter_tree() {
  // An empty key leaves the element name alone, so the key has to be assigned before the button
  // enters the tree.
  if (!ingredient_name.empty()) set_name(ingredient_name);
}

void IngredientButton::ready() {
  cover_ = fw::child<fw::TextureRect>(*this, "Cover");
  overlay_ = fw::child<fw::TextureRect>(*this, "Disabled");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
  sfx_ = fw::child<fw::AudioPlayer>(*this, "sfx");
  if (cover_) {
    if (lid_texture.is_text()) {
      cover_->set_texture(lid_texture.as_text());
      cover_->set_custom_minimum_size(combined_minimum_size());
    } else {
      cover_->set_texture(texture);
    }
    // Copies whatever the cover shows, lid or ingredient, so the greyed picture matches it;
    // open_cover() swaps it once the lid goes.
    if (overlay_) overlay_->set_texture(cover_->texture());
  }
  pressed.connect([this] { on_pressed(); }, this);
}

void IngredientButton::process(double dt) {
  if (overlay_) overlay_->set_visible(disabled());
  // The cover hides the button's own image, so it shows the press and hover looks instead.
  if (cover_ && cover_->visible() && !(anim_ && anim_->is_playing())) {
    // Reached only while no animation plays, because "open" fades the cover through the same
    // modulate value that is written here.
    const auto& t = theme().texture_button;
    const DrawState state = draw_state();
    cover_->set_modulate(state == DrawState::Pressed ? t.pressed_tint : fw::Color{1, 1, 1, 1});
    const double grow = state == DrawState::Hover ? 1.0 + t.hover_grow : 1.0;
    cover_->set_pivot_offset(cover_->size() * 0.5);
    cover_->set_scale({grow, grow});
  }
}

void IngredientButton::set_disabled(bool disabled) { fw::TextureButton::set_disabled(disabled); }

void IngredientButton::open_cover() {
  if (!cover_ || !cover_->visible()) return;
  // The button gets its own image before the lid moves, so the ingredient is already beneath it as
  // it lifts.
  set_texture_normal(texture);
  if (overlay_) overlay_->set_texture(texture);
  if (anim_)
    anim_->play("open");
  else
    cover_->hide();
}

void IngredientButton::on_pressed() {
  if (sfx_) sfx_->play();
  send(ingredients_manager().ingredients[ingredient_name].as_text());
}

void IngredientButton::send(const std::string& visual) {
  game_program().food_distribution(visual, ingredient_name, this, kind_);
}

std::unique_ptr<fw::Node> IngredientButton::dress(std::unique_ptr<IngredientButton> button, fw::Vec2 size,
                                                  const char* tap) {
  using namespace fw::build;
  using fw::StretchMode;
  const fw::Rect2 whole{{0, 0}, size};
  fw::TextureRect* cover = nullptr;
  auto b = with(std::move(button),
                {.size = size,
                 .min_size = size,
                 .pivot = size * 0.5,
                 .expand = true,
                 .stretch = StretchMode::KeepAspectCentered},
                {keep(cover, make::picture("Cover", "", whole, StretchMode::KeepAspectCentered)),
                 // A greyed, dimmed copy of what the button shows.
                 with(make::picture("Disabled", "", whole, StretchMode::KeepAspectCentered),
                      {.visible = false, .modulate = make::kDisabledTint}),
                 make::sfx("sfx", tap, -4.0)});
  // The lid lifts off, tips back and fades; the button gives a little hop as it opens.
  fw::Animation open(0.55);
  // Offsets scale with the button: at 104 by 104 the lid rises 31.2 by 0.2 s and ends 12.48 right
  // and 64.48 up.
  open.track(fw::anim::position(*cover),
             {{0.0, {0, 0}}, {0.2, {0, -size.y * 0.3}}, {0.55, {size.x * 0.12, -size.y * 0.62}}});
  open.track(fw::anim::rotation(*cover), {{0.0, 0.0}, {0.55, -0.35}});
  open.track(fw::anim::modulate(*cover), {{0.0, {1, 1, 1, 1}}, {0.25, {1, 1, 1, 1}}, {0.55, {1, 1, 1, 0}}});
  // Hiding the cover at the end marks the button as open: process() and open_cover() both test
  // this visibility.
  open.track(fw::anim::visible(*cover), {{0.0, true}, {0.55, false}});
  open.track(fw::anim::scale(*b), {{0.0, {1, 1}}, {0.3, {1, 1}}, {0.42, {1.1, 1.1}}, {0.55, {1, 1}}});
  b->add_child(animation_player("Anim", {.animations = {{"open", std::move(open)}}}));
  return b;
}

std::unique_ptr<fw::Node> IngredientButton::build_scene() {
  return dress(std::make_unique<IngredientButton>(), {104, 104}, "tap.wav");
}

}  // namespace game
