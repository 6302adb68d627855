#include "walkthrough/WalkthroughEnding.h"

#include <cmath>
#include <cstdint>

#include "framework/render/Canvas.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

// A fixed spread per piece, so the burst looks the same every time.
double spread(std::uint32_t piece, std::uint32_t salt) {
  std::uint32_t h = piece * 0x9E3779B1u ^ (salt * 0x85EBCA77u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace

WalkthroughConfetti::WalkthroughConfetti(std::string name) : fw::Control(std::move(name)) {
  set_rect({0, 0, 1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void WalkthroughConfetti::draw(fw::Canvas& canvas) {
  if (progress <= 0 || progress >= 1) return;
  const fw::Color colours[] = {palette::gold, palette::lantern_red_light, palette::cream,
                               palette::noren_indigo_light, palette::leaf};
  for (int i = 0; i < kPieces; ++i) {
    const bool left = i % 2 == 0;
    // Each piece leaves a lower corner at its own moment, arcs up and out, and flutters down.
    const double start = spread(i, 1) * 0.25;
    const double t = (progress - start) / (1 - start);
    if (t <= 0) continue;
    const double seconds = t * 2.6;
    const double vx = (280 + 420 * spread(i, 2)) * (left ? 1 : -1);
    const double vy = -(900 + 500 * spread(i, 3));
    const double gravity = 900;
    double x = (left ? 40 : 1880) + vx * seconds * (1 - 0.35 * t);
    double y = 1000 + vy * seconds + 0.5 * gravity * seconds * seconds;
    // The flutter: a sideways sway and a width that turns as the piece spins.
    x += std::sin(seconds * (4 + 3 * spread(i, 4)) + i) * 26 * t;
    // Kept to the sides, clear of the question in the middle.
    if (x > 600 && x < 1320) continue;
    const double turn = std::abs(std::cos(seconds * (5 + 4 * spread(i, 5)) + i));
    const double w = 10 + 12 * spread(i, 6), h = 16 + 10 * spread(i, 7);
    fw::Color c = colours[i % 5];
    c.a = t > 0.8 ? (1 - t) / 0.2 : 1.0;
    if (i % 3 == 0)
      canvas.fill_circle({x, y}, w * 0.5, c);
    else
      canvas.fill_rounded_rect({x - w * turn * 0.5, y - h * 0.5, std::max(2.0, w * turn), h}, 3, c);
  }
}

}  // namespace game
