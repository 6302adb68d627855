/*
 * Slides a small card into the corner of the screen after a delay, offers a link and records
 * whether the card may come back. The one-shot timer calls on_timeout(), which checks the
 * conditions and plays "popup"; the X button calls on_close(), which plays "close" and stores the
 * choice. enter_tree() has to find the children first, because the handlers work through the
 * pointers it keeps. The animations move the card and reveal its text by themselves, using
 * pointers to children of the same popup.
 */
#include "game/ui/patreon_popup.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Build.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/system/Links.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

namespace {

using namespace fw::build;
using fw::Rect2;
using fw::Vec2;

constexpr Vec2 kCard{620, 330};
// Bottom right of the screen, and where it slides in from.
constexpr Vec2 kShown{1920 - kCard.x - 48, 1080 - kCard.y - 48};
// The card rests at (1252, 702) and waits at (1252, 1104), 24 below the bottom edge; with x
// unchanged it slides straight up.
constexpr Vec2 kHidden{kShown.x, 1080 + 24};

// False also when no services are running or they hold no links, so the card is not offered
// without an address to open.
bool has_patronage_address() {
  Services* s = Services::running();
  return s && s->links && !s->links->patreon_link.empty();
}

}  // namespace

patreon_popup::patreon_popup(std::string name) : fw::Control(std::move(name)) {
  set_rect({{0, 0}, look::kScreen});
  // The popup covers the whole screen, so it must let clicks through to what lies beneath; the
  // card's buttons still take theirs.
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void patreon_popup::enter_tree() {
  card_ = find_as<fw::Control>("Card");
  text_ = find_as<fw::Label>("Card/text");
  dont_show_ = find_as<fw::CheckBox>("Card/dont_show");
  anim_ = find_as<fw::AnimationPlayer>("Anim");
  if (card_) card_->hide();
  if (text_) text_->set_visible_characters(0);
}

void patreon_popup::on_timeout() {
  // The timer fires once, so a refusal here is not tried again by it.
  if (!globals().patreon_popup || !has_patronage_address() || !card_) return;
  // The animation changes position and text but not visibility, so the card must be shown first.
  card_->show();
  if (anim_) anim_->play("popup");
}

void patreon_popup::on_close() {
  if (anim_)
    anim_->play("close");
  else if (card_)
    card_->hide();
  // A ticked box stores false, an unticked or missing one true. It is stored before
  // update_settings() so that the update includes it.
  globals().patreon_popup = !(dont_show_ && dont_show_->is_pressed());
  sound().play_click();
  globals().update_settings();
}

void patreon_popup::on_patreon() {
  links().open(links().patreon_link);
  sound().play_click();
}

std::unique_ptr<fw::Node> patreon_popup::build() {
  auto popup = node<patreon_popup>("");
  patreon_popup* self = popup.get();
  // Rects inside the card count from its own corner: "patreon" sits at (344, 222), 36 from the
  // right and bottom edges. Designated fields must keep their declaration order.
  add_children(
      *popup,
      {panel("Card", {.rect = Rect2(kShown, kCard), .visible = false},
             {label("Title", {.rect = Rect2(36, 28, kCard.x - 140, 52),
                              .text = "Enjoying the shop?",
                              .font_size = type::h3,
                              .font_color = palette::noren_indigo,
                              .font = "title"}),
              label("text",
                    {.rect = Rect2(36, 92, kCard.x - 72, 110),
                     .text = "Ramen Counter is made by one small team. If you would like more customers, "
                             "bowls and stories, you can support it on our patronage page.",
                     .autowrap = true,
                     .font_size = type::small,
                     .font_color = palette::ink,
                     .visible_characters = 0}),
              check_box("dont_show", {.rect = Rect2(36, kCard.y - 36 - 60, 300, 60),
                                      .toggle = true,
                                      .text = "Don't show again",
                                      .font_size = type::small,
                                      .font_color = palette::ink_soft,
                                      .font = std::string()}),
              button("patreon", {.rect = Rect2(kCard.x - 36 - 240, kCard.y - 36 - 72, 240, 72),
                                 .on_pressed = [self] { self->on_patreon(); },
                                 .text = "Support",
                                 .font_size = type::body}),
              button("close", {.rect = Rect2(kCard.x - 28 - 64, 20, 64, 64),
                               .tooltip = "Close",
                               .on_pressed = [self] { self->on_close(); },
                               .text = "X",
                               .font_size = type::body})}),
       timer("Timer", {.wait = kDelay, .one_shot = true, .autostart = true, .on_timeout = [self] {
                         self->on_timeout();
                       }})});

  if (auto* close = self->find_as<fw::Button>("Card/close")) look::secondary(*close);
  fw::Control* card = self->find_as<fw::Control>("Card");
  fw::Label* text = self->find_as<fw::Label>("Card/text");
  // The card arrives at 0.35 s, while the text runs from 0.2 to 0.9 s, so the first letters appear
  // during the slide and half the text is out at 0.55 s.
  fw::Animation show(0.9);
  show.track<Vec2>([card](const Vec2& p) { card->set_position(p); }, {{0.0, kHidden}, {0.35, kShown}},
                   fw::Interpolation::Linear, card);
  show.track<double>([text](double p) { text->set_percent_visible(p); }, {{0.2, 0.0}, {0.9, 1.0}},
                     fw::Interpolation::Linear, text);
  fw::Animation close(0.3);
  close.track<Vec2>([card](const Vec2& p) { card->set_position(p); }, {{0.0, kShown}, {0.3, kHidden}},
                    fw::Interpolation::Linear, card);
  // Hides the card at 0.3 s, when the slide ends; any earlier would cut the movement short.
  close.call(
      0.3, [card] { card->hide(); }, card);
  auto* anim = popup->add<fw::AnimationPlayer>("Anim");
  // These names must match the ones on_timeout() and on_close() play.
  anim->add_animation("popup", std::move(show));
  anim->add_animation("close", std::move(close));
  return popup;
}

void patreon_popup::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game
