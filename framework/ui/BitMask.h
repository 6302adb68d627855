// BitMask: one bit per pixel of an image, e.g. where a button's picture is opaque, so that
// clicks on its transparent corners fall through.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

class BitMask {
 public:
  BitMask() = default;
  BitMask(int width, int height, bool value = false);
  // From 8-bit RGBA pixels: set where alpha is at least `threshold`.
  static BitMask from_alpha(const std::uint8_t* rgba, int width, int height, std::uint8_t threshold = 128);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // Out of range reads answer false; out of range writes are ignored.
  bool get(int x, int y) const;
  void set(int x, int y, bool value);
  void fill_rect(int x, int y, int w, int h, bool value);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<bool> bits_;
};

}  // namespace fw
