/*
 * Raises a popup on the game program's signal, pauses the tree while it is up, and gives back the
 * earlier pause state when it is dismissed. show_notice fills the icon row, plays "intro" and
 * pauses; dismiss plays the same animation backwards and lifts the pause; on_animation_finished
 * hides the root once the closing run ends. showing_ ties these together: it blocks a second
 * opening or dismissal and tells the two directions of the animation apart.
 */
#include "game/ui/CondimentNotice.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/HBoxContainer.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/TextureRect.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

constexpr fw::Vec2 kScreen{1920, 1080};
constexpr fw::Vec2 kCard{760, 470};

}  // namespace

CondimentNotice::CondimentNotice(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  // Its animation and its button work while it holds the game paused.
  set_pause_mode(fw::PauseMode::Always);
}

void CondimentNotice::enter_tree() {
  // Entering the tree again must not subscribe twice, so each connection is made only while its
  // handle is not connected.
  if (!subscription_.connected())
    subscription_ = game_program().display_condiment_notif.connect([this] { show_notice(); }, this);
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer"); anim && !finished_.connected())
    finished_ = anim->animation_finished.connect(
        [this](const std::string& name) { on_animation_finished(name); }, this);
}

void CondimentNotice::show_notice() {
  // Recorded before the guard, so the request is noted even when the notice is already up or has
  // no tree.
  globals().notif_cond["condiment_notif"] = true;
  if (showing_ || !tree()) return;
  showing_ = true;

  // The condiments the player has now, so the notice shows what to look for.
  if (fw::Node* row = fw::child<fw::Node>(*this, "Root/Card/Condiments")) {
    while (row->child_count() > 0) row->remove_child(row->child(row->child_count() - 1));
    const fw::Value unlocked = ingredients_manager().check_unlock_items("Condiment");
    const fw::Value& images = ingredients_manager().ingredients;
    for (const fw::Value& key : unlocked.as_list()) {
      // Each key serves twice: as the icon's node name and to look up its picture path in the
      // ingredients table.
      auto icon = std::make_unique<fw::TextureRect>(key.as_text(), images[key.as_text()].as_text());
      icon->set_mouse_filter(fw::MouseFilter::Ignore);
      icon->set_expand(true);
      icon->set_stretch_mode(fw::StretchMode::KeepAspectCentered);
      icon->set_custom_minimum_size({96, 96});
      row->add_child(std::move(icon));
    }
  }
  if (auto* root = fw::child<fw::Control>(*this, "Root")) root->show();
  // Enter or Space answers it too.
  if (auto* ok = fw::child<fw::Control>(*this, "Root/Card/Ok")) ok->grab_focus();
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer")) anim->play("intro");
  // Must be read before the next line pauses the tree; read afterwards it would be true each time,
  // and dismiss would never lift the pause.
  pause_override_ = tree()->paused();
  tree()->set_paused(true);
}

void CondimentNotice::dismiss() {
  if (!showing_) return;
  // Cleared before the animation runs backwards, so that its end hides the root and a second press
  // of OK during the fade returns early.
  showing_ = false;
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer")) anim->play_backwards("intro");
  // Keys pressed while the card fades should no longer go to the button.
  if (auto* ok = fw::child<fw::Control>(*this, "Root/Card/Ok")) ok->release_focus();
  // The game resumes at once, without waiting for the fade. If it was paused before the notice
  // came up, it stays paused.
  if (tree() && !pause_override_) tree()->set_paused(false);
}

void CondimentNotice::on_animation_finished(const std::string& name) {
  if (name != "intro" || showing_) return;
  if (auto* root = fw::child<fw::Control>(*this, "Root")) root->hide();
}

std::unique_ptr<fw::Node> CondimentNotice::build_scene() {
  auto notice = std::make_unique<CondimentNotice>();

  auto* root = notice->add<fw::Control>("Root");
  root->set_rect({{0, 0}, kScreen});
  root->set_mouse_filter(fw::MouseFilter::Ignore);
  root->hide();
  // The dim keeps clicks off the paused shop.
  root->add<fw::ColorRect>("Dim", palette::ink.with_alpha(0.55))->set_rect({{0, 0}, kScreen});

  auto* card = root->add<fw::Panel>("Card");
  card->set_rect({(kScreen - kCard) * 0.5, kCard});
  // Scaling works about the centre of the card, (380, 235), so it grows evenly instead of from its
  // top left corner.
  card->set_pivot_offset(kCard * 0.5);

  auto* title = card->add<fw::Label>("Title", "Condiments!");
  title->set_rect({{0, 36}, {kCard.x, 64}});
  title->set_align(fw::HAlign::Center);
  const fw::TextStyle heading = title_style(type::h2, palette::noren_indigo);
  title->set_font_override(heading.font);
  title->set_font_size_override(heading.size);
  title->set_font_color_override(heading.color);

  auto* text = card->add<fw::Label>(
      "Text",
      "Some customers now want a condiment on their ramen. Look for it on the order ticket, "
      "and sprinkle it on once the noodles and the soup are in.");
  text->set_autowrap(true);
  text->set_rect({{56, 112}, {kCard.x - 112, 130}});
  text->set_align(fw::HAlign::Center);
  text->set_font_size_override(type::body);

  auto* row = card->add<fw::HBoxContainer>("Condiments");
  row->set_rect({{80, 246}, {kCard.x - 160, 100}});
  row->set_alignment(fw::BoxContainer::Alignment::Center);

  auto* ok = card->add<fw::Button>("Ok", "OK");
  ok->set_rect({{(kCard.x - 220) * 0.5, kCard.y - 104}, {220, 72}});
  // Moving the unique_ptr out on return does not move the object, so this raw pointer stays valid
  // in the handler.
  CondimentNotice* self = notice.get();
  ok->pressed.connect([self] { self->dismiss(); }, self);

  auto* anim = notice->add<fw::AnimationPlayer>("AnimationPlayer");
  fw::Animation intro(0.3);
  intro.track<fw::Color>([root](const fw::Color& c) { root->set_modulate(c); },
                         {{0.0, {1, 1, 1, 0}}, {0.18, {1, 1, 1, 1}}}, fw::Interpolation::Linear, root);
  // The card passes its full size at 0.22 s and settles by 0.3 s. Halfway through the first
  // stretch, at 0.11 s, its scale is 0.94.
  intro.track<fw::Vec2>([card](const fw::Vec2& s) { card->set_scale(s); },
                        {{0.0, {0.85, 0.85}}, {0.22, {1.03, 1.03}}, {0.3, {1, 1}}}, fw::Interpolation::Linear,
                        card);
  anim->add_animation("intro", std::move(intro));
  return notice;
}

}  // namespace game
