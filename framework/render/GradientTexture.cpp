/*
 * Caches a gradient sampled into one row of colours. Edits only move the version on; the next read
 * of the texels compares it with the cached one, resamples and clamps if needed, and the 8-bit
 * writer goes through that same read.
 */
#include "framework/render/GradientTexture.h"

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
// NaN needs its own case, as std::clamp would pass it through.
double clamp01(double v) { return std::isnan(v) ? 0.0 : std::clamp(v, 0.0, 1.0); }
}  // namespace

GradientTexture::GradientTexture(Gradient gradient, std::size_t width) : gradient_(std::move(gradient)) {
  set_width(width);
}

void GradientTexture::set_gradient(const Gradient& g) {
  // Rebuild through clear/add so the version keeps growing and the vector keeps its capacity.
  gradient_.clear();
  gradient_.set_interpolation(g.interpolation());
  gradient_.reserve(g.point_count());
  for (const Gradient::Point& p : g.points()) gradient_.add_point(p.offset, p.color);
  // Counts the call even when both gradients are empty with the same mode, where the steps above
  // leave the version alone.
  ++own_version_;
}

void GradientTexture::set_width(std::size_t width) {
  width = std::clamp<std::size_t>(width, 1, kMaxWidth);
  if (width == width_) return;
  width_ = width;
  ++own_version_;
}

const std::vector<Color>& GradientTexture::texels() const {
  const std::uint64_t v = version();
  if (texels_version_ != v || texels_.size() != width_) {
    texels_.resize(width_);
    gradient_.sample_into(texels_.data(), width_);
    for (Color& c : texels_) c = {clamp01(c.r), clamp01(c.g), clamp01(c.b), clamp01(c.a)};
    texels_version_ = v;
  }
  return texels_;
}

void GradientTexture::write_rgba8(std::uint8_t* out) const {
  // Clamped components keep the result within 0 to 255: 0.5 gives 127.5, rounded to 128.
  for (const Color& c : texels()) {
    *out++ = static_cast<std::uint8_t>(std::lround(c.r * 255.0));
    *out++ = static_cast<std::uint8_t>(std::lround(c.g * 255.0));
    *out++ = static_cast<std::uint8_t>(std::lround(c.b * 255.0));
    *out++ = static_cast<std::uint8_t>(std::lround(c.a * 255.0));
  }
}

}  // namespace fw
