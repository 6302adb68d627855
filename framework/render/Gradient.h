// Gradient: colour stops (offset in [0, 1] and colour) kept sorted by offset, sampled with
// linear or constant (step) interpolation. Stops with equal offsets keep the order in which
// they were added. Every change bumps `version()`, so a texture built from it knows to refresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/core/Math.h"

namespace fw {

class Gradient {
 public:
  enum class Interpolation { Linear, Constant };

  struct Point {
    double offset = 0.0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(Interpolation mode) : mode_(mode) {}

  Interpolation interpolation() const { return mode_; }
  void set_interpolation(Interpolation mode);

  // Inserts a stop after any stops of the same offset; returns its index.
  std::size_t add_point(double offset, const Color& color);
  void remove_point(std::size_t index);
  // Moves a stop; it is re-sorted among the others (after stops of the same offset).
  void set_offset(std::size_t index, double offset);
  void set_color(std::size_t index, const Color& color);
  // Removes every stop but keeps the storage, so a rebuild allocates nothing.
  void clear();
  void reserve(std::size_t n) { points_.reserve(n); }

  std::size_t point_count() const { return points_.size(); }
  const Point& point(std::size_t index) const { return points_[index]; }
  const std::vector<Point>& points() const { return points_; }

  // Colour at `t`. Before the first stop: the first colour; after the last: the last colour.
  // Linear blends the two stops around `t`; Constant takes the stop with the greatest offset
  // not above `t`. No stops: transparent black.
  Color sample(double t) const;

  // Fills `out[0..count)` with samples at the texel centres (i + 0.5) / count, in one pass.
  void sample_into(Color* out, std::size_t count) const;

  std::uint64_t version() const { return version_; }

 private:
  Color blend(std::size_t upper, double t) const;

  Interpolation mode_ = Interpolation::Linear;
  std::vector<Point> points_;
  std::uint64_t version_ = 0;
};

}  // namespace fw
