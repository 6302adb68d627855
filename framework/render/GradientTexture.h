// GradientTexture: a gradient sampled into a row of `width` texels, for drawing (bar
// backgrounds, charts). `version()` changes whenever the gradient or the width changes; the
// renderer re-uploads the texels when it sees a new version. The texels are resampled lazily.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/render/Gradient.h"

namespace fw {

class GradientTexture {
 public:
  static constexpr std::size_t kDefaultWidth = 256;
  static constexpr std::size_t kMaxWidth = 16384;

  GradientTexture() = default;
  explicit GradientTexture(Gradient gradient, std::size_t width = kDefaultWidth);

  const Gradient& gradient() const { return gradient_; }
  // Mutable access: changes made through it bump the version like any other.
  Gradient& edit_gradient() { return gradient_; }
  // Copies the stops of `g` into the texture's own gradient, reusing its storage.
  void set_gradient(const Gradient& g);

  std::size_t width() const { return width_; }
  // Clamped to [1, kMaxWidth].
  void set_width(std::size_t width);

  std::uint64_t version() const { return own_version_ + gradient_.version(); }

  // The texels, colour components clamped to [0, 1] (a stop may carry alpha above 1).
  const std::vector<Color>& texels() const;
  // Writes width() texels as 8-bit RGBA (4 bytes each) to `out`.
  void write_rgba8(std::uint8_t* out) const;

 private:
  Gradient gradient_;
  std::size_t width_ = kDefaultWidth;
  std::uint64_t own_version_ = 0;
  mutable std::vector<Color> texels_;
  mutable std::uint64_t texels_version_ = static_cast<std::uint64_t>(-1);
};

}  // namespace fw
