/*
 * Turns the palette, type scale and spacing constants into finished styles. shadow_of, button_box
 * and focus_ring make the recurring pieces, and HouseStyle::apply puts them together in a
 * fw::Theme, one kind of control after another. install() runs apply on the current theme. Fields
 * are assigned one by one, so a field that apply does not name keeps the value the theme already
 * had.
 */
#include "game/ui/HouseStyle.h"

#include "framework/ui/Theme.h"

namespace game {

using fw::Color;
using fw::StyleBox;
using fw::Vec2;

Color shadow_of(const Color& c) { return c.darkened(0.18); }

// Sets the font and the weight as well as size and colour; body_style leaves those two at the
// TextStyle defaults.
fw::TextStyle title_style(int size, const Color& color) {
  fw::TextStyle s;
  s.font = "title";
  s.bold = true;
  s.size = size;
  s.color = color;
  return s;
}

fw::TextStyle body_style(int size, const Color& color) {
  fw::TextStyle s;
  s.size = size;
  s.color = color;
  return s;
}

namespace {
// A button face: a rounded box with an ink outline and a darker flat shadow under it.
StyleBox button_box(const Color& face, double shadow_drop) {
  StyleBox b = StyleBox::flat(face, radius::medium);
  b.with_border(palette::ink, line::ui);
  // The shadow is tinted from ink, not from the face, so it is the same colour under each button
  // state. A drop of zero adds no shadow, which is how the disabled button comes out flat.
  if (shadow_drop > 0) b.with_shadow(shadow_of(palette::ink).with_alpha(0.35), Vec2(0, shadow_drop));
  b.with_margins(space::l, space::s, space::l, space::s);
  return b;
}

// Sets the outline only and leaves the fill at the StyleBox default. Buttons and check boxes pass
// their own radius plus 4 (18 + 4 = 22, 10 + 4 = 14), so the ring's corners are rounder than the
// box's.
StyleBox focus_ring(double r) {
  StyleBox f;
  f.border = palette::gold;
  f.border_width = line::ui;
  f.corner_radius = r;
  return f;
}
}  // namespace

void HouseStyle::apply(fw::Theme& t) {
  t.font = "";
  t.font_size = type::body;
  t.font_color = palette::ink;

  // Buttons: lantern red with cream type; the face sinks onto its shadow when pressed.
  t.button.normal = button_box(palette::lantern_red, 6);
  t.button.hover = button_box(palette::lantern_red_light, 6);
  // Two things mark a press: the face takes the darker red that shadow_of makes, and the shadow
  // drop shrinks from 6 to 2.
  t.button.pressed = button_box(shadow_of(palette::lantern_red), 2);
  t.button.disabled = button_box(palette::disabled, 0);
  // button_box outlines its face in ink, so the softer outline has to be set after the box is
  // assigned; the other way round, the assignment would overwrite it.
  t.button.disabled.border = palette::ink_soft;
  t.button.focus = focus_ring(radius::medium + 4);
  t.button.font = "title";
  t.button.font_size = type::h3;
  t.button.font_color = palette::cream;
  t.button.font_hover_color = Color::hex(0xFFF8EC);
  t.button.font_pressed_color = palette::cream_dark;
  t.button.font_disabled_color = palette::ink_soft;
  t.button.icon_separation = space::s;

  t.texture_button.hover_grow = 0.04;
  t.texture_button.pressed_tint = Color(0.86, 0.84, 0.82, 1.0);
  t.texture_button.disabled_tint = Color(0.6, 0.58, 0.56, 0.75);
  t.texture_button.focus = focus_ring(radius::medium);

  // Check boxes: a cream box with an ink outline; ticked, it turns indigo with a cream tick.
  t.check_box.box_size = 40;
  t.check_box.spacing = space::s;
  t.check_box.box = StyleBox::flat(Color::hex(0xFFF8EC), radius::small).with_border(palette::ink, line::ui);
  t.check_box.box_hover =
      StyleBox::flat(palette::cream, radius::small).with_border(palette::noren_indigo_light, line::ui);
  t.check_box.box_checked =
      StyleBox::flat(palette::noren_indigo, radius::small).with_border(palette::ink, line::ui);
  t.check_box.box_disabled =
      StyleBox::flat(palette::disabled, radius::small).with_border(palette::ink_soft, line::ui);
  t.check_box.check_color = palette::cream;
  t.check_box.check_disabled_color = palette::ink_soft;
  t.check_box.check_thickness = 6;
  t.check_box.focus = focus_ring(radius::small + 4);

  // Sliders: a sunken cream track that fills gold, a round cream grabber with an ink rim.
  t.slider.track_thickness = 14;
  // The corner radius of 7 is half the track thickness of 14, which makes the ends half circles.
  // Change the two together, here and in track_fill.
  t.slider.track = StyleBox::flat(palette::cream_dark, 7).with_border(palette::ink, line::fine);
  t.slider.track_fill = StyleBox::flat(palette::gold, 7).with_border(palette::ink, line::fine);
  t.slider.grabber = palette::cream;
  t.slider.grabber_hover = Color::hex(0xFFF8EC);
  t.slider.grabber_pressed = palette::gold;
  t.slider.grabber_disabled = palette::disabled;
  // A radius of 18 makes the grabber 36 across, so when centred it reaches 11 beyond the 14-thick
  // track on both sides.
  t.slider.grabber_radius = 18;
  t.slider.grabber_outline = palette::ink;
  t.slider.grabber_outline_width = line::ui;
  t.slider.focus = focus_ring(radius::medium);

  // Progress bars: a cream trough with an ink outline; the fill is lantern red by default.
  t.progress.background =
      StyleBox::flat(palette::cream_dark, radius::small).with_border(palette::ink, line::fine);
  t.progress.fill = StyleBox::flat(palette::lantern_red, radius::small).with_border(palette::ink, line::fine);
  t.progress.font_color = palette::ink;
  t.progress.font_size = type::small;

  t.label.font_color = palette::ink;
  t.label.font = "";
  t.label.font_size = type::body;
  t.label.line_spacing = 4;

  t.rich_text.default_color = palette::ink;
  t.rich_text.normal_font = "";
  t.rich_text.bold_font = "bold";
  t.rich_text.italic_font = "";
  t.rich_text.bold_italic_font = "bold";
  t.rich_text.font_size = type::body;
  t.rich_text.line_spacing = 6;

  // Panels: cream paper with an ink outline and a flat shadow below.
  t.panel = StyleBox::flat(palette::cream, radius::large)
                .with_border(palette::ink, line::ui)
                .with_shadow(kShadow, Vec2(0, 10))
                .with_margins(space::l, space::l, space::l, space::l);

  // The three states use the same margins, 16 and 16 - 4 = 12, so a change of state does not alter
  // the space set aside around the text.
  t.text_edit.normal = StyleBox::flat(Color::hex(0xFFF8EC), radius::small)
                           .with_border(palette::wood, line::fine)
                           .with_margins(space::s, space::s - 4, space::s, space::s - 4);
  t.text_edit.focus = StyleBox::flat(Color::hex(0xFFFBF4), radius::small)
                          .with_border(palette::noren_indigo, line::ui)
                          .with_margins(space::s, space::s - 4, space::s, space::s - 4);
  t.text_edit.read_only = StyleBox::flat(palette::cream_dark, radius::small)
                              .with_border(palette::ink_soft, line::fine)
                              .with_margins(space::s, space::s - 4, space::s, space::s - 4);
  t.text_edit.font_color = palette::ink;
  t.text_edit.placeholder_color = palette::ink_soft;
  t.text_edit.caret_color = palette::lantern_red;
  t.text_edit.font = "";
  t.text_edit.font_size = type::body;
  t.text_edit.caret_width = 3;

  t.containers.box_separation = space::s;
  t.containers.grid_h_separation = space::s;
  t.containers.grid_v_separation = space::s;

  t.tooltip.panel =
      StyleBox::flat(palette::ink, radius::small).with_margins(space::s, space::xs, space::s, space::xs);
  t.tooltip.font_color = palette::cream;
  t.tooltip.font_size = type::small;
}

// The current theme is passed by reference, so this edits it in place rather than putting a new
// one in its stead.
void HouseStyle::install() { apply(fw::Theme::current()); }

}  // namespace game
