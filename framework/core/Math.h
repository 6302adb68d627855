// Small value types shared by the whole framework: 2D vectors, colours, rectangles and
// 2D affine transforms. Plain structs with the arithmetic a 2D game needs.
#pragma once

#include <algorithm>
#include <cmath>

namespace fw {

struct Vec2 {
  double x = 0.0;
  double y = 0.0;

  constexpr Vec2() = default;
  constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
  // Component by component, as for scaling by a Vec2; this is not a dot product.
  constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
  constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  double length() const { return std::hypot(x, y); }
  bool is_zero() const { return x == 0.0 && y == 0.0; }
};

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }
inline double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Colour with components in [0, 1], as the game's colour tables give them.
struct Color {
  double r = 1.0;
  double g = 1.0;
  double b = 1.0;
  double a = 1.0;

  constexpr Color() = default;
  constexpr Color(double r_, double g_, double b_, double a_ = 1.0) : r(r_), g(g_), b(b_), a(a_) {}

  // From 0xRRGGBB (opaque) — handy for the house palette.
  static constexpr Color hex(unsigned rgb, double alpha = 1.0) {
    // 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
  }

  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  Color with_alpha(double alpha) const { return {r, g, b, alpha}; }
  // Moves each channel towards black by a fraction, and lightened does the same towards white;
  // alpha is kept. With amount 0.25, a channel of 0.8 becomes 0.6 here and 0.85 there.
  Color darkened(double amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
  Color lightened(double amount) const {
    return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
  }
};

inline Color lerp(const Color& a, const Color& b, double t) {
  return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}

struct Rect2 {
  Vec2 position;
  Vec2 size;

  constexpr Rect2() = default;
  constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
  constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

  constexpr Vec2 end() const { return position + size; }
  constexpr Vec2 center() const { return position + size * 0.5; }
  constexpr bool contains(Vec2 p) const {
    // The left and top edges are inside, the right and bottom ones outside, so a point on the
    // border of two adjoining rectangles belongs to one of them. A zero or negative size contains
    // nothing.
    return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
  }
  constexpr bool operator==(const Rect2&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Transform2D {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales first, then rotates (in radians), then moves. With a quarter turn and scale (2, 1), the
  // point (1, 0) lands at position + (0, 2).
  static Transform2D make(Vec2 position, double rotation, Vec2 scale) {
    const double cs = std::cos(rotation), sn = std::sin(rotation);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
  }
  static Transform2D translation(Vec2 p) { return {1, 0, 0, 1, p.x, p.y}; }

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Leaves out the translation, for directions and distances rather than points.
  Vec2 apply_vector(Vec2 p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

  // this ∘ o: apply o first, then this.
  Transform2D operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Transform2D inverse() const {
    const double det = a * d - b * c;
    // A transform that flattens the plane, such as one with a zero scale, has no inverse; callers
    // get the identity instead.
    if (det == 0) return {};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The translation is undone through the inverted matrix. For scale 2 and tx = 10, ia is 0.5
    // and the new tx is -5, so 14 maps back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  Vec2 origin() const { return {tx, ty}; }
  // Lengths of the transformed axes, so never negative: a mirroring scale of (1, -1) reads back as
  // (1, 1).
  Vec2 scale() const { return {std::hypot(a, b), std::hypot(c, d)}; }
  // The angle of the transformed x axis; a negative x scale makes it read half a turn away.
  double rotation() const { return std::atan2(b, a); }
  bool operator==(const Transform2D&) const = default;
};

}  // namespace fw
