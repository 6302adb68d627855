/*
 * Makes the shared parts of dialogs as nodes added straight to a parent, which owns them; the
 * returned pointers are for further setup. screen_panel combines dim and card and returns both in
 * a Frame, which add_intro passes to intro to build the opening animation. Order matters, since
 * the veil has to be added before the card to lie beneath it, and the animation needs both to
 * exist.
 */
#include "game/ui/DialogLook.h"
#include "game/system/Assists.h"

#include "framework/render/Canvas.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Theme.h"
#include "game/ui/HouseStyle.h"
#include "game/Services.h"
#include "sound/Sound.h"

namespace game::look {

using fw::Vec2;

fw::ColorRect* dim(fw::Node& parent, const char* name, double alpha) {
  auto* veil = parent.add<fw::ColorRect>(name, palette::ink.with_alpha(alpha));
  veil->set_rect({{0, 0}, kScreen});
  veil->set_mouse_filter(fw::MouseFilter::Stop);
  return veil;
}

fw::Panel* card_at(fw::Node& parent, const char* name, const fw::Rect2& rect) {
  auto* c = parent.add<fw::Panel>(name);
  c->set_rect(rect);
  // Pivoting about the centre lets intro scale the card in place; an 820 by 400 card pivots at
  // (410, 200).
  c->set_pivot_offset(rect.size * 0.5);
  c->set_mouse_filter(fw::MouseFilter::Stop);
  return c;
}

fw::Panel* card(fw::Node& parent, const char* name, Vec2 size) {
  return card_at(parent, name, {(kScreen - size) * 0.5, size});
}

namespace {
// The short gold rule under a panel title.
class TitleRule : public fw::Control {
 public:
  using fw::Control::Control;
  void draw(fw::Canvas& canvas) override {
    // A radius of half the height makes round ends: 3 for the rule 6 high that title adds.
    canvas.fill_rounded_rect(fw::Rect2({}, size()), size().y * 0.5, palette::gold);
  }
};
}  // namespace

fw::Label* title(fw::Control& card, const char* name, const std::string& text, double width, double y) {
  auto* label = card.add<fw::Label>(name, text);
  label->set_rect({{0, y}, {width, 60}});
  label->set_align(fw::HAlign::Center);
  const fw::TextStyle heading = title_style(type::h2, palette::noren_indigo);
  label->set_font_override(heading.font);
  label->set_font_size_override(heading.size);
  label->set_font_color_override(heading.color);
  auto* rule = card.add<TitleRule>(std::string(name) + "Rule");
  rule->set_mouse_filter(fw::MouseFilter::Ignore);
  // The rule starts 8 below the 60 high label. With y = 28 the label ends at 88 and the rule runs
  // from 96 to 102.
  rule->set_rect({{(width - 96) * 0.5, y + 68}, {96, 6}});
  return label;
}

fw::Label* text(fw::Control& card, const char* name, const std::string& content, const fw::Rect2& rect,
                int size) {
  auto* label = card.add<fw::Label>(name, content);
  label->set_autowrap(true);
  label->set_rect(rect);
  label->set_align(fw::HAlign::Center);
  label->set_font_size_override(size);
  return label;
}

// Copies the theme's boxes and changes only their background, so borders and shape still match
// other buttons. The copy is taken at the time of the call, so a later change of theme does not
// reach these three states.
void secondary(fw::Button& b) {
  const fw::Theme& theme = fw::Theme::current();
  fw::StyleBox normal = theme.button.normal;
  normal.bg = palette::noren_indigo_light;
  fw::StyleBox hover = normal;
  hover.bg = palette::noren_indigo_light.lightened(0.12);
  fw::StyleBox down = theme.button.pressed;
  down.bg = shadow_of(palette::noren_indigo_light);
  b.set_style_override(fw::BaseButton::DrawState::Normal, normal);
  b.set_style_override(fw::BaseButton::DrawState::Hover, hover);
  b.set_style_override(fw::BaseButton::DrawState::Pressed, down);
}

fw::Button* button(fw::Control& parent, const char* name, const std::string& caption, const fw::Rect2& rect,
                   bool is_secondary) {
  auto* b = parent.add<fw::Button>(name, caption);
  b->set_rect(rect);
  if (is_secondary) secondary(*b);
  return b;
}

void take_keyboard(fw::Control* c) {
  if (!c) return;
  // Passing the current focus_visible back keeps the focus look as it was. A control without a gui
  // is left alone.
  if (fw::Gui* g = c->gui()) g->set_focus(c, g->focus_visible());
}

Frame screen_panel(fw::Control& root, const char* card_name, fw::Vec2 size, double dim_alpha,
                   std::function<bool()> showing, std::function<void()> close) {
  root.set_rect({{0, 0}, kScreen});
  root.set_mouse_filter(fw::MouseFilter::Ignore);
  // root keeps both callbacks, so whatever they capture must live as long as it does. Neither may
  // be empty, as calling an empty std::function throws. While the panel is down the cancel is
  // reported as unhandled and no click sounds.
  root.cancel_fn = [showing = std::move(showing), close = std::move(close)] {
    if (!showing()) return false;
    sound().play_click();
    close();
    return true;
  };
  fw::ColorRect* veil = dim(root, "Dim", dim_alpha);
  return {veil, card(root, card_name, size)};
}

fw::AnimationPlayer* add_intro(fw::Node& root, const Frame& frame, double length) {
  auto* anim = root.add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", intro(frame.veil, frame.card, length));
  return anim;
}

fw::Animation intro(fw::Control* veil, fw::Control* card, double length) {
  fw::Animation a(length);
  // Reduced motion opens and closes every dialog quicker.
  a.set_pace([] { return assists().fade_speed(); });
  if (veil)
    a.track<fw::Color>([veil](const fw::Color& c) { veil->set_modulate(c); },
                       {{0.0, {1, 1, 1, 0}}, {length * 0.6, {1, 1, 1, 1}}}, fw::Interpolation::Linear, veil);
  if (card) {
    a.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                       {{0.0, {1, 1, 1, 0}}, {length * 0.5, {1, 1, 1, 1}}}, fw::Interpolation::Linear, card);
    // The times are shares of length. At 0.28 s the card is opaque at 0.14, the veil at 0.168, and
    // the scale peaks at 0.21 before settling at 0.28.
    a.track<Vec2>([card](const Vec2& s) { card->set_scale(s); },
                  {{0.0, {0.86, 0.86}}, {length * 0.75, {1.03, 1.03}}, {length, {1, 1}}},
                  fw::Interpolation::Linear, card);
  }
  return a;
}

}  // namespace game::look
