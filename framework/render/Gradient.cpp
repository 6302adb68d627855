/*
 * Keeps colour stops sorted by offset and turns positions into colours. Placing a stop goes
 * through an upper-bound search, which holds the order the lookups depend on. Both samplers find
 * the first stop above t and share one helper for the colour, so single and row sampling agree.
 */
#include "framework/render/Gradient.h"

#include <algorithm>

namespace fw {

void Gradient::set_interpolation(Interpolation mode) {
  if (mode_ == mode) return;
  mode_ = mode;
  ++version_;
}

std::size_t Gradient::add_point(double offset, const Color& color) {
  // Stops usually arrive in ascending order: check the end first, so filling a gradient
  // point by point stays linear.
  std::size_t at;
  if (points_.empty() || points_.back().offset <= offset) {
    at = points_.size();
    points_.push_back({offset, color});
  } else {
    // With offsets 0, 0.5 and 1, adding 0.5 finds the stop at 1 and inserts before it, at index 2,
    // after the older 0.5.
    auto it = std::upper_bound(points_.begin(), points_.end(), offset,
                               [](double o, const Point& p) { return o < p.offset; });
    // Taken before the insert, which may move the storage and leave the iterator dangling.
    at = static_cast<std::size_t>(it - points_.begin());
    points_.insert(it, {offset, color});
  }
  ++version_;
  return at;
}

void Gradient::remove_point(std::size_t index) {
  if (index >= points_.size()) return;
  points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
  ++version_;
}

void Gradient::set_offset(std::size_t index, double offset) {
  if (index >= points_.size()) return;
  const Color c = points_[index].color;
  points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(index));
  // Searched after the erase: with offsets 0, 0.5 and 1, moving index 0 to 0.7 puts it at index 1,
  // so a caller's index can go stale.
  auto it = std::upper_bound(points_.begin(), points_.end(), offset,
                             [](double o, const Point& p) { return o < p.offset; });
  points_.insert(it, {offset, c});
  ++version_;
}

void Gradient::set_color(std::size_t index, const Color& color) {
  if (index >= points_.size()) return;
  points_[index].color = color;
  ++version_;
}

void Gradient::clear() {
  if (points_.empty()) return;
  points_.clear();
  ++version_;
}

// Needs at least one stop; both callers check first.
Color Gradient::blend(std::size_t upper, double t) const {
  // `upper` is the first stop with an offset above t.
  if (upper == 0) return points_.front().color;
  if (upper >= points_.size()) return points_.back().color;
  const Point& a = points_[upper - 1];
  if (mode_ == Interpolation::Constant) return a.color;
  const Point& b = points_[upper];
  const double span = b.offset - a.offset;
  if (span <= 0) return b.color;
  // Between stops at 0.2 and 0.6, t = 0.3 gives the fraction 0.1 / 0.4 = 0.25.
  return lerp(a.color, b.color, (t - a.offset) / span);
}

Color Gradient::sample(double t) const {
  if (points_.empty()) return {0, 0, 0, 0};
  auto it = std::upper_bound(points_.begin(), points_.end(), t,
                             [](double o, const Point& p) { return o < p.offset; });
  return blend(static_cast<std::size_t>(it - points_.begin()), t);
}

void Gradient::sample_into(Color* out, std::size_t count) const {
  if (count == 0) return;
  if (points_.empty()) {
    std::fill(out, out + count, Color{0, 0, 0, 0});
    return;
  }
  // Sample positions only rise, so this index never steps back and the row needs no search per
  // texel.
  std::size_t upper = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = (static_cast<double>(i) + 0.5) / static_cast<double>(count);
    while (upper < points_.size() && points_[upper].offset <= t) ++upper;
    out[i] = blend(upper, t);
  }
}

}  // namespace fw
