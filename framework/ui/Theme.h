// Theme: every visual choice of the controls in one place — style boxes per control state,
// fonts (a role or a font path, as TextStyle takes them), sizes and colours. The defaults are
// a neutral, tidy look; the game sets its house look by writing values into
// `Theme::current()`, or gives a subtree its own Theme through `Control::set_theme`.
#pragma once

#include <string>

#include "framework/core/Math.h"
#include "framework/ui/StyleBox.h"

namespace fw {

struct Theme {
  // Text that no control overrides.
  std::string font;  // "" = the UI font
  int font_size = 32;
  Color font_color{0.13, 0.13, 0.14, 1.0};

  struct Button {
    StyleBox normal, hover, pressed, disabled;
    StyleBox focus;  // drawn over the state's box while the button shows keyboard focus
    Color font_color, font_hover_color, font_pressed_color, font_disabled_color;
    std::string font;
    int font_size = 32;
    double icon_separation = 12.0;
    double icon_max_height = 0.0;  // 0 = the icon's own size
    Color icon_disabled_tint{1, 1, 1, 0.45};
  } button;

  struct TextureButton {
    double hover_grow = 0.04;  // enlargement on hover when there is no hover image (0 = none)
    Color pressed_tint{0.85, 0.85, 0.85, 1.0};
    Color disabled_tint{0.55, 0.55, 0.55, 0.7};
    StyleBox focus;
  } texture_button;

  struct CheckBox {
    double box_size = 36.0;
    double spacing = 14.0;
    StyleBox box, box_hover, box_checked, box_disabled;
    Color check_color, check_disabled_color;
    double check_thickness = 5.0;
    StyleBox focus;
  } check_box;

  struct Slider {
    double track_thickness = 10.0;
    StyleBox track, track_fill;
    Color grabber, grabber_hover, grabber_pressed, grabber_disabled;
    double grabber_radius = 16.0;
    Color grabber_outline;
    double grabber_outline_width = 3.0;
    StyleBox focus;
  } slider;

  struct Progress {
    StyleBox background, fill;
    Color font_color;
    int font_size = 24;
  } progress;

  struct Label {
    Color font_color;
    std::string font;
    int font_size = 32;
    double line_spacing = 0.0;  // extra pixels between lines
    int outline = 0;
    Color outline_color{0, 0, 0, 1};
  } label;

  struct RichText {
    Color default_color;
    std::string normal_font, bold_font, italic_font, bold_italic_font;
    int font_size = 32;
    double line_spacing = 0.0;
  } rich_text;

  StyleBox panel;

  struct TextEdit {
    StyleBox normal, focus, read_only;
    Color font_color, placeholder_color, caret_color;
    std::string font;
    int font_size = 32;
    double caret_width = 3.0;
    double caret_blink = 0.53;  // seconds per phase; 0 = steady
  } text_edit;

  struct Containers {
    double box_separation = 8.0;
    double grid_h_separation = 8.0;
    double grid_v_separation = 8.0;
  } containers;

  struct Tooltip {
    StyleBox panel;
    Color font_color;
    int font_size = 24;
    double delay = 0.6;   // seconds of resting pointer before it shows
    Vec2 offset{18, 26};  // from the pointer
    double max_width = 640.0;
  } tooltip;

  Theme();

  // The theme every control uses unless a control or an ancestor sets its own.
  static Theme& current();
  // Restores the neutral defaults (tests).
  static void reset_current();
};

}  // namespace fw
