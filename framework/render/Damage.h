// Damage: where two frames of drawing differ, in output pixels. Each drawing command of a frame
// has a footprint — the box of pixels it may touch and a signature of exactly what it sends to
// the renderer (resolved pixel rectangles, colours, vertices, the clip in force, the identity
// of the image). Two commands with the same signature put the same pixels into the same box.
//
// The commands of the last frame and of this one are matched in order (a shortest edit script
// over the signatures); a pixel outside every unmatched command's box is touched by the same
// commands in the same order in both frames, so it is unchanged. The boxes of the unmatched
// commands, merged into a few rectangles, are all that needs drawing again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace fw {

// A box of pixels, [x0, x1) x [y0, y1); empty when either side has no width.
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  bool intersects(const PixelBox& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  PixelBox intersection(const PixelBox& o) const;
  // The smallest box holding both (an empty one adds nothing).
  PixelBox united(const PixelBox& o) const;
  bool operator==(const PixelBox& o) const {
    return (empty() && o.empty()) || (x0 == o.x0 && y0 == o.y0 && x1 == o.x1 && y1 == o.y1);
  }
};

struct Footprint {
  PixelBox box;
  std::uint64_t signature = 0;
};

// A 64-bit hash fed field by field (eight bytes at a time, each mixed in by a multiply and a
// shift, so long vertex arrays hash quickly).
class SignatureHash {
 public:
  void bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      mix(w);
    }
    if (n) {
      std::uint64_t w = 0;
      std::memcpy(&w, p, n);
      mix(w ^ (static_cast<std::uint64_t>(n) << 59));
    }
  }
  template <typename T>
  void add(const T& v) {
    bytes(&v, sizeof v);
  }
  void text(std::string_view s) {
    add(s.size());
    bytes(s.data(), s.size());
  }
  std::uint64_t value() const { return h_; }

 private:
  void mix(std::uint64_t w) {
    h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ULL;
    h_ ^= h_ >> 31;
  }
  std::uint64_t h_ = 0x243F6A8885A308D3ULL;
};

namespace damage {

// Indices of the commands of `before` and of `after` that the shortest in-order matching of
// equal signatures leaves unmatched. Returns false when more than `max_edits` commands differ
// (the caller then redraws everything).
bool unmatched(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
               std::vector<std::size_t>& removed, std::vector<std::size_t>& added,
               std::size_t max_edits = 512);

// Merges `boxes` in place: overlapping boxes, and boxes whose union wastes little, become one;
// then the closest pairs are joined until at most `max_count` remain. Empty boxes are dropped.
void merge(std::vector<PixelBox>& boxes, std::size_t max_count);

// The rectangles to draw again, within `output`: the boxes of the unmatched commands of both
// frames, merged; the whole output when the difference is large (over `full_share` of it or
// too many edits).
std::vector<PixelBox> between(const std::vector<Footprint>& before, const std::vector<Footprint>& after,
                              const PixelBox& output, std::size_t max_count = 8, double full_share = 0.6);

}  // namespace damage

}  // namespace fw
