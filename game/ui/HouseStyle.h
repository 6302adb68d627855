// HouseStyle: the look of Ramen Counter, defined once — the palette, the type scale, the
// spacing grid and the theme of every control. Screens take their colours and sizes from
// here (see docs/ART.md); `apply` writes the house look into a fw::Theme.
#pragma once

#include "framework/core/Math.h"
#include "framework/render/Canvas.h"

namespace fw {
struct Theme;
}

namespace game {

namespace palette {
// Outlines and text.
constexpr fw::Color ink = fw::Color::hex(0x2B2320);
// Wood, dark to light: counter edges, frames, the wall.
constexpr fw::Color wood_dark = fw::Color::hex(0x8B5A2B);
constexpr fw::Color wood = fw::Color::hex(0xA0703C);
constexpr fw::Color wood_light = fw::Color::hex(0xC8955A);
// Paper and panels.
constexpr fw::Color cream = fw::Color::hex(0xF6EBD9);
constexpr fw::Color cream_dark = fw::Color::hex(0xEFDDBF);
// Lantern red: the main action colour.
constexpr fw::Color lantern_red = fw::Color::hex(0xC8372D);
constexpr fw::Color lantern_red_light = fw::Color::hex(0xE0523F);
// Noren indigo: headings, secondary actions, selection.
constexpr fw::Color noren_indigo = fw::Color::hex(0x2E3A6B);
constexpr fw::Color noren_indigo_light = fw::Color::hex(0x3F4E8C);
// Gold accent: highlights, focus, rewards.
constexpr fw::Color gold = fw::Color::hex(0xE8B04B);
// Steam: white at 70 %.
constexpr fw::Color steam = fw::Color(1.0, 1.0, 1.0, 0.7);
// Feedback: a leaf green for good results; the red above for bad ones.
constexpr fw::Color leaf = fw::Color::hex(0x5E8C3A);
// Muted ink for secondary text and disabled captions.
constexpr fw::Color ink_soft = fw::Color::hex(0x6B5B4E);
// Disabled fills: cream gone grey.
constexpr fw::Color disabled = fw::Color::hex(0xD6C8B2);
}  // namespace palette

// A flat shadow: the colour under a shape made 18 % darker (never a blur).
fw::Color shadow_of(const fw::Color& c);
// The flat shadow drawn under shapes on any background: ink at 20 %.
constexpr fw::Color kShadow = fw::Color(0x2B / 255.0, 0x23 / 255.0, 0x20 / 255.0, 0.2);

// Type sizes in canvas pixels (the 1920x1080 canvas).
namespace type {
constexpr int display = 96;  // the game's title
constexpr int h1 = 64;       // screen titles
constexpr int h2 = 48;       // panel titles
constexpr int h3 = 36;       // section heads, big buttons
constexpr int body = 30;     // running text, labels
constexpr int small = 24;    // hints, secondary labels
constexpr int caption = 20;  // fine print, counters
}  // namespace type

// The spacing grid: multiples of 8 canvas pixels.
namespace space {
constexpr double xs = 8, s = 16, m = 24, l = 32, xl = 48, xxl = 64;
}

// One line weight per scale: outlines of UI shapes, of small icons, of big art.
namespace line {
constexpr double ui = 4.0, fine = 3.0, art = 6.0;
}

// Corner radii.
namespace radius {
constexpr double small = 10, medium = 18, large = 28;
}

// Ready-made text styles of the type scale.
fw::TextStyle title_style(int size = type::h1, const fw::Color& color = palette::ink);
fw::TextStyle body_style(int size = type::body, const fw::Color& color = palette::ink);

class HouseStyle {
 public:
  // Writes the house look into `theme` (every control's boxes, fonts and colours).
  static void apply(fw::Theme& theme);
  // Applies it to the theme every control uses.
  static void install();
};

}  // namespace game
