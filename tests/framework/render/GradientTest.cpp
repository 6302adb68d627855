/*
 * Checks colour gradients and the row of texels sampled from them. The parameterised cases build
 * one fixed set of stops and compare single samples, while the plain tests edit a gradient and
 * watch its order, count and version. The texture tests edit through the texture or replace its
 * gradient, then read texels, bytes and version back. Versions are compared only as larger than an
 * earlier reading, so the size of a step is left free.
 */
#include "framework/render/Gradient.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "framework/render/GradientTexture.h"

namespace {

const fw::Color kRed{1, 0, 0, 1};
const fw::Color kBlue{0, 0, 1, 1};
const fw::Color kClear{1, 1, 1, 0};

void expect_color(const fw::Color& got, const fw::Color& want) {
  EXPECT_NEAR(got.r, want.r, 1e-9);
  EXPECT_NEAR(got.g, want.g, 1e-9);
  EXPECT_NEAR(got.b, want.b, 1e-9);
  EXPECT_NEAR(got.a, want.a, 1e-9);
}

struct SampleCase {
  fw::Gradient::Interpolation mode;
  double t;
  fw::Color want;
};

class GradientSample : public ::testing::TestWithParam<SampleCase> {};

// Stops: red at 0.2, blue at 0.6, clear white at 0.6 (a hard edge), red at 1.0.
TEST_P(GradientSample, MatchesTheStops) {
  const SampleCase& c = GetParam();
  fw::Gradient g(c.mode);
  // Added out of offset order on purpose, so sampling relies on the gradient's sorting. Blue goes
  // in before clear at 0.6, and that insertion order decides which colour lies on each side of the
  // edge.
  g.add_point(1.0, kRed);
  g.add_point(0.6, kBlue);
  g.add_point(0.2, kRed);
  g.add_point(0.6, kClear);
  expect_color(g.sample(c.t), c.want);
}

// Linear 0.4 is halfway from 0.2 to 0.6, giving half red, half blue; 0.8 is halfway from clear
// white to red, so alpha is 0.5. Offsets outside the stops take the nearest end colour, and
// Constant holds a stop's colour until the next offset is reached.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientSample,
    ::testing::Values(SampleCase{fw::Gradient::Interpolation::Linear, -1.0, kRed},
                      SampleCase{fw::Gradient::Interpolation::Linear, 0.2, kRed},
                      SampleCase{fw::Gradient::Interpolation::Linear, 0.4, {0.5, 0, 0.5, 1}},
                      SampleCase{fw::Gradient::Interpolation::Linear, 0.6, kClear},
                      SampleCase{fw::Gradient::Interpolation::Linear, 0.8, {1, 0.5, 0.5, 0.5}},
                      SampleCase{fw::Gradient::Interpolation::Linear, 2.0, kRed},
                      SampleCase{fw::Gradient::Interpolation::Constant, 0.0, kRed},
                      SampleCase{fw::Gradient::Interpolation::Constant, 0.59, kRed},
                      SampleCase{fw::Gradient::Interpolation::Constant, 0.6, kClear},
                      SampleCase{fw::Gradient::Interpolation::Constant, 0.99, kClear},
                      SampleCase{fw::Gradient::Interpolation::Constant, 1.0, kRed}));

TEST(Gradient, EditsKeepStopsSortedAndBumpTheVersion) {
  fw::Gradient g;
  expect_color(g.sample(0.5), {0, 0, 0, 0});
  g.add_point(0.5, kRed);
  g.add_point(0.1, kBlue);
  ASSERT_EQ(g.point_count(), 2u);
  EXPECT_EQ(g.point(0).offset, 0.1);
  auto v = g.version();
  // Moving 0.1 to 0.9 carries the stop past the one at 0.5, so indices change: the moved stop is
  // now at 1.
  g.set_offset(0, 0.9);
  EXPECT_GT(g.version(), v);
  EXPECT_EQ(g.point(0).offset, 0.5);
  EXPECT_EQ(g.point(1).offset, 0.9);
  g.set_color(1, kClear);
  expect_color(g.point(1).color, kClear);
  g.remove_point(0);
  g.remove_point(7);  // out of range: ignored
  ASSERT_EQ(g.point_count(), 1u);
  // Read again so that only the clear can account for the next increase.
  v = g.version();
  g.clear();
  EXPECT_GT(g.version(), v);
  EXPECT_EQ(g.point_count(), 0u);
}

TEST(GradientTexture, ResamplesOnChangeAndClampsAlpha) {
  fw::GradientTexture tex;
  tex.set_width(4);
  // The soup bar records colours with alpha above 1; the texels show them opaque.
  tex.edit_gradient().set_interpolation(fw::Gradient::Interpolation::Constant);
  tex.edit_gradient().add_point(0.0, {0.2, 0.4, 0.6, 1.39});
  tex.edit_gradient().add_point(0.5, kClear);
  const auto v1 = tex.version();
  ASSERT_EQ(tex.texels().size(), 4u);
  expect_color(tex.texels()[0], {0.2, 0.4, 0.6, 1.0});
  expect_color(tex.texels()[3], kClear);
  std::vector<std::uint8_t> bytes(16);
  tex.write_rgba8(bytes.data());
  // 0.2 * 255 = 51; byte 15 is the alpha of the fourth texel.
  EXPECT_EQ(bytes[0], 51);
  EXPECT_EQ(bytes[3], 255);
  EXPECT_EQ(bytes[15], 0);

  tex.edit_gradient().set_color(1, kBlue);
  EXPECT_GT(tex.version(), v1);
  expect_color(tex.texels()[3], kBlue);
  const auto v2 = tex.version();
  tex.set_width(0);  // clamped to one texel
  EXPECT_EQ(tex.width(), 1u);
  EXPECT_GT(tex.version(), v2);
  EXPECT_EQ(tex.texels().size(), 1u);
}

// The soup bar rebuilds a hundred stops per poured unit: the rebuild reuses its storage.
TEST(GradientTexture, RebuildKeepsStorage) {
  fw::Gradient source;
  for (int i = 0; i < 100; ++i) source.add_point(i / 100.0, i % 2 ? kRed : kClear);
  fw::GradientTexture tex;
  tex.set_gradient(source);
  // Taken after the first copy, since the second has equally many stops and must fit the storage
  // already there.
  const auto* storage = tex.gradient().points().data();
  const auto v = tex.version();
  tex.set_gradient(source);
  EXPECT_EQ(tex.gradient().points().data(), storage);
  EXPECT_GT(tex.version(), v);
  EXPECT_EQ(tex.gradient().point_count(), 100u);
}

}  // namespace
