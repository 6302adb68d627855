#include "game/IngredientButton.h"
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
    if (overlay_) overlay_->set_texture(cover_->texture());
  }
  pressed.connect([this] { on_pressed(); }, this);
}

void IngredientButton::process(double dt) {
  if (overlay_) overlay_->set_visible(disabled());
  // The cover hides the button's own image, so it shows the press and hover looks instead.
  if (cover_ && cover_->visible() && !(anim_ && anim_->is_playing())) {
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

}  // namespace game
