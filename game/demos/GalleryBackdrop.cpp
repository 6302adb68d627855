/*
 * Paints a fixed 1920 by 1080 scene from flat shapes, with no textures and no state kept between
 * draws. draw runs the three parts from back to front: the wall fills everything above
 * kCounterTop, the counter everything below it, and the noren goes over the top of the wall.
 * Within each part, too, later shapes cover earlier ones, so the order of the calls is part of the
 * picture.
 */
#include "game/demos/GalleryBackdrop.h"

#include <array>

#include "framework/render/Canvas.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Color;
using fw::Rect2;
using fw::Vec2;

GalleryBackdrop::GalleryBackdrop(std::string name) : Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
  set_size({1920, 1080});
}

void GalleryBackdrop::draw(fw::Canvas& canvas) {
  draw_wall(canvas);
  draw_counter(canvas);
  draw_noren(canvas);
}

void GalleryBackdrop::draw_wall(fw::Canvas& canvas) const {
  canvas.fill_rect(Rect2(0, 0, 1920, kCounterTop), palette::wood_light);
  // Planks of slightly different tone, with a fine darker seam between them.
  const double plank = 160;
  // Twelve planks, 0 to 11. Even ones keep the base fill, and knots fall on planks 1, 4, 7 and 10,
  // at heights 490, 700, 560 and 420, so they do not line up.
  for (int i = 0; i * plank < 1920; ++i) {
    const double x = i * plank;
    if (i % 2) canvas.fill_rect(Rect2(x, 0, plank, kCounterTop), Color::hex(0xC08C52));
    canvas.fill_rect(Rect2(x, 0, 4, kCounterTop), shadow_of(palette::wood_light));
    // A knot here and there keeps the wall from looking printed.
    if (i % 3 == 1)
      canvas.fill_circle({x + plank * 0.62, 420.0 + (i % 5) * 70}, 9, shadow_of(palette::wood_light));
  }
}

void GalleryBackdrop::draw_noren(fw::Canvas& canvas) const {
  // The rod and the cloth's top band.
  canvas.fill_rect(Rect2(0, 0, 1920, 46), palette::noren_indigo);
  // The flaps start at y 30 and are painted over this line, so it stays visible in the gaps
  // between them.
  canvas.fill_rect(Rect2(0, 40, 1920, 6), shadow_of(palette::noren_indigo));
  // Five flaps with their flat shadows on the wall.
  const int flaps = 5;
  // Six gaps for five flaps, one at each outer edge: (1920 - 84) / 5 gives a width of 367.2, and
  // the last flap runs from 1538.8 to 1906, leaving 14 on the right.
  const double gap = 14, width = (1920.0 - gap * (flaps + 1)) / flaps;
  for (int i = 0; i < flaps; ++i) {
    const Rect2 flap(gap + i * (width + gap), 30, width, kNorenBottom - 30);
    // Drawn before its flap and 10 lower, so a strip shows below the hem, down to y 188.
    canvas.fill_rounded_rect(Rect2(flap.position + Vec2(0, 10), flap.size), 18, kShadow);
    canvas.fill_rounded_rect(flap, 18, palette::noren_indigo_light);
    // Inset by 2 on each side, with the radius cut from 18 to 16 to match, so the outline follows
    // the flap's corners.
    canvas.stroke_rounded_rect(Rect2(flap.position + Vec2(2, 2), flap.size - Vec2(4, 4)), 16, line::ui,
                               palette::ink);
    // The cloth's dyed border along the hem.
    canvas.fill_rect(Rect2(flap.position.x + 10, flap.end().y - 30, flap.size.x - 20, 5),
                     palette::noren_indigo);
  }
  canvas.fill_rect(Rect2(0, 0, 1920, 30), palette::noren_indigo);
  // Has to follow the indigo band above, which covers the same rows and would hide the rod.
  canvas.fill_rect(Rect2(0, 0, 1920, 12), palette::wood_dark);
}

void GalleryBackdrop::draw_counter(fw::Canvas& canvas) const {
  canvas.fill_rect(Rect2(0, kCounterTop, 1920, 1080 - kCounterTop), palette::wood);
  // A light front edge from y 948 to 962, then a shadow line down to 968, give the flat counter
  // some depth.
  canvas.fill_rect(Rect2(0, kCounterTop, 1920, 14), palette::wood_light);
  canvas.fill_rect(Rect2(0, kCounterTop + 14, 1920, 6), shadow_of(palette::wood));
  canvas.fill_rect(Rect2(0, 1060, 1920, 20), palette::wood_dark);

  // The palette, as paint chips along the counter.
  struct Chip {
    Color color;
    const char* name;
  };
  // The array size must match the list: with fewer entries the rest would still compile, but with
  // a null name that the text calls below cannot use.
  const std::array<Chip, 12> chips{{{palette::ink, "ink"},
                                    {palette::wood_dark, "wood"},
                                    {palette::wood, "wood"},
                                    {palette::wood_light, "wood"},
                                    {palette::cream, "cream"},
                                    {palette::cream_dark, "cream"},
                                    {palette::lantern_red, "lantern"},
                                    {palette::lantern_red_light, "lantern"},
                                    {palette::noren_indigo, "noren"},
                                    {palette::noren_indigo_light, "noren"},
                                    {palette::gold, "gold"},
                                    {palette::leaf, "leaf"}}};
  // Centres the chips without counting their labels: 11 steps of 150 plus one chip of 44 make
  // 1694, so left is 113 and the last chip ends at 1807, with its label to the right of that.
  const double chip = 44, step = 150, left = (1920 - (chips.size() - 1) * step - chip) / 2;
  fw::TextStyle label = body_style(type::caption, palette::cream);
  label.bold = true;
  for (std::size_t i = 0; i < chips.size(); ++i) {
    // Chips span y 986 to 1030 and their shadows end at 1036, clear of the dark strip that starts
    // at 1060.
    const double x = left + i * step, y = kCounterTop + 38;
    canvas.fill_rounded_rect(Rect2(x, y + 6, chip, chip), radius::small, kShadow);
    canvas.fill_rounded_rect(Rect2(x, y, chip, chip), radius::small, chips[i].color);
    canvas.stroke_rounded_rect(Rect2(x + 1.5, y + 1.5, chip - 3, chip - 3), radius::small - 1.5, line::fine,
                               palette::ink);
    // draw_text is given a top position, so the measured height is needed to centre the name on
    // its chip.
    const double h = fw::metrics().text_size(chips[i].name, label).y;
    canvas.draw_text(chips[i].name, {x + chip + 10, y + (chip - h) / 2}, label);
  }
}

}  // namespace game
