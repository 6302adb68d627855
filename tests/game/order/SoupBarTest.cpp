// The serving bowl's soup bar on its own: the colour blend, the level texts and the
// level-by-level background gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/TableContent/ServingBowl/sauce_level_for_serving_bowl.h"

namespace {

using game::sauce_level_for_serving_bowl;

// Works the soup bar directly, without a scene or the bowl service. A pour names a soup and the
// fill reached; it returns the running blend, records the soup's own colour under the text of that
// level, and colours the gradient point of the same number. The blend and the recorded levels are
// therefore separate results and are checked separately. The bars that are poured into are first
// reset with clear_levels(), which lays out the transparent points.
const std::string kDashi = "Sauce_dashi_stock";
const std::string kChicken = "Sauce_chicken_stock";
const std::string kMirin = "Sauce_mirin";

// Allows for rounding, as the expected blends are worked out by a different route from the bar's
// own.
void expect_color_near(const fw::Color& got, const fw::Color& want, double eps = 1e-12) {
  EXPECT_NEAR(got.r, want.r, eps);
  EXPECT_NEAR(got.g, want.g, eps);
  EXPECT_NEAR(got.b, want.b, eps);
  EXPECT_NEAR(got.a, want.a, eps);
}

fw::Color opaque(fw::Color c) {
  c.a += 1.0;
  return c;
}

TEST(SoupBar, LevelTexts) {
  double sum = 0.0;
  // The sum may differ from 7 / 100.0 in its last bits, yet both must give the same text, because
  // that text is the key a level is found by.
  for (int i = 0; i < 7; ++i) sum += 0.01;  // a position reached by adding hundredths
  const struct {
    double level;
    const char* text;
  } cases[] = {
      {7 / 100.0, "0.07"}, {sum, "0.07"},           {50 / 100.0, "0.5"},  {0.0, "0"},
      {1.0, "1"},          {0.1234567, "0.123457"}, {99 / 100.0, "0.99"},
  };
  for (const auto& c : cases) EXPECT_EQ(sauce_level_for_serving_bowl::level_text(c.level), c.text) << c.level;
}

TEST(SoupBar, EmptyBarHasAHundredTransparentPoints) {
  sauce_level_for_serving_bowl bar;
  bar.clear_levels();
  const fw::Gradient& g = bar.background().gradient();
  ASSERT_EQ(g.point_count(), 100u);
  // Points lie a hundredth apart starting at 0, so the last of the 100 is at 0.99 and not at 1.
  EXPECT_NEAR(g.point(99).offset, 0.99, 1e-9);
  for (const auto& p : g.points()) EXPECT_EQ(p.color, fw::Color(1, 1, 1, 0));
  for (const fw::Color& t : bar.background().texels()) EXPECT_EQ(t.a, 0.0);
}

TEST(SoupBar, OneSoupKeepsItsColourAndFillsEveryHundredth) {
  sauce_level_for_serving_bowl bar;
  bar.clear_levels();
  const fw::Color mirin(0.843137, 0.384314, 0.023529, 0.392157);
  // Blending a colour with itself must return it exactly, with no rounding drift over 99 pours.
  for (int fill = 1; fill <= 99; ++fill) EXPECT_EQ(bar.pour(kMirin, fill), mirin) << fill;
  EXPECT_EQ(bar.current_color, mirin);
  EXPECT_DOUBLE_EQ(bar.value(), 0.99);

  const fw::Gradient& g = bar.background().gradient();
  ASSERT_EQ(g.point_count(), 100u);
  // Fills start at 1, so nothing colours point 0 and it stays transparent.
  EXPECT_EQ(g.point(0).color, fw::Color(1, 1, 1, 0));
  for (std::size_t i = 1; i < 100; ++i) EXPECT_EQ(g.point(i).color, opaque(mirin)) << i;
  // Drawn, the recorded alpha is clamped to fully opaque.
  const auto& texels = bar.background().texels();
  EXPECT_EQ(texels[texels.size() / 2], fw::Color(mirin.r, mirin.g, mirin.b, 1.0));
}

TEST(SoupBar, ChangingSoupBlendsSlowlyAndRecordsEachLevel) {
  sauce_level_for_serving_bowl bar;
  bar.clear_levels();
  const fw::Color dashi = sauce_level_for_serving_bowl::soup_color(kDashi);
  const fw::Color chicken = sauce_level_for_serving_bowl::soup_color(kChicken);
  for (int fill = 1; fill <= 30; ++fill) bar.pour(kDashi, fill);
  EXPECT_EQ(bar.current_color, dashi);

  const fw::Color at31 = bar.pour(kChicken, 31);
  // The blend goes 0.09 of the way to the new soup, and then only part of that. The second factor
  // is 0.155 at fill 31 and 0.16 at fill 32, fill / 200 in both cases, so unit 31 moves the colour
  // by about 1.4 percent.
  const double step = 0.09 * 0.155;
  expect_color_near(at31,
                    fw::Color(dashi.r + (chicken.r - dashi.r) * step, dashi.g + (chicken.g - dashi.g) * step,
                              dashi.b + (chicken.b - dashi.b) * step, dashi.a));
  // The next unit starts from the unit-31 blend, not from dashi again.
  const fw::Color at32 = bar.pour(kChicken, 32);
  expect_color_near(at32, fw::lerp(at31, fw::lerp(at31, chicken, 0.09), 0.16));
  for (int fill = 33; fill <= 99; ++fill) bar.pour(kChicken, fill);
  // Even after 69 units of chicken stock the red channel is still clearly between the two soups.
  EXPECT_GT(std::abs(bar.current_color.r - dashi.r), 0.05);
  EXPECT_GT(std::abs(bar.current_color.r - chicken.r), 0.05) << "the blend is slow";

  ASSERT_EQ(bar.gradient_dict.size(), 99u);
  const fw::Gradient& g = bar.background().gradient();
  for (int level = 1; level <= 99; ++level) {
    // Levels keep the plain colour of the soup poured there, not the blend: dashi up to 30,
    // chicken stock from 31.
    const fw::Color want = opaque(level <= 30 ? dashi : chicken);
    const fw::Color* recorded = bar.level_color(sauce_level_for_serving_bowl::level_text(level / 100.0));
    ASSERT_NE(recorded, nullptr) << level;
    EXPECT_EQ(*recorded, want) << level;
    EXPECT_EQ(g.point(static_cast<std::size_t>(level)).color, want) << level;
  }
}

TEST(SoupBar, LevelsFindTheirGradientPoints) {
  for (int fill : {7, 50}) {
    sauce_level_for_serving_bowl bar;
    bar.clear_levels();
    // Jumps straight to one fill. Only that level is recorded, and the ones below it are not
    // filled in.
    bar.pour(kDashi, fill);
    ASSERT_EQ(bar.gradient_dict.size(), 1u);
    EXPECT_EQ(bar.gradient_dict[0].first, fill == 7 ? "0.07" : "0.5");
    const fw::Gradient& g = bar.background().gradient();
    // Fill 7 must colour point 7 and fill 50 point 50, with the other points left transparent.
    for (std::size_t i = 0; i < g.point_count(); ++i)
      EXPECT_EQ(g.point(i).color.a > 0, i == static_cast<std::size_t>(fill)) << fill << " @" << i;
  }
}

}  // namespace
