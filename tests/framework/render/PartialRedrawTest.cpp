// Drawing only what changed: the matching of two frames' footprints, the merging of changed
// boxes, and — the part that matters — frames drawn piecemeal onto a surface that keeps its
// pixels come out exactly as the same frames drawn whole onto a fresh one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "framework/render/Damage.h"
#include "framework/render/DisplayList.h"
#include "framework/render/Gradient.h"
#include "framework/render/GradientTexture.h"
#include "framework/render/PartialRedraw.h"
#include "framework/render/SdlCanvas.h"

namespace {

using fw::Color;
using fw::Footprint;
using fw::PixelBox;
using fw::Rect2;
using fw::Vec2;

long long total_area(const std::vector<PixelBox>& boxes) {
  long long a = 0;
  for (const PixelBox& b : boxes) a += b.area();
  return a;
}

bool covers(const std::vector<PixelBox>& boxes, const PixelBox& want) {
  // Every pixel of `want` lies in some box (the boxes do not overlap after merging).
  long long inside = 0;
  for (const PixelBox& b : boxes) inside += b.intersection(want).area();
  return inside == want.area();
}

TEST(Damage, OnlyTheBoxesOfUnmatchedCommandsAreDrawnAgain) {
  const PixelBox out{0, 0, 1000, 1000};
  const Footprint back{{0, 0, 1000, 1000}, 1};
  const Footprint a{{10, 10, 50, 50}, 2}, a_moved{{20, 10, 60, 50}, 3};
  const Footprint b{{500, 500, 540, 540}, 4}, c{{800, 100, 840, 140}, 5};
  struct Case {
    const char* what;
    std::vector<Footprint> before, after;
    std::vector<PixelBox> must_cover;  // what has to be drawn again
    long long at_most;                 // and no more pixels than this
  };
  const Case cases[] = {
      {"nothing changed", {back, a, b}, {back, a, b}, {}, 0},
      {"a moved item: where it was and where it is",
       {back, a, b},
       {back, a_moved, b},
       {{10, 10, 60, 50}},
       50 * 40},
      {"an item put in the middle of the list", {back, a, c}, {back, a, b, c}, {b.box}, b.box.area()},
      {"an item taken out", {back, a, b, c}, {back, a, c}, {b.box}, b.box.area()},
      {"two items that swap places in the order",
       {back, a, b, c},
       {back, b, a, c},
       {a.box},
       a.box.area() + b.box.area()},
      {"two far apart changes stay two small boxes",
       {back, a, b, c},
       {back, a_moved, b, Footprint{c.box, 9}},
       {{10, 10, 60, 50}, c.box},
       50 * 40 + c.box.area()},
      {"the ground changed: everything", {back, a}, {Footprint{back.box, 7}, a}, {out}, out.area()},
      {"a first frame against an empty one", {}, {back, a}, {out}, out.area()},
  };
  for (const Case& k : cases) {
    const std::vector<PixelBox> boxes = fw::damage::between(k.before, k.after, out);
    for (const PixelBox& want : k.must_cover) EXPECT_TRUE(covers(boxes, want)) << k.what;
    EXPECT_LE(total_area(boxes), k.at_most) << k.what;
  }
}

TEST(Damage, TheEditScriptIsShortestAndInOrder) {
  auto prints = [](const std::string& sigs) {
    std::vector<Footprint> f;
    for (char ch : sigs) f.push_back({{0, 0, 1, 1}, static_cast<std::uint64_t>(ch)});
    return f;
  };
  struct Case {
    const char *before, *after;
    std::size_t removed, added;
  };
  const Case cases[] = {
      {"abcdef", "abcdef", 0, 0},  {"abcdef", "abXdef", 1, 1}, {"abcdef", "abcXdef", 0, 1},
      {"abcdef", "bcdef", 1, 0},   {"abcdef", "fedcba", 5, 5}, {"", "abc", 0, 3},
      {"abcabba", "cbabac", 3, 2},  // the classic example: edit distance 5
  };
  for (const Case& k : cases) {
    std::vector<std::size_t> removed, added;
    ASSERT_TRUE(fw::damage::unmatched(prints(k.before), prints(k.after), removed, added)) << k.before;
    EXPECT_EQ(removed.size(), k.removed) << k.before << " -> " << k.after;
    EXPECT_EQ(added.size(), k.added) << k.before << " -> " << k.after;
    // What is left of both, in order, is the same sequence.
    std::string kept_before, kept_after;
    for (std::size_t i = 0; k.before[i]; ++i)
      if (std::find(removed.begin(), removed.end(), i) == removed.end()) kept_before += k.before[i];
    for (std::size_t i = 0; k.after[i]; ++i)
      if (std::find(added.begin(), added.end(), i) == added.end()) kept_after += k.after[i];
    EXPECT_EQ(kept_before, kept_after) << k.before << " -> " << k.after;
  }
  std::vector<std::size_t> removed, added;
  EXPECT_FALSE(fw::damage::unmatched(prints("abcdefgh"), prints("ABCDEFGH"), removed, added, 4))
      << "past the limit of edits the caller is told to draw everything";
}

TEST(Damage, MergingJoinsOverlapsAndKeepsFewBoxes) {
  std::vector<PixelBox> boxes = {{0, 0, 10, 10}, {5, 5, 15, 15}, {}, {300, 300, 310, 310}};
  fw::damage::merge(boxes, 8);
  ASSERT_EQ(boxes.size(), 2u) << "overlapping boxes become one; an empty one is dropped";
  EXPECT_EQ(boxes[0], PixelBox({0, 0, 15, 15}));

  std::vector<PixelBox> many;
  for (int i = 0; i < 30; ++i) many.push_back({i * 100, (i % 5) * 200, i * 100 + 8, (i % 5) * 200 + 8});
  const std::vector<PixelBox> original = many;
  fw::damage::merge(many, 6);
  EXPECT_LE(many.size(), 6u);
  for (const PixelBox& b : original) EXPECT_TRUE(covers(many, b)) << "merging never loses a changed pixel";
  for (std::size_t i = 0; i < many.size(); ++i)
    for (std::size_t j = i + 1; j < many.size(); ++j)
      EXPECT_FALSE(many[i].intersects(many[j])) << "no pixel drawn twice";

  const PixelBox out{0, 0, 100, 100};
  const std::vector<Footprint> before = {{{0, 0, 100, 100}, 1}, {{0, 0, 90, 90}, 2}};
  const std::vector<Footprint> after = {{{0, 0, 100, 100}, 1}, {{0, 0, 90, 90}, 3}};
  const std::vector<PixelBox> boxes2 = fw::damage::between(before, after, out);
  ASSERT_EQ(boxes2.size(), 1u);
  EXPECT_EQ(boxes2[0], out) << "a change over most of the output draws all of it";
}

// A software renderer on a surface of its own, drawing at two thirds of the canvas size as the
// letterboxed default window does (so images are stretched).
struct Target {
  static constexpr int kW = 256, kH = 144;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<fw::SdlCanvas> canvas = std::make_unique<fw::SdlCanvas>(renderer);
  ~Target() {
    canvas.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  const std::uint32_t* row(int y) const {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                  y * surface->pitch);
  }
};

// Two thirds, as the default window; and a letterboxed window of another shape, where the canvas
// lands at a fraction of a pixel.
const fw::Transform2D kViews[] = {{2.0 / 3.0, 0, 0, 2.0 / 3.0, 0, 0}, {0.571, 0, 0, 0.571, 17.4, 9.7}};
const Color kClear(0.1, 0.08, 0.06, 1);

using Scene = std::function<void(int frame, fw::Canvas&)>;

void ground(fw::Canvas& c) {
  c.set_transform({});
  c.set_modulate({});
  c.draw_texture("assets/ui/shop/background.png", Rect2(0, 0, 384, 216));
}

TEST(PartialRedraw, EveryFrameComesOutAsIfDrawnWhole) {
  struct Case {
    const char* what;
    Scene scene;
  };
  const Case cases[] = {
      {"an opaque box moving over an image leaves no trail",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.fill_rect(Rect2(20 + 13 * f, 30 + 5 * f, 40, 30), Color(0.9, 0.2, 0.1));
       }},
      {"translucent rounded boxes over each other, one moving and changing colour",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.fill_rounded_rect(Rect2(60, 40, 120, 90), 18, Color(0.2, 0.4, 1.0, 0.5));
         c.fill_rounded_rect(Rect2(40 + 9.3 * f, 70, 110, 70), 22, Color(1.0, 0.8, 0.1 * f, 0.45));
         c.stroke_rounded_rect(Rect2(100, 20, 80, 60 + f), 10, 3, Color(0, 0, 0, 0.6));
       }},
      {"an image scaled, mirrored, tinted and moved by parts of a pixel",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.set_transform(fw::Transform2D{1, 0, 0, 1, 150 + 0.4 * f, 60 + 0.3 * f});
         c.draw_texture("assets/characters/Marumi/head.png", Rect2(90, 0, -90, 85), Color(1, 0.9, 0.8, 0.9));
         c.set_transform({});
         c.draw_texture("assets/icon.png", Rect2(10, 120 - 2 * f, 64 + f, 64 + f), {},
                        Rect2(32, 32, 128, 128));
       }},
      {"a rotated image and a circle turning",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.set_transform(fw::Transform2D::make({190, 110}, 0.2 * f, {1, 1}));
         c.draw_texture("assets/icon.png", Rect2(-40, -40, 80, 80));
         c.fill_circle({50, 0}, 14, Color(0.1, 0.7, 0.3, 0.8));
         c.draw_line({-60, 0}, {60, 10}, 3, Color(1, 1, 1, 0.7));
       }},
      {"text whose words change, with an outline",
       [](int f, fw::Canvas& c) {
         ground(c);
         fw::TextStyle style;
         style.size = 30;
         style.outline = 2;
         style.color = Color(1, 1, 1);
         const char* words[] = {"Shoyu", "Miso", "Tonkotsu", "Shio"};
         c.draw_text(words[f % 4], {30, 20}, style);
         c.draw_text(std::to_string(59 - f) + " s", {250, 150}, style);
       }},
      {"a gradient whose stops change, across and down",
       [](int f, fw::Canvas& c) {
         ground(c);
         fw::Gradient g;
         g.add_point(0, Color(1, 0, 0, 1));
         g.add_point(0.2 + 0.1 * f, Color(0, 1, 0, 0.5 + 0.1 * f));
         g.add_point(1, Color(0, 0, 1, 1));
         const fw::GradientTexture tex(g, 100);
         c.draw_gradient(Rect2(30, 150, 200, 30), tex);
         c.draw_gradient(Rect2(300, 20, 30, 150), tex, true);
       }},
      {"items that come and go in the middle of the order, under a narrowing clip",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.push_clip(Rect2(10, 10, 360 - 40 * f, 190));
         c.fill_rect(Rect2(0, 100, 384, 20), Color(0.3, 0.3, 0.3, 0.7));
         if (f % 2) c.fill_circle({100.0 + 30 * f, 60}, 25, Color(1, 0.5, 0, 0.6));
         c.fill_rect(Rect2(50, 50, 280, 10), Color(0, 0, 0, 0.5));
         c.pop_clip();
       }},
      {"a box moving inside a clip that stays, between items that stay",
       [](int f, fw::Canvas& c) {
         ground(c);
         c.fill_rect(Rect2(0, 0, 384, 30), Color(0.2, 0.5, 0.2, 0.8));
         c.push_clip(Rect2(40, 40, 200, 120));
         c.fill_rect(Rect2(60, 60, 100, 20), Color(0.9, 0.9, 0.9, 0.6));
         c.fill_rect(Rect2(20 + 25 * f, 90, 60, 40), Color(0.9, 0.1, 0.5, 0.9));
         c.pop_clip();
         c.fill_rect(Rect2(20, 170, 300, 20), Color(0, 0, 0.4, 0.7));
       }},
      {"two overlapping items that swap places in the drawing order",
       [](int f, fw::Canvas& c) {
         ground(c);
         const auto red = [&] { c.fill_rect(Rect2(100, 60, 80, 60), Color(1, 0, 0, 0.8)); };
         const auto blue = [&] { c.fill_rect(Rect2(140, 90, 80, 60), Color(0, 0, 1, 0.8)); };
         if (f % 2)
           red(), blue();
         else
           blue(), red();
       }},
      {"many small changes all over",
       [](int f, fw::Canvas& c) {
         ground(c);
         for (int i = 0; i < 24; ++i)
           c.fill_rect(Rect2(8 + (i % 8) * 46, 10 + (i / 8) * 70 + ((i + f) % 3) * 4, 10, 10),
                       Color(1, 1, 0, 0.7));
       }},
  };
  // Each view twice: the second time the piecemeal canvas lets go of every cached copy, text
  // line and image before each frame, so whatever it draws is made again from scratch. And
  // each with the last frame's list handed over, as the window does (two lists recorded in
  // turn, so a list is written over a frame it held before; the commands the same as there
  // keep their footprints), and without.
  for (const bool handed : {false, true})
    for (const bool evict : {false, true})
      for (const fw::Transform2D& view : kViews) {
        // One pair of surfaces for all cases (images load once); each case's first frame is whole.
        Target piecemeal, whole;
        for (const Case& k : cases) {
          fw::PartialRedraw partial;
          long long drawn = 0;
          fw::DisplayList lists[2];
          for (int frame = 0; frame < 6; ++frame) {
            fw::DisplayList& list = lists[frame % 2];
            const fw::DisplayList* previous = handed && frame > 0 ? &lists[(frame + 1) % 2] : nullptr;
            list.clear();
            k.scene(frame, list);
            if (evict) piecemeal.canvas->drop_caches();
            // As the window does: the commands it found the same are not compared again.
            const std::size_t same = previous ? list.same_prefix(*previous) : 0;
            for (const PixelBox& b :
                 partial.draw(*piecemeal.canvas, list, view, kClear, Target::kW, Target::kH, previous, same))
              drawn += b.area();
            piecemeal.canvas->end_frame();
            SDL_RenderFlush(piecemeal.renderer);
            whole.canvas->begin_frame(view, kClear);
            list.replay(*whole.canvas);
            whole.canvas->end_frame();
            SDL_RenderFlush(whole.renderer);
            int differ = 0, first_x = -1, first_y = -1;
            for (int y = 0; y < Target::kH; ++y)
              for (int x = 0; x < Target::kW; ++x)
                if (piecemeal.row(y)[x] != whole.row(y)[x] && differ++ == 0) first_x = x, first_y = y;
            EXPECT_EQ(differ, 0) << k.what << ", scale " << view.a << ", frame " << frame
                                 << (evict ? ", caches emptied" : "")
                                 << (handed ? ", last list handed over" : "") << ": first at " << first_x
                                 << "," << first_y;
            if (previous) {
              EXPECT_GT(piecemeal.canvas->reused_footprints(), 0u)
                  << k.what << ": the ground is not probed again";
            }
          }
          EXPECT_LT(drawn, 6LL * Target::kW * Target::kH) << k.what << ": later frames are drawn in part";
        }
      }
}

// Keeping the copies shown, as the window does on an output smaller than the canvas: the copy
// of an image that no later frame draws again stays made while the frames' lists still draw it,
// however long and whatever the copies' budget, so drawing the whole output again makes none;
// once a list leaves the image out, its copy goes as any other does.
TEST(PartialRedraw, TheCopiesOfWhatTheListsDrawStayMadeWhileTheyDrawThem) {
  Target target;
  fw::SdlCanvas& canvas = *target.canvas;
  canvas.keep_shown_copies(true);
  canvas.scaled().set_budget(1);  // room for nothing but what is kept
  fw::PartialRedraw partial;
  fw::DisplayList lists[2];
  int frame = 0;
  const auto draw = [&](bool with_head, bool whole) {
    fw::DisplayList& list = lists[frame % 2];
    const fw::DisplayList* previous = frame > 0 ? &lists[(frame + 1) % 2] : nullptr;
    list.clear();
    ground(list);
    // Far from the box that moves: drawn by the first frame only.
    if (with_head) list.draw_texture("assets/characters/Marumi/head.png", Rect2(250, 10, 90, 85));
    list.fill_rect(Rect2(10 + frame % 60, 160, 20, 20), Color(1, 0, 0, 1));
    if (whole) partial.invalidate();
    partial.draw(canvas, list, kViews[0], kClear, Target::kW, Target::kH, previous,
                 previous ? list.same_prefix(*previous) : 0);
    canvas.end_frame();
    ++frame;
  };
  draw(true, false);
  ASSERT_EQ(canvas.scaled().size(), 2u) << "the ground's copy and the head's";
  for (std::uint64_t i = 0; i < fw::ScaledTextures::kKeepFrames + 60; ++i) draw(true, false);
  const std::uint64_t made = canvas.scaled().made();
  draw(true, true);
  EXPECT_EQ(canvas.scaled().made(), made) << "the whole output drawn again finds both copies made";

  draw(false, false);
  EXPECT_EQ(canvas.scaled().size(), 1u) << "the head left out: its copy goes";
  draw(true, true);
  EXPECT_EQ(canvas.scaled().made(), made + 1) << "and is made again when drawn again";
}

}  // namespace
