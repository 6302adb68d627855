/*
 * Keeps a width by height grid of bits, row by row, with get and set checking the bounds.
 */
#include "framework/ui/BitMask.h"

#include <algorithm>

namespace fw {

// Negative sizes become 0; bits_ is sized from the clamped members, so it must stay declared after
// them.
BitMask::BitMask(int width, int height, bool value)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      bits_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), value) {}

BitMask BitMask::from_alpha(const std::uint8_t* rgba, int width, int height, std::uint8_t threshold) {
  BitMask m(width, height);
  if (!rgba) return m;
  // Alpha is the fourth byte: in a 10-wide image, pixel (2, 1) is number 12 and its alpha byte 51.
  for (int y = 0; y < m.height_; ++y)
    for (int x = 0; x < m.width_; ++x)
      m.set(x, y, rgba[(static_cast<std::size_t>(y) * m.width_ + x) * 4 + 3] >= threshold);
  return m;
}

bool BitMask::get(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return bits_[static_cast<std::size_t>(y) * width_ + x];
}

void BitMask::set(int x, int y, bool value) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  bits_[static_cast<std::size_t>(y) * width_ + x] = value;
}

void BitMask::fill_rect(int x, int y, int w, int h, bool value) {
  // Clipped to the mask: x = -2 with w = 5 fills columns 0 to 2.
  for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) set(i, j, value);
}

}  // namespace fw
