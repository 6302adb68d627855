// How an image fills a rectangle, shared by TextureRect and TextureButton.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Math.h"

namespace fw {

enum class StretchMode {
  Scale,               // stretched to the rectangle
  Tile,                // repeated at its own size from the top-left
  Keep,                // its own size at the top-left
  KeepCentered,        // its own size, centred
  KeepAspect,          // as large as fits, keeping its proportions, at the top-left
  KeepAspectCentered,  // as large as fits, keeping its proportions, centred
  KeepAspectCovered,   // covers the rectangle, keeping its proportions, cropped to it
};

// One draw of (a part of) the image.
struct ImageDraw {
  Rect2 dest;
  std::optional<Rect2> src;  // in image pixels; none = the whole image
};

// The draws that show an image of `image_size` in `rect`. An unknown image size (0x0) is
// treated as the rectangle's size. Tiling is capped; past the cap the image is scaled instead.
std::vector<ImageDraw> stretch_image(StretchMode mode, Vec2 image_size, const Rect2& rect);

// The rectangle the image occupies (the union of the draws, clipped to `rect` when covering).
Rect2 stretch_bounds(StretchMode mode, Vec2 image_size, const Rect2& rect);

}  // namespace fw

namespace fw {

class Canvas;

// Draws the image at `path` into `rect` by `mode`, mirrored about the image's own bounds when
// flipped. The image size comes from `fw::metrics()`.
void draw_stretched(Canvas& canvas, const std::string& path, StretchMode mode, const Rect2& rect,
                    const Color& tint = {}, bool flip_h = false, bool flip_v = false);

}  // namespace fw
