/*
 * Works out where an image lands in a rectangle and draws it there. One function turns a mode into
 * a list of destinations, each with an optional part of the image as its source; another takes the
 * box around them. Drawing uses both, mirroring about the centre of that box when a flip is asked
 * for.
 */
#include "framework/ui/Stretch.h"

#include <algorithm>

namespace fw {

namespace {
constexpr int kMaxTiles = 4096;
}

std::vector<ImageDraw> stretch_image(StretchMode mode, Vec2 img, const Rect2& rect) {
  // An image without a positive size is treated as being as large as the rectangle.
  if (img.x <= 0 || img.y <= 0) img = rect.size;
  if (rect.size.x <= 0 || rect.size.y <= 0 || img.x <= 0 || img.y <= 0) return {};
  switch (mode) {
    case StretchMode::Scale: return {{rect, std::nullopt}};
    case StretchMode::Keep: return {{Rect2(rect.position, img), std::nullopt}};
    case StretchMode::KeepCentered:
      return {{Rect2(rect.position + (rect.size - img) * 0.5, img), std::nullopt}};
    case StretchMode::KeepAspect:
    case StretchMode::KeepAspectCentered: {
      const double k = std::min(rect.size.x / img.x, rect.size.y / img.y);
      const Vec2 s = img * k;
      const Vec2 at = mode == StretchMode::KeepAspect ? rect.position : rect.position + (rect.size - s) * 0.5;
      return {{Rect2(at, s), std::nullopt}};
    }
    case StretchMode::KeepAspectCovered: {
      const double k = std::max(rect.size.x / img.x, rect.size.y / img.y);
      // A 200 by 100 image in a 100 by 100 rectangle has k = 1 and shows a 100 by 100 part from x
      // = 50, losing 50 on each side.
      const Vec2 part = rect.size / k;  // the part of the image that shows, centred
      return {{rect, Rect2((img - part) * 0.5, part)}};
    }
    case StretchMode::Tile: {
      const double nx = std::ceil(rect.size.x / img.x), ny = std::ceil(rect.size.y / img.y);
      // Each tile is a draw of its own, so past the limit the image is stretched once instead: 1
      // by 1 tiles over 100 by 100 would take 10000.
      if (nx * ny > kMaxTiles) return {{rect, std::nullopt}};
      std::vector<ImageDraw> out;
      out.reserve(static_cast<std::size_t>(nx * ny));
      for (double y = 0; y < rect.size.y; y += img.y)
        for (double x = 0; x < rect.size.x; x += img.x) {
          // The last row and column show only the part that fits.
          const Vec2 s(std::min(img.x, rect.size.x - x), std::min(img.y, rect.size.y - y));
          // Tiles 40 wide across 100 come out as 40, 40 and 20; the last takes a 20 wide source,
          // so it is cut and not squeezed.
          const bool whole = s == img;
          out.push_back({Rect2(rect.position + Vec2(x, y), s),
                         whole ? std::nullopt : std::optional<Rect2>(Rect2({}, s))});
        }
      return out;
    }
  }
  return {};
}

Rect2 stretch_bounds(StretchMode mode, Vec2 img, const Rect2& rect) {
  const auto draws = stretch_image(mode, img, rect);
  if (draws.empty()) return {rect.position, {}};
  Vec2 lo = draws[0].dest.position, hi = draws[0].dest.end();
  for (const auto& d : draws) {
    lo = {std::min(lo.x, d.dest.position.x), std::min(lo.y, d.dest.position.y)};
    hi = {std::max(hi.x, d.dest.end().x), std::max(hi.y, d.dest.end().y)};
  }
  return {lo, hi - lo};
}

}  // namespace fw

#include "framework/render/Canvas.h"

namespace fw {

void draw_stretched(Canvas& canvas, const std::string& path, StretchMode mode, const Rect2& rect,
                    const Color& tint, bool flip_h, bool flip_v) {
  if (path.empty()) return;
  const Vec2 img = metrics().texture_size(path);
  const auto draws = stretch_image(mode, img, rect);
  if (draws.empty()) return;
  const Transform2D saved = canvas.transform();
  if (flip_h || flip_v) {
    // The centre is that of the drawn area, not of the rectangle, so a smaller image placed by
    // Keep flips on the spot instead of moving to the other side.
    const Vec2 c = stretch_bounds(mode, img, rect).center();
    const Transform2D mirror{flip_h ? -1.0 : 1.0, 0, 0, flip_v ? -1.0 : 1.0, 0, 0};
    canvas.set_transform(saved * Transform2D::translation(c) * mirror * Transform2D::translation(-c));
  }
  const bool clip = mode == StretchMode::Tile;
  if (clip) canvas.push_clip(rect);
  for (const auto& d : draws) canvas.draw_texture(path, d.dest, tint, d.src);
  if (clip) canvas.pop_clip();
  canvas.set_transform(saved);
}

}  // namespace fw
