// The house look must stay readable: every text colour against the face it sits on.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/ui/Theme.h"
#include "game/ui/HouseStyle.h"

namespace {

using fw::Color;

// WCAG relative luminance and contrast ratio.
double luminance(const Color& c) {
  // Undoes the sRGB curve for one channel, taken as 0 to 1: dark values lie on a straight piece,
  // the rest on a power curve. A channel of 0.5 comes out near 0.214, so mid greys count as much
  // darker than their stored number.
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(const Color& a, const Color& b) {
  const double la = luminance(a), lb = luminance(b);
  // Taking the larger luminance on top makes the order of the two colours irrelevant, and the 0.05
  // keeps the divisor above zero for black. Black against white gives 1.05 / 0.05 = 21, two equal
  // colours give 1. Alpha plays no part.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(HouseStyle, TextStaysReadableOnEveryFaceItIsDrawnOn) {
  fw::Theme t;
  game::HouseStyle::apply(t);
  struct Pair {
    const char* what;
    Color text, face;
    double least;  // 4.5 for running text, 3 for large or bold type and marks, 2.5 disabled
  };
  const Pair pairs[] = {
      {"button caption", t.button.font_color, t.button.normal.bg, 3.0},
      {"hovered button caption", t.button.font_hover_color, t.button.hover.bg, 3.0},
      {"pressed button caption", t.button.font_pressed_color, t.button.pressed.bg, 3.0},
      {"disabled button caption", t.button.font_disabled_color, t.button.disabled.bg, 2.5},
      {"label on a panel", t.label.font_color, t.panel.bg, 4.5},
      {"rich text on a panel", t.rich_text.default_color, t.panel.bg, 4.5},
      {"secondary text on a panel", game::palette::ink_soft, t.panel.bg, 4.5},
      {"tick in a ticked box", t.check_box.check_color, t.check_box.box_checked.bg, 3.0},
      {"text box text", t.text_edit.font_color, t.text_edit.normal.bg, 4.5},
      {"text box hint", t.text_edit.placeholder_color, t.text_edit.normal.bg, 3.0},
      {"tooltip", t.tooltip.font_color, t.tooltip.panel.bg, 4.5},
      {"bar percentage", t.progress.font_color, t.progress.background.bg, 4.5},
      {"panel title", game::palette::noren_indigo, t.panel.bg, 4.5},
      {"title on the noren", game::palette::cream, game::palette::noren_indigo_light, 4.5},
  };
  // EXPECT rather than ASSERT lets one run report every pair that falls short, each named by its
  // `what`.
  for (const Pair& p : pairs) EXPECT_GE(contrast(p.text, p.face), p.least) << p.what;
}

TEST(HouseStyle, ShadowsAreFlatDarkerShapesAndOutlinesAreInk) {
  fw::Theme t;
  game::HouseStyle::apply(t);
  const Color s = game::shadow_of(game::palette::lantern_red);
  // Only the red channel is compared, as a ratio: a red of 0.5 must give 0.41 in the shadow.
  EXPECT_NEAR(s.r / game::palette::lantern_red.r, 0.82, 1e-9) << "18 % darker";
  for (const fw::StyleBox* box : {&t.button.normal, &t.button.hover, &t.panel}) {
    EXPECT_EQ(box->border, game::palette::ink);
    EXPECT_GT(box->shadow_offset.y, 0) << "shadows fall straight down";
    EXPECT_EQ(box->shadow_offset.x, 0);
  }
  // Compared with the normal face instead of a fixed number, so the offsets can be restyled as
  // long as the pressed one stays smaller.
  EXPECT_LT(t.button.pressed.shadow_offset.y, t.button.normal.shadow_offset.y) << "a pressed button sinks";
}

}  // namespace
