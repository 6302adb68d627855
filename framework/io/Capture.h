// Image: a captured frame as 8-bit RGBA rows, and the PNG writing of screenshots. Renderers
// that read their framebuffer bottom-up mark the image so; `upright` flips such an image
// before it is saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace fw {

struct Image {
  int width = 0;
  int height = 0;
  // RGBA, 4 bytes per pixel, `height` rows of `width` pixels, first row first.
  std::vector<std::uint8_t> pixels;
  // True when the first row is the bottom of the picture (how GL-style read-backs arrive).
  bool bottom_up = false;
  // Whether the alpha channel carries meaning (a transparent window background).
  bool has_alpha = false;

  Image() = default;
  Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* pixel(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* pixel(int x, int y) const {
    return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  }

  void flip_vertical();
  // Flips a bottom-up image so its first row is the top; an upright image is left alone.
  void make_upright();
};

// Writes `image` as a PNG (upright; with alpha when `has_alpha`, else opaque RGB).
// False when the file cannot be written; the reason is logged.
// With `durable` false the file is not synced (see files::write_atomically).
bool save_png(const Image& image, const std::filesystem::path& path, bool durable = true);
// Reads a PNG (or any image SDL_image knows) as RGBA; nothing when it cannot be read.
std::optional<Image> load_image(const std::filesystem::path& path);

}  // namespace fw
