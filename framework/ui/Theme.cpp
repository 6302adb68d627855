/*
 * Builds the default look from a small shared palette and holds the one process-wide theme. The
 * constructor fills the style boxes and colours that have no initialiser in the struct; sizes,
 * spacings and tints keep their in-class values. Related states start as copies of a base box and
 * then change a few fields, so the order of the assignments matters.
 */
#include "framework/ui/Theme.h"

namespace fw {

namespace {
// Theme::font_color repeats these numbers in its own initialiser and is not set by the
// constructor, so a new ink colour has to be entered in both places.
constexpr Color kInk{0.13, 0.13, 0.14, 1.0};
constexpr Color kMuted{0.45, 0.45, 0.47, 1.0};
constexpr Color kSurface{0.93, 0.93, 0.94, 1.0};
constexpr Color kSurfaceHover{0.97, 0.97, 0.98, 1.0};
constexpr Color kSurfacePressed{0.82, 0.82, 0.84, 1.0};
constexpr Color kLine{0.62, 0.62, 0.65, 1.0};
constexpr Color kAccent{0.22, 0.45, 0.85, 1.0};
constexpr Color kShadow{0, 0, 0, 0.18};
}  // namespace

Theme::Theme() {
  button.normal = StyleBox::flat(kSurface, 10, 0).with_border(kLine, 2).with_shadow(kShadow, {0, 4});
  button.normal.with_margins(22, 12, 22, 12);
  // The copies for hover, pressed and disabled come after the border, shadow and margins are set;
  // anything added to normal below them would not reach those states.
  button.hover = button.normal;
  button.hover.bg = kSurfaceHover;
  button.hover.border = kAccent.with_alpha(0.7);
  button.pressed = button.normal;
  button.pressed.bg = kSurfacePressed;
  button.pressed.shadow_offset = {0, 1};
  button.disabled = button.normal;
  button.disabled.bg = kSurface.with_alpha(0.55);
  button.disabled.border = kLine.with_alpha(0.4);
  // Zero alpha hides the shadow copied from normal.
  button.disabled.shadow_color = {0, 0, 0, 0};
  button.focus = StyleBox{};
  button.focus.border = kAccent;
  button.focus.border_width = 3;
  button.focus.corner_radius = 10;
  button.font_color = kInk;
  button.font_hover_color = kInk;
  button.font_pressed_color = kInk;
  button.font_disabled_color = kInk.with_alpha(0.4);

  // This is a copy by value: a game that later changes button.focus must also change the focus
  // boxes of texture_button, check_box and slider.
  texture_button.focus = button.focus;

  check_box.box = StyleBox::flat({1, 1, 1, 1}, 6).with_border(kLine, 2);
  check_box.box_hover = check_box.box;
  check_box.box_hover.border = kAccent;
  check_box.box_checked = StyleBox::flat(kAccent, 6).with_border(kAccent, 2);
  check_box.box_disabled = StyleBox::flat(kSurface.with_alpha(0.6), 6).with_border(kLine.with_alpha(0.4), 2);
  check_box.check_color = {1, 1, 1, 1};
  check_box.check_disabled_color = kMuted;
  check_box.focus = button.focus;

  slider.track = StyleBox::flat(kLine.with_alpha(0.55), 5);
  slider.track_fill = StyleBox::flat(kAccent, 5);
  slider.grabber = {1, 1, 1, 1};
  slider.grabber_hover = kSurfaceHover;
  slider.grabber_pressed = kSurfacePressed;
  slider.grabber_disabled = kSurface.with_alpha(0.6);
  slider.grabber_outline = kAccent;
  slider.focus = button.focus;

  progress.background = StyleBox::flat(kLine.with_alpha(0.35), 6);
  progress.fill = StyleBox::flat(kAccent, 6);
  progress.font_color = kInk;

  label.font_color = kInk;
  rich_text.default_color = kInk;

  panel = StyleBox::flat(kSurfaceHover, 14, 16).with_border(kLine.with_alpha(0.6), 2);
  panel.with_shadow(kShadow, {0, 6});

  text_edit.normal = StyleBox::flat({1, 1, 1, 1}, 8, 12).with_border(kLine, 2);
  text_edit.focus = text_edit.normal;
  text_edit.focus.border = kAccent;
  text_edit.read_only = text_edit.normal;
  text_edit.read_only.bg = kSurface;
  text_edit.font_color = kInk;
  text_edit.placeholder_color = kMuted;
  text_edit.caret_color = kInk;

  tooltip.panel = StyleBox::flat({0.16, 0.16, 0.18, 0.95}, 8, 10).with_shadow(kShadow, {0, 3});
  tooltip.font_color = {0.97, 0.97, 0.97, 1};
}

namespace {
Theme& global_theme() {
  // Constructed on the first call, so other static initialisers can use the theme whatever their
  // order.
  static Theme theme;
  return theme;
}
}  // namespace

Theme& Theme::current() { return global_theme(); }

// Assigns into the existing object, so references obtained from current() stay valid and see the
// defaults again, while every value the game wrote is lost.
void Theme::reset_current() { global_theme() = Theme(); }

}  // namespace fw
