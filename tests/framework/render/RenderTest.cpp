// Drawing a tree through SDL's software renderer (no window): orientation of captures,
// stand-ins for missing images, the text cache, idle-frame detection and sprites.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Log.h"
#include "framework/io/Capture.h"
#include "framework/render/AssetMetrics.h"
#include "framework/render/DisplayList.h"
#include "framework/render/FontLibrary.h"
#include "framework/render/MissingAssets.h"
#include "framework/io/Resources.h"
#include "framework/render/OffscreenRenderer.h"
#include "framework/render/PngFile.h"
#include "framework/render/SdlCanvas.h"
#include "framework/render/Sprite.h"
#include "framework/render/TreeRenderer.h"
#include "framework/scene/SceneTree.h"

namespace {

using fw::Color;
using fw::Rect2;
using fw::Vec2;

// An item that draws whatever the test gives it.
class Painter : public fw::Node2D {
 public:
  explicit Painter(std::function<void(fw::Canvas&)> fn) : Node2D("Painter"), fn_(std::move(fn)) {}
  void draw(fw::Canvas& c) override { fn_(c); }

 private:
  std::function<void(fw::Canvas&)> fn_;
};

bool near(const std::uint8_t* px, int r, int g, int b, int tol = 6) {
  return std::abs(px[0] - r) <= tol && std::abs(px[1] - g) <= tol && std::abs(px[2] - b) <= tol;
}

TEST(Render, ACaptureIsUprightAndHonoursTransformsAndModulation) {
  fw::SceneTree tree;
  auto* layer = tree.root()->add<Painter>([](fw::Canvas& c) {
    c.fill_rect(Rect2(0, 0, 64, 16), Color(1, 0, 0));   // top band: red
    c.fill_rect(Rect2(0, 48, 64, 16), Color(0, 0, 1));  // bottom band: blue
  });
  // A child shifted right and tinted half-transparent: inherits the parent's transform.
  auto* child = layer->add<Painter>([](fw::Canvas& c) { c.fill_rect(Rect2(0, 0, 8, 8), Color(1, 1, 1)); });
  layer->set_position({0, 0});
  child->set_position({40, 24});
  child->set_modulate(Color(0, 1, 0, 1));
  auto image = fw::OffscreenRenderer::render(tree.root(), {64, 64}, Color(0, 0, 0, 1));
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->bottom_up);
  EXPECT_TRUE(near(image->pixel(10, 2), 255, 0, 0)) << "red is at the top";
  EXPECT_TRUE(near(image->pixel(10, 60), 0, 0, 255)) << "blue is at the bottom";
  EXPECT_TRUE(near(image->pixel(44, 28), 0, 255, 0)) << "the child is moved and tinted green";
  EXPECT_TRUE(near(image->pixel(30, 28), 0, 0, 0));

  layer->hide();
  image = fw::OffscreenRenderer::render(tree.root(), {64, 64}, Color(0, 0, 0, 0));
  EXPECT_EQ(image->pixel(10, 2)[3], 0) << "hidden items draw nothing; a clear background stays clear";
  EXPECT_TRUE(image->has_alpha);
}

TEST(Render, RoundedShapesHaveSoftEdgesAndClipsCutDrawing) {
  fw::SceneTree tree;
  tree.root()->add<Painter>([](fw::Canvas& c) {
    c.fill_rounded_rect(Rect2(4, 4, 56, 56), 20, Color(1, 1, 1));
    c.push_clip(Rect2(0, 0, 32, 64));
    c.fill_circle({48, 32}, 30, Color(1, 0, 0));  // only its left part is inside the clip
    c.pop_clip();
  });
  auto image = fw::OffscreenRenderer::render(tree.root(), {64, 64}, Color(0, 0, 0, 1));
  ASSERT_TRUE(image);
  EXPECT_TRUE(near(image->pixel(5, 5), 0, 0, 0)) << "the rounded corner is cut away";
  EXPECT_TRUE(near(image->pixel(40, 32), 255, 255, 255)) << "right of the clip the circle is not drawn";
  EXPECT_TRUE(near(image->pixel(24, 32), 255, 0, 0));
  // Across the corner's curve (it crosses the diagonal near 9.9) a pixel is partly covered:
  // the edge is anti-aliased, not stepped.
  int partial = 0;
  for (int k = 4; k < 16; ++k) {
    const int v = image->pixel(k, k)[1];
    partial += v > 20 && v < 235;
  }
  EXPECT_GT(partial, 0);
}

TEST(Render, RoundedCornersCoverTheirAreaAtEveryCornerFilledOrStroked) {
  // A white box (or frame) with corners of radius 20 on black: each 20x20 corner square holds
  // the quarter disc (or ring), soft-edged, and nothing of it spills past the box.
  constexpr double kPiHere = 3.14159265358979;
  struct Case {
    const char* what;
    bool stroke;
    double covered;  // pixels of the corner square inside the shape
  };
  const Case cases[] = {{"filled", false, kPiHere / 4 * 20 * 20},
                        {"stroked 4 wide", true, kPiHere / 4 * (20.0 * 20.0 - 16.0 * 16.0)}};
  for (const Case& k : cases) {
    fw::SceneTree tree;
    tree.root()->add<Painter>([&](fw::Canvas& c) {
      // A stroke is centred on the box's edge: this one's outside lies on 10..90.
      if (k.stroke)
        c.stroke_rounded_rect(Rect2(12, 12, 76, 56), 18, 4, Color(1, 1, 1));
      else
        c.fill_rounded_rect(Rect2(10, 10, 80, 60), 20, Color(1, 1, 1));
    });
    auto image = fw::OffscreenRenderer::render(tree.root(), {100, 80}, Color(0, 0, 0, 1));
    ASSERT_TRUE(image);
    const int corners[4][2] = {{10, 10}, {70, 10}, {10, 50}, {70, 50}};
    for (const auto& at : corners) {
      double sum = 0;
      for (int y = at[1]; y < at[1] + 20; ++y)
        for (int x = at[0]; x < at[0] + 20; ++x) sum += image->pixel(x, y)[0] / 255.0;
      EXPECT_NEAR(sum, k.covered, k.covered * 0.02) << k.what << " corner at " << at[0] << "," << at[1];
      // The square's outermost pixel is outside the curve; its innermost one inside (filled)
      // or in the hole (stroked).
      const int ox = at[0] == 10 ? 10 : 89, oy = at[1] == 10 ? 10 : 69;
      const int ix = at[0] == 10 ? 29 : 70, iy = at[1] == 10 ? 29 : 50;
      EXPECT_LT(image->pixel(ox, oy)[0], 10) << k.what << " outer pixel";
      EXPECT_EQ(image->pixel(ix, iy)[0] > 128, !k.stroke) << k.what << " inner pixel";
    }
    int spilled = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 100; ++x)
        if (x < 10 || x >= 90 || y < 10 || y >= 70) spilled += image->pixel(x, y)[0] > 0;
    EXPECT_EQ(spilled, 0) << k.what;
  }
}

TEST(Render, AMissingImageIsLoggedOnceAndDrawnAsACheckerTile) {
  fw::MissingAssets::forget();
  fw::SceneTree tree;
  auto* sprite = tree.root()->add<fw::Sprite>("Dish", "assets/Foods/no_such_dish.png");
  sprite->set_centered(false);
  fw::AssetMetrics metrics;
  fw::set_metrics(&metrics);
  fw::log::Capture log;
  EXPECT_EQ(sprite->size(), Vec2(64, 64)) << "the stand-in's size, so it is seen";
  auto image = fw::OffscreenRenderer::render(tree.root(), {64, 64}, Color(0, 0, 0, 1));
  image = fw::OffscreenRenderer::render(tree.root(), {64, 64}, Color(0, 0, 0, 1));
  fw::set_metrics(nullptr);
  ASSERT_TRUE(image);
  EXPECT_TRUE(near(image->pixel(2, 2), 230, 30, 200, 12)) << "magenta cell";
  EXPECT_TRUE(near(image->pixel(10, 2), 40, 20, 40, 12)) << "dark cell";
  int lines = 0;
  for (const auto& l : log.lines()) lines += l.find("assets/Foods/no_such_dish.png") != std::string::npos;
  EXPECT_EQ(lines, 1) << "logged with its path, once";
}

TEST(Render, SpritesFlipCentreAndCutARegion) {
  fw::Sprite s("S", "assets/icon.png");
  s.set_region(Rect2(0, 0, 40, 20));
  EXPECT_EQ(s.rect(), Rect2(-20, -10, 40, 20)) << "centred on its position by default";
  s.set_centered(false);
  s.set_offset({5, 5});
  EXPECT_EQ(s.rect(), Rect2(5, 5, 40, 20));
  fw::RecordingCanvas rec;
  s.set_flip_h(true);
  s.draw(rec);
  ASSERT_EQ(rec.calls.size(), 1u);
  EXPECT_EQ(rec.calls[0].rect, Rect2(45, 5, -40, 20)) << "a flip is drawn as a mirrored rectangle";
}

TEST(Render, ImagesAreStretchedTintedFadedAndMirroredAsAsked) {
  // Drawn on SDL's software renderer, which draws them from copies stretched and tinted once.
  // Over a clear ground a pixel of the image comes out as (colour * alpha, alpha), so a tint
  // scales the colour and a fade scales both.
  constexpr int kW = 160, kH = 90;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    fw::SdlCanvas canvas(r);
    // The opaque shop background and the icon, which has transparent parts, at an odd size.
    for (const char* image : {"assets/ui/shop/background.png", "assets/icon.png"}) {
      const Rect2 at(7, 5, 101, 77);
      auto draw = [&](const Rect2& rect, const Color& tint) {
        canvas.begin_frame({}, Color(0, 0, 0, 0));
        canvas.draw_texture(image, rect, tint);
        canvas.end_frame();
        SDL_RenderFlush(r);
        std::vector<std::uint8_t> out(static_cast<std::size_t>(kW) * kH * 4);
        for (int y = 0; y < kH; ++y)
          std::memcpy(&out[static_cast<std::size_t>(y) * kW * 4],
                      static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch, kW * 4);
        return out;
      };
      const std::vector<std::uint8_t> plain = draw(at, {});
      int covered = 0;
      for (std::size_t i = 3; i < plain.size(); i += 4) covered += plain[i] > 0;
      EXPECT_GT(covered, 101 * 77 / 3) << image << " is drawn";
      struct Case {
        const char* what;
        Color tint;
      };
      const Case cases[] = {{"tinted", Color(1, 0.5, 0.25, 1)},
                            {"faded", Color(1, 1, 1, 0.4)},
                            {"tinted and faded", Color(0.3, 1, 0.6, 0.7)}};
      for (const Case& k : cases) {
        const std::vector<std::uint8_t> got = draw(at, k.tint);
        const double scale[4] = {k.tint.r * k.tint.a, k.tint.g * k.tint.a, k.tint.b * k.tint.a, k.tint.a};
        int wrong = 0;
        for (std::size_t i = 0; i < got.size(); ++i) wrong += std::abs(got[i] - plain[i] * scale[i % 4]) > 3;
        EXPECT_EQ(wrong, 0) << image << " " << k.what;
      }
      // Mirrored both ways: the same picture read backwards.
      const std::vector<std::uint8_t> flipped = draw(Rect2(at.end(), -at.size), {});
      int wrong = 0;
      for (int y = 5; y < 82; ++y)
        for (int x = 7; x < 108; ++x)
          for (int ch = 0; ch < 4; ++ch)
            wrong +=
                std::abs(flipped[(y * kW + x) * 4 + ch] - plain[((86 - y) * kW + (114 - x)) * 4 + ch]) > 2;
      EXPECT_EQ(wrong, 0) << image << " mirrored";
    }
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// A figure drawn in a frame much larger than itself: only its content, with a rim for the
// filter, is stretched, blended and counted as touched, and it lands where the whole frame
// puts it, mirrored or not. An image with nothing in it touches nothing.
TEST(Render, AnImagesTransparentMarginIsNeitherDrawnNorTouched) {
  namespace fs = std::filesystem;
  const std::string tag = std::to_string(::getpid());
  const fs::path figure = fs::temp_directory_path() / ("rc-margin-" + tag + ".png");
  const fs::path blank = fs::temp_directory_path() / ("rc-blank-" + tag + ".png");
  {
    // 100x80, transparent but for an opaque red block at texels 60-80 across, 10-30 down.
    fw::Image img(100, 80);
    img.has_alpha = true;
    for (int y = 10; y < 30; ++y)
      for (int x = 60; x < 80; ++x) {
        std::uint8_t* p = img.pixel(x, y);
        p[0] = 255, p[3] = 255;
      }
    ASSERT_TRUE(fw::save_png(img, figure));
    fw::Image none(20, 20);
    none.has_alpha = true;
    ASSERT_TRUE(fw::save_png(none, blank));
  }
  constexpr int kW = 300, kH = 200;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  struct Case {
    const char* what;
    const fs::path* image;
    Rect2 dest;
    fw::PixelBox block;  // where the red block lands; empty for none
  };
  const Case cases[] = {
      {"at its own size", &figure, Rect2(10, 20, 100, 80), {70, 30, 90, 50}},
      {"stretched", &figure, Rect2(10, 20, 150, 120), {100, 35, 130, 65}},
      {"mirrored and stretched", &figure, Rect2(160, 20, -150, 120), {40, 35, 70, 65}},
      {"all transparent", &blank, Rect2(10, 20, 150, 120), {}},
  };
  for (const Case& c : cases) {
    fw::SdlCanvas canvas(r);
    fw::DisplayList list;
    list.draw_texture(c.image->string(), c.dest);
    std::vector<fw::Footprint> touched;
    canvas.probe(list, {}, touched);
    ASSERT_EQ(touched.size(), 1u) << c.what;
    const fw::PixelBox rim{c.block.x0 - 4, c.block.y0 - 4, c.block.x1 + 4, c.block.y1 + 4};
    if (c.block.empty()) {
      EXPECT_TRUE(touched[0].box.empty()) << c.what;
    } else {
      EXPECT_EQ(touched[0].box.intersection(c.block), c.block) << c.what << ": the block is touched";
      EXPECT_EQ(touched[0].box.intersection(rim), touched[0].box) << c.what << ": and little else";
    }
    canvas.begin_frame({}, Color(0, 0, 1, 1));
    list.replay(canvas);
    canvas.end_frame();
    SDL_RenderFlush(r);
    int red = 0, wrong = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        const bool inside =
            x >= c.block.x0 + 2 && x < c.block.x1 - 2 && y >= c.block.y0 + 2 && y < c.block.y1 - 2;
        const bool outside = x < rim.x0 || x >= rim.x1 || y < rim.y0 || y >= rim.y1;
        if (inside) red += near(px, 255, 0, 0, 2);
        if (outside || c.block.empty()) wrong += !near(px, 0, 0, 255, 0);
      }
    EXPECT_EQ(red, c.block.empty() ? 0 : (c.block.x1 - c.block.x0 - 4) * (c.block.y1 - c.block.y0 - 4))
        << c.what;
    EXPECT_EQ(wrong, 0) << c.what << ": nothing drawn beyond the block's rim";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  fs::remove(figure);
  fs::remove(blank);
}

TEST(Render, AFadingOrBreathingImageKeepsAFewCopiesNotOneAFrame) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 128, 72, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  const fw::Transform2D view{2.0 / 3.0, 0, 0, 2.0 / 3.0, 0, 0};
  struct Case {
    const char* what;
    Rect2 (*rect)(int frame);
    double (*alpha)(int frame);
    std::size_t kept;  // at most, at the end
  };
  // Growing on and on, large enough (a megabyte a copy) that only the last few sizes fit in
  // what one image may keep.
  const Case cases[] = {
      {"each frame's alpha is a copy of its own", [](int) { return Rect2(0, 0, 150, 100); },
       [](int f) { return f / 60.0; }, 1u + fw::ScaledTextures::kTintsKept},
      {"each frame's size is a copy of its own", [](int f) { return Rect2(0, 0, 800 + 3 * f, 800 + 3 * f); },
       [](int) { return 1.0; }, static_cast<std::size_t>(fw::ScaledTextures::kSizesKept)},
      {"each frame's size and alpha", [](int f) { return Rect2(0, 0, 800 + 3 * f, 800 + 3 * f); },
       [](int f) { return f / 60.0; }, static_cast<std::size_t>(fw::ScaledTextures::kSizesKept) * 2},
  };
  for (const Case& c : cases) {
    fw::SdlCanvas canvas(r);
    for (int frame = 0; frame <= 60; ++frame) {
      canvas.begin_frame(view, Color(0, 0, 0, 1));
      canvas.draw_texture("assets/icon.png", c.rect(frame), Color(1, 1, 1, c.alpha(frame)));
      canvas.end_frame();
    }
    EXPECT_GE(canvas.scaled().made(), 60u) << c.what;
    EXPECT_LE(canvas.scaled().size(), c.kept) << c.what << ": only the last few are kept";
  }
  {
    // A breath: a small image swells by a few pixels and back, a pixel every few frames. Its
    // sizes come round again, and after the first breath each is drawn from its copy.
    fw::SdlCanvas canvas(r);
    auto breath = [&](int frame) {
      const int step = frame % 48 < 24 ? frame % 48 : 48 - frame % 48;  // 0..24..0
      canvas.begin_frame(view, Color(0, 0, 0, 1));
      canvas.draw_texture("assets/icon.png", Rect2(0, 0, 150 + step / 2.0, 150 + step));
      canvas.end_frame();
    };
    for (int frame = 0; frame < 48; ++frame) breath(frame);
    const std::uint64_t first = canvas.scaled().made();
    EXPECT_GE(first, 10u) << "a copy for each size";
    for (int frame = 48; frame < 48 * 4; ++frame) breath(frame);
    EXPECT_EQ(canvas.scaled().made(), first) << "the next breaths make none";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// Any part of a bilinear stretch, made on its own, is the same part of the whole one as SDL
// makes it: tiles made apart meet without a seam.
TEST(Render, APartOfAStretchIsThatPartOfTheWholeStretch) {
  struct Case {
    int sw, sh, w, h;
  };
  const Case cases[] = {{37, 19, 74, 38},   {37, 19, 61, 31}, {300, 200, 200, 133},
                        {60, 45, 160, 120}, {1, 9, 5, 20},    {19, 11, 19, 30}};
  std::uint32_t seed = 7;
  for (const Case& c : cases) {
    // A frame of one texel round a part of the source, which the stretch must not read.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, c.sw + 2, c.sh + 2, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < src->h; ++y)
      for (int x = 0; x < src->w; ++x) {
        seed = seed * 1664525u + 1013904223u;
        static_cast<std::uint32_t*>(src->pixels)[y * src->pitch / 4 + x] = seed;
      }
    const SDL_Rect part{1, 1, c.sw, c.sh};
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_EQ(SDL_SoftStretchLinear(src, &part, whole, nullptr), 0);
    const int tile = 16;
    int differing = 0;
    for (int ty = 0; ty < c.h; ty += tile)
      for (int tx = 0; tx < c.w; tx += tile) {
        const SDL_Rect region{tx, ty, std::min(tile, c.w - tx), std::min(tile, c.h - ty)};
        SDL_Surface* out =
            SDL_CreateRGBSurfaceWithFormat(0, region.w, region.h, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(fw::ScaledTextures::stretch_region(src, part, c.w, c.h, region, out));
        for (int y = 0; y < region.h; ++y)
          for (int x = 0; x < region.w; ++x)
            differing += static_cast<std::uint32_t*>(out->pixels)[y * out->pitch / 4 + x] !=
                         static_cast<std::uint32_t*>(whole->pixels)[(ty + y) * whole->pitch / 4 + tx + x];
        SDL_FreeSurface(out);
      }
    EXPECT_EQ(differing, 0) << c.sw << "x" << c.sh << " to " << c.w << "x" << c.h;
    // A region outside the whole is refused.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    EXPECT_FALSE(fw::ScaledTextures::stretch_region(src, part, c.w, c.h, SDL_Rect{c.w - 2, 0, 4, 4}, out));
    SDL_FreeSurface(out);
    SDL_FreeSurface(whole);
    SDL_FreeSurface(src);
  }
}

// A screen-sized image on a large output is stretched in tiles: drawn whole or a region at a
// time, mirrored or not, it shows the pixels of SDL's stretch of the whole image, and a region
// makes only the tiles under it.
TEST(Render, ALargeStretchedImageDrawnInTilesIsTheWholeStretch) {
  const int w = 1800, h = 1200;
  ASSERT_TRUE(fw::ScaledTextures::tiled(w, h, false));
  const std::string path = "assets/ui/shop/background.png";
  SDL_Surface* loaded = IMG_Load(fw::Resources::resolve(path).c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  SDL_Surface* expected = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_EQ(SDL_SoftStretchLinear(argb, nullptr, expected, nullptr), 0);
  SDL_FreeSurface(argb);
  auto at = [](SDL_Surface* s, int x, int y) {
    return static_cast<std::uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
  };

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  struct Case {
    const char* what;
    bool mirrored;
    std::optional<fw::PixelBox> region;
  };
  const Case cases[] = {{"whole", false, std::nullopt},
                        {"mirrored", true, std::nullopt},
                        {"a region across tiles", false, fw::PixelBox{300, 200, 700, 530}},
                        {"a mirrored region", true, fw::PixelBox{1500, 1000, 1800, 1200}}};
  for (const Case& c : cases) {
    fw::SdlCanvas canvas(r);
    const Rect2 dest = c.mirrored ? Rect2(w, 0, -w, h) : Rect2(0, 0, w, h);
    SDL_FillRect(surface, nullptr, 0);
    if (c.region)
      canvas.begin_region({}, *c.region, Color(0, 0, 0, 0));
    else
      canvas.begin_frame({}, Color(0, 0, 0, 0));
    canvas.draw_texture(path, dest);
    canvas.end_frame();
    SDL_RenderFlush(r);
    const fw::PixelBox box = c.region.value_or(fw::PixelBox{0, 0, w, h});
    int wrong = 0, outside = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool in = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
        const std::uint32_t got = at(surface, x, y);
        if (!in)
          outside += got != 0;
        else
          wrong += got != at(expected, c.mirrored ? w - 1 - x : x, y);
      }
    EXPECT_EQ(wrong, 0) << c.what;
    EXPECT_EQ(outside, 0) << c.what << ": nothing drawn outside the region";
    const int t = fw::ScaledTextures::kTile;
    const auto tiles = [t](int from, int to) {
      return static_cast<std::size_t>((to - 1) / t - from / t + 1);
    };
    if (c.region && !c.mirrored)
      EXPECT_EQ(canvas.scaled().size(), tiles(box.x0, box.x1) * tiles(box.y0, box.y1)) << c.what;
    EXPECT_LE(canvas.scaled().bytes(), static_cast<std::int64_t>(w) * h * 4) << c.what;
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  SDL_FreeSurface(expected);
}

TEST(Render, EachItemIsDrawnUnderItsOwnGlobalTransformAndModulation) {
  // Items in items, plain nodes between them and a layer that starts afresh: what the renderer
  // hands each item's draw is what the item itself reports.
  struct Seen {
    const fw::CanvasItem* item;
    fw::Transform2D transform;
    Color modulate;
  };
  std::vector<Seen> seen;
  class Recorder : public fw::Node2D {
   public:
    Recorder(std::string name, std::vector<Seen>& seen) : Node2D(std::move(name)), seen_(seen) {}
    void draw(fw::Canvas& c) override { seen_.push_back({this, c.transform(), c.modulate()}); }

   private:
    std::vector<Seen>& seen_;
  };
  fw::SceneTree tree;
  auto* a = tree.root()->add<Recorder>("A", seen);
  a->set_position({100, 50});
  a->set_rotation(0.3);
  a->set_scale({1.5, 0.8});
  a->set_modulate(Color(0.9, 0.8, 0.7, 0.9));
  auto* plain = a->add<fw::Node>("Plain");
  auto* b = plain->add<Recorder>("B", seen);
  b->set_position({-20, 40});
  b->set_rotation(-1.1);
  b->set_self_modulate(Color(1, 0.5, 1, 0.5));
  auto* c = b->add<Recorder>("C", seen);
  c->set_scale({-1, 2});
  c->set_modulate(Color(0.5, 1, 1, 1));
  auto* layer = c->add<fw::CanvasLayer>("Layer", 3);
  layer->set_offset({7, 9});
  auto* d = layer->add<Recorder>("D", seen);
  d->set_position({30, 30});
  auto* e = d->add<Recorder>("E", seen);
  e->set_rotation(0.7);
  e->set_modulate(Color(0.2, 0.4, 0.6, 0.8));
  fw::RecordingCanvas canvas;
  EXPECT_EQ(fw::TreeRenderer::render(tree.root(), canvas), 5);
  ASSERT_EQ(seen.size(), 5u);
  for (const Seen& s : seen) {
    const fw::Transform2D want = s.item->global_transform();
    const Color tint = s.item->global_modulate() * s.item->self_modulate();
    const double got_t[6] = {s.transform.a, s.transform.b,  s.transform.c,
                             s.transform.d, s.transform.tx, s.transform.ty};
    const double want_t[6] = {want.a, want.b, want.c, want.d, want.tx, want.ty};
    for (int k = 0; k < 6; ++k) EXPECT_NEAR(got_t[k], want_t[k], 1e-9) << s.item->name();
    EXPECT_NEAR(s.modulate.r, tint.r, 1e-12) << s.item->name();
    EXPECT_NEAR(s.modulate.g, tint.g, 1e-12) << s.item->name();
    EXPECT_NEAR(s.modulate.b, tint.b, 1e-12) << s.item->name();
    EXPECT_NEAR(s.modulate.a, tint.a, 1e-12) << s.item->name();
  }
}

TEST(Render, IdleFramesRecordTheSameListAndReuseRasterisedText) {
  fw::SceneTree tree;
  std::string caption = "Tonkotsu";
  tree.root()->add<Painter>([&](fw::Canvas& c) {
    fw::TextStyle style;
    style.size = 40;
    style.outline = 2;
    c.draw_text(caption, {4, 4}, style);
    c.fill_rounded_rect(Rect2(0, 50, 100, 10), 5, Color(1, 0.5, 0));
  });
  fw::DisplayList a, b;
  fw::TreeRenderer::render(tree.root(), a);
  fw::TreeRenderer::render(tree.root(), b);
  EXPECT_TRUE(a == b) << "nothing changed, so the frame can be skipped";
  caption = "Shoyu";
  b.clear();
  fw::TreeRenderer::render(tree.root(), b);
  EXPECT_FALSE(a == b);

  // A list written over keeps nothing of what it held: each frame below, recorded over a list
  // that held a busier one, equals the same frame recorded into a fresh list.
  using Record = std::function<void(fw::Canvas&)>;
  const std::pair<const char*, Record> frames[] = {
      {"an image drawn whole where a part of it was",
       [](fw::Canvas& c) { c.draw_texture("assets/icon.png", Rect2(0, 0, 64, 64)); }},
      {"a plain box where a rounded, tinted one was",
       [](fw::Canvas& c) { c.fill_rect(Rect2(0, 0, 64, 64), Color(1, 0, 0)); }},
      {"fewer commands", [](fw::Canvas&) {}},
  };
  for (const auto& [what, record] : frames) {
    fw::DisplayList reused, fresh;
    reused.set_modulate(Color(1, 1, 1, 0.5));
    reused.draw_texture("assets/icon.png", Rect2(0, 0, 64, 64), Color(1, 0, 0), Rect2(8, 8, 16, 16));
    reused.fill_rounded_rect(Rect2(0, 0, 64, 64), 9, Color(0, 0, 1));
    reused.draw_text("Miso", {3, 3}, fw::TextStyle{});
    reused.clear();
    reused.set_modulate({});
    record(reused);
    record(fresh);
    EXPECT_TRUE(reused == fresh) << what;
  }

  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 256, 128, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    fw::SdlCanvas canvas(r);
    for (int frame = 0; frame < 5; ++frame) {
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      b.replay(canvas);
      canvas.end_frame();
    }
    EXPECT_EQ(canvas.text().rasterised(), 2u) << "the line and its outline, once, for five frames";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

}  // namespace

namespace {

TEST(Render, ARotatedImageKeepsItsTint) {
  // A turned image goes through textured triangles; the tint must reach them too.
  fw::SceneTree tree;
  auto* item = tree.root()->add<Painter>([](fw::Canvas& c) {
    c.draw_texture("assets/ui/shop/background.png", Rect2(-40, -40, 80, 80), Color(0, 1, 0, 1));
  });
  item->set_position({64, 64});
  item->set_rotation(0.4);
  auto image = fw::OffscreenRenderer::render(tree.root(), {128, 128}, Color(0, 0, 0, 1));
  ASSERT_TRUE(image);
  const std::uint8_t* px = image->pixel(64, 64);
  EXPECT_GT(px[1], 20) << "the image is drawn";
  EXPECT_LE(px[0], 3) << "red is tinted away";
  EXPECT_LE(px[2], 3) << "blue is tinted away";
}

// A turned image is read inside its own texels only: never the texel past its far edges (for
// a whole image, past the end of its pixels), nor a neighbour of its part of a sheet, however
// large it is drawn and however far into the sheet its part lies.
TEST(Render, ATurnedImageReadsNoTexelPastItsEdges) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    int sheet_w, sheet_h;
    fw::Rect2 part;
    double rotation, scale;
    int out;  // the output's side, in pixels
  };
  const Case cases[] = {
      {"a part at its own size", 208, 188, Rect2(4, 4, 200, 180), 0.2, 1.0, 320},
      {"a part stretched", 208, 188, Rect2(4, 4, 200, 180), -0.6, 1.7, 480},
      {"a small part far into a wide sheet, drawn large", 2048, 32, Rect2(2016, 4, 24, 24), 0.3, 25, 900},
      {"a large part drawn larger", 648, 568, Rect2(4, 4, 640, 560), -0.4, 1.8, 1500},
  };
  const fs::path file = fs::temp_directory_path() / ("rc-sheet-" + std::to_string(::getpid()) + ".png");
  for (const Case& k : cases) {
    // The part red, and green all round it.
    fw::Image sheet(k.sheet_w, k.sheet_h);
    for (int y = 0; y < k.sheet_h; ++y)
      for (int x = 0; x < k.sheet_w; ++x) {
        std::uint8_t* p = sheet.pixel(x, y);
        const bool part =
            x >= k.part.position.x && x < k.part.end().x && y >= k.part.position.y && y < k.part.end().y;
        p[0] = part ? 255 : 0, p[1] = part ? 0 : 255, p[2] = 0, p[3] = 255;
      }
    ASSERT_TRUE(fw::save_png(sheet, file));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, k.out, k.out, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    {
      fw::SdlCanvas canvas(r);
      canvas.begin_frame({}, Color(0, 0, 0, 0));
      canvas.set_transform(fw::Transform2D::make({k.out / 2.0, k.out / 2.0}, k.rotation, {k.scale, k.scale}));
      canvas.draw_texture(file.string(), Rect2(-k.part.size / 2, k.part.size), {}, k.part);
      canvas.end_frame();
      SDL_RenderFlush(r);
      int drawn = 0, outside = 0;
      for (int y = 0; y < k.out; ++y)
        for (int x = 0; x < k.out; ++x) {
          const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
          drawn += px[3] > 0;
          outside += px[1] > 0;
        }
      const double area = k.part.size.x * k.part.size.y * k.scale * k.scale;
      EXPECT_GT(drawn, area * 0.95) << k.what;
      EXPECT_LT(drawn, area * 1.05) << k.what;
      EXPECT_EQ(outside, 0) << k.what << ": texels outside the part were read";
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
  }
  fs::remove(file);
}

}  // namespace

// Every image the game ships comes out of the PNG decoder exactly as SDL_image reads it, and is
// called opaque exactly when every pixel is; a damaged file is refused.
TEST(Render, ImagesDecodeAsSdlImageReadsThem) {
  namespace fs = std::filesystem;
  int checked = 0;
  for (const auto& f : fs::recursive_directory_iterator(fw::Resources::resolve("assets"))) {
    if (f.path().extension() != ".png") continue;
    const std::string file = f.path().string();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << file;
    SDL_Surface* want = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    fw::PngHeader header;
    ASSERT_TRUE(fw::read_png_header(file, header)) << file;
    ASSERT_EQ(header.width, want->w) << file;
    ASSERT_EQ(header.height, want->h) << file;
    std::vector<std::uint32_t> got(static_cast<std::size_t>(want->w) * want->h);
    bool opaque = false;
    ASSERT_TRUE(fw::decode_png(file, header, got.data(), want->w * 4, &opaque)) << file;
    bool all_opaque = true;
    long differ = 0;
    for (int y = 0; y < want->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(
          static_cast<const std::uint8_t*>(want->pixels) + static_cast<std::ptrdiff_t>(y) * want->pitch);
      for (int x = 0; x < want->w; ++x) {
        differ += row[x] != got[static_cast<std::size_t>(y) * want->w + x];
        all_opaque = all_opaque && (row[x] >> 24) == 0xFF;
      }
    }
    EXPECT_EQ(differ, 0) << file;
    EXPECT_EQ(opaque, all_opaque) << file;
    SDL_FreeSurface(want);
    ++checked;
  }
  EXPECT_GT(checked, 100);

  // A PNG cut short: its header reads, its pixels do not.
  const fs::path cut = fs::temp_directory_path() / "rc-cut-short.png";
  {
    std::ifstream in(fw::Resources::resolve("assets/icon.png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  fw::PngHeader header;
  ASSERT_TRUE(fw::read_png_header(cut.string(), header));
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(header.width) * header.height);
  EXPECT_FALSE(fw::decode_png(cut.string(), header, pixels.data(), header.width * 4, nullptr));
  fs::remove(cut);
}

// The caches keep within their budgets over a run of frames that each draw something new, yet
// keep what the current frame draws.
TEST(Render, CachesKeepWithinTheirBudgetsAndKeepWhatIsDrawn) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    fw::SdlCanvas canvas(r);
    canvas.scaled().set_budget(2 << 20);
    std::int64_t most = 0;
    for (int frame = 0; frame < 120; ++frame) {
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      // The background, and the icon at a new size every frame (a new stretched copy; its
      // transparent margin is left out, and a small step may round to the same size there).
      canvas.draw_texture("assets/ui/shop/background.png", Rect2(0, 0, 640, 360));
      canvas.draw_texture("assets/icon.png", Rect2(10, 10, 100 + 3 * frame, 100 + 3 * frame));
      canvas.end_frame();
      most = std::max(most, canvas.scaled().bytes());
    }
    EXPECT_GE(canvas.scaled().made(), 120u);
    EXPECT_LE(most, canvas.scaled().budget() + 640 * 360 * 4) << "at most one frame's copies past the budget";
    EXPECT_LE(canvas.textures().bytes(), fw::TextureCache::kBudgetBytes);
    // The images went unused once their copies were made; their pixels were let go.
    for (int frame = 0; frame < static_cast<int>(fw::TextureCache::kKeepFrames) + 40; ++frame) {
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      canvas.draw_texture("assets/ui/shop/background.png", Rect2(0, 0, 640, 360));
      canvas.end_frame();
    }
    EXPECT_EQ(canvas.textures().resident_count(), 0u);
    EXPECT_EQ(canvas.scaled().size(), 1u) << "only the copy still drawn";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// Text sizes are kept for the texts shown now, not for every text ever measured: a count
// that changes every frame passes through, what stays on screen stays measured, and every
// size is the one measured afresh.
TEST(Render, MeasuredTextSizesKeepTheTextsShownNow) {
  const fw::AssetMetrics fresh;
  fw::AssetMetrics metrics;
  fw::TextStyle style;
  style.size = 28;
  const std::string title = "Today's special: miso ramen";
  for (std::size_t i = 0; i < 3 * fw::AssetMetrics::kTextSizesKept; ++i) {
    metrics.text_size("Served " + std::to_string(i), style);
    EXPECT_EQ(metrics.text_size(title, style), fresh.text_size(title, style));
    ASSERT_LE(metrics.text_sizes_kept(), 2 * fw::AssetMetrics::kTextSizesKept);
  }
  for (const char* text : {"Served 5", "Served 6000", title.c_str()})
    EXPECT_EQ(metrics.text_size(text, style), fresh.text_size(text, style)) << text;
}

// A font at a size no text asks for any more is closed; asked for again, it measures the same.
TEST(Render, FontsOfSizesNoLongerUsedAreClosed) {
  fw::FontLibrary fonts;
  fw::TextStyle kept, passed;
  kept.size = 30;
  passed.size = 31;
  const Vec2 before = fonts.text_size("Noodles", passed);
  fonts.text_size("Noodles", kept);
  ASSERT_EQ(fonts.open_fonts(), 2u);
  for (std::uint64_t frame = 0; frame < fw::FontLibrary::kKeepFrames + 60; ++frame) {
    fonts.text_size("Broth", kept);
    fonts.end_frame();
  }
  EXPECT_EQ(fonts.open_fonts(), 1u) << "only the size still used stays open";
  EXPECT_EQ(fonts.text_size("Noodles", passed), before);
  EXPECT_EQ(fonts.open_fonts(), 2u);
}

// A picture the game writes again while it runs (a save slot's) is drawn anew, at its own
// size and stretched, not as the copy read before.
TEST(Render, AFileWrittenAgainDuringTheRunIsReadAgain) {
  namespace fs = std::filesystem;
  const fs::path file = fs::temp_directory_path() / ("rc-rewritten-" + std::to_string(::getpid()) + ".png");
  auto write = [&](int w, int h, std::uint8_t r, std::uint8_t g) {
    fw::Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = img.pixel(x, y);
        p[0] = r, p[1] = g, p[2] = 0, p[3] = 255;
      }
    ASSERT_TRUE(fw::save_png(img, file));
  };
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    fw::SdlCanvas canvas(r);
    auto draw = [&] {
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      canvas.draw_texture(file.string(), Rect2(0, 0, 32, 32));   // its own size
      canvas.draw_texture(file.string(), Rect2(32, 0, 32, 32));  // a stretched copy
      canvas.end_frame();
      SDL_RenderFlush(r);
    };
    auto pixel = [&](int x) {
      return static_cast<const std::uint8_t*>(surface->pixels) + x * 4 + 16 * surface->pitch;
    };
    write(32, 32, 255, 0);
    draw();
    EXPECT_TRUE(near(pixel(16), 255, 0, 0));
    EXPECT_TRUE(near(pixel(48), 255, 0, 0));
    EXPECT_EQ(canvas.textures().get(file.string()).width, 32);
    write(16, 16, 0, 255);
    draw();
    EXPECT_TRUE(near(pixel(16), 0, 255, 0));
    EXPECT_TRUE(near(pixel(48), 0, 255, 0));
    EXPECT_EQ(canvas.textures().get(file.string()).width, 16);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  fs::remove(file);
}

// Images decoded ahead for the next screen: the same as those loaded when first drawn, ready
// at once when asked for while still on their way, held for the screen past the budget, then
// let go like any other.
TEST(Render, PrefetchedImagesAreTheLoadedOnesAndWaitForTheirScreen) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    const std::string big = "assets/ui/shop/background.png", wide = "assets/ui/shop/counter_front.png",
                      small = "assets/icon.png", missing = "assets/no_such_picture.png";
    fw::SdlCanvas plain(r);
    fw::SdlCanvas ahead(r);
    fw::TextureCache& cache = ahead.textures();
    const std::vector<const std::string*> paths{&big, &wide, &small, &missing, &small};
    cache.prefetch(paths);
    EXPECT_EQ(cache.prefetch_pending(), 3u) << "each file once; a missing one is left to drawing";
    // Asked for at once: it waits for its decoding rather than loading it a second time.
    ASSERT_NE(cache.texture(small), nullptr);
    EXPECT_EQ(cache.prefetch_pending(), 2u);
    // A loaded machine (or a sanitizer build) may take a while over the big picture.
    for (int i = 0; i < 30000 && cache.prefetch_pending() > 0; ++i) {
      cache.end_frame();
      SDL_Delay(1);
    }
    ASSERT_EQ(cache.prefetch_pending(), 0u);
    for (const std::string* p : {&big, &wide, &small}) {
      const fw::TextureCache::Entry& want = plain.textures().get(*p);
      const fw::TextureCache::Entry& got = cache.get(*p);
      EXPECT_EQ(got.width, want.width) << *p;
      EXPECT_EQ(got.height, want.height) << *p;
      EXPECT_EQ(got.opaque, want.opaque) << *p;
      EXPECT_EQ(got.id, want.id) << *p;
      EXPECT_FALSE(got.stand_in) << *p;
    }
    EXPECT_TRUE(cache.get(missing).stand_in);
    // More than the budget, unused, yet held until the screen that asked for them is shown.
    EXPECT_GT(cache.bytes(), cache.budget());
    for (int i = 0; i < 30; ++i) cache.end_frame();
    EXPECT_EQ(cache.resident_count(), 3u);
    for (std::uint64_t i = 0; i < fw::TextureCache::kPrefetchHoldFrames + fw::TextureCache::kKeepFrames + 40;
         ++i)
      cache.end_frame();
    EXPECT_EQ(cache.resident_count(), 0u);
    EXPECT_NE(cache.texture(big), nullptr) << "decoded again when drawn later";
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// The next screen made ready while the current one is still shown: its text and stretched
// and tinted copies are made ahead without a pixel drawn, a slice at a time, waiting for the
// images still being decoded rather than decoding them itself; they stay past the budgets
// until the screen is shown, and its first frame makes nothing more. The current screen keeps
// its own image's pixels meanwhile, however much was decoded ahead.
TEST(Render, AScreenMadeReadyAheadDrawsItsFirstFrameFromWhatWasMade) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    const std::string shown = "assets/icon.png", big = "assets/ui/shop/background.png",
                      wide = "assets/ui/shop/counter_front.png", still = "assets/ui/shop/table_panel.png";
    fw::SdlCanvas canvas(r);
    canvas.scaled().set_budget(512 << 10);
    canvas.textures().set_budget(1 << 20);
    // The current screen: its image breathes, a new size every few frames, each made from its
    // pixels.
    int frame = 0;
    auto current_frame = [&] {
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      canvas.draw_texture(shown, Rect2(10, 10, 100 + frame / 4 % 3, 100));
      canvas.draw_texture(still, Rect2(460, 260, 120, 80));
      canvas.end_frame();
      ++frame;
    };
    current_frame();
    fw::DisplayList next;
    next.draw_texture(big, Rect2(0, 0, 640, 360));
    next.draw_texture(wide, Rect2(0, 200, 640, 160), Color(1, 1, 1, 0.5));
    fw::TextStyle style;
    style.color = Color(0.9, 0.2, 0.1, 1);
    next.draw_text("Welcome back", {20, 20}, style);
    canvas.prefetch(next);
    ASSERT_EQ(canvas.textures().prefetch_pending(), 2u);

    const std::uint64_t made_before = canvas.scaled().made();
    // One copy a call at most (each is past the allowance of pixels, yet the first of a call
    // is made): the slices go on where the last one stopped.
    std::size_t at = 0;
    int calls = 0;
    for (; at < next.size() && calls < 4000; ++calls) {
      at = canvas.warm(
          next, {}, at, [] { return false; }, 1);
      // The shown screen's own copies are not dropped to make room for those made ahead.
      const std::uint64_t made = canvas.scaled().made();
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      canvas.draw_texture(still, Rect2(460, 260, 120, 80));
      canvas.end_frame();
      EXPECT_EQ(canvas.scaled().made(), made) << "after call " << calls;
      current_frame();
      if (canvas.textures().prefetch_pending() > 0) SDL_Delay(1);
    }
    ASSERT_EQ(at, next.size());
    EXPECT_GE(calls, 3);
    EXPECT_GE(canvas.scaled().made(), made_before + 3) << "the stretched, the faded and the tinted text";
    // Only the current screen's image on its ground: the next screen's background, drawn, would
    // cover the whole output.
    SDL_RenderFlush(r);
    for (const auto& [x, y] : {std::pair{300, 300}, std::pair{600, 40}, std::pair{30, 250}})
      EXPECT_TRUE(
          near(static_cast<const std::uint8_t*>(surface->pixels) + x * 4 + y * surface->pitch, 0, 0, 0, 0))
          << "nothing is drawn ahead, at " << x << "," << y;
    EXPECT_TRUE(canvas.textures().ready(shown)) << "the shown image's pixels were kept";

    // Well over both budgets meanwhile, yet what was made is there when the screen comes.
    for (int i = 0; i < 30; ++i) current_frame();
    EXPECT_GT(canvas.textures().bytes(), canvas.textures().budget());
    const std::uint64_t made = canvas.scaled().made(), rasterised = canvas.text().rasterised();
    canvas.begin_frame({}, Color(0, 0, 0, 1));
    next.replay(canvas);
    canvas.end_frame();
    EXPECT_EQ(canvas.scaled().made(), made);
    EXPECT_EQ(canvas.text().rasterised(), rasterised);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}

// An image whose file is cut short (its header reads, its pixels do not) does not hold up the
// making ahead of the screen it is on: it is asked of a worker once, then left to drawing, which
// shows the stand-in, and what comes after it is made ahead as usual.
TEST(Render, AnImageCutShortDoesNotHoldUpWhatIsMadeAheadAfterIt) {
  namespace fs = std::filesystem;
  const fs::path cut = fs::temp_directory_path() / ("rc-cut-ahead-" + std::to_string(::getpid()) + ".png");
  {
    std::ifstream in(fw::Resources::resolve("assets/icon.png"), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    fw::log::Capture log;
    fw::SdlCanvas canvas(r);
    fw::DisplayList next;
    next.draw_texture(cut.string(), Rect2(0, 0, 200, 200));
    next.draw_texture("assets/ui/shop/counter_front.png", Rect2(0, 200, 640, 160));
    canvas.prefetch(next);
    const std::uint64_t made_before = canvas.scaled().made();
    std::size_t at = 0;
    // A worker is asked for it once, at the start; counted are the times it is asked again
    // (a job on its way after one was done with).
    bool was_pending = true;
    int asked_again = 0;
    for (int calls = 0; at < next.size() && calls < 4000; ++calls) {
      at = canvas.warm(
          next, {}, at, [] { return false; }, 1 << 20);
      canvas.begin_frame({}, Color(0, 0, 0, 1));
      canvas.end_frame();
      const bool pending = canvas.textures().pending(cut.string());
      if (pending && !was_pending) ++asked_again;
      was_pending = pending;
      if (canvas.textures().prefetch_pending() > 0) SDL_Delay(1);
    }
    EXPECT_EQ(at, next.size()) << "the making ahead went past the broken image";
    EXPECT_EQ(asked_again, 0) << "a worker is not asked again for what it could not decode";
    EXPECT_GT(canvas.scaled().made(), made_before) << "the stretched copy after it was made";
    EXPECT_TRUE(canvas.textures().get(cut.string()).stand_in);
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  fs::remove(cut);
}

// A frame that must make copies of images whose pixels were let go (the whole screen drawn
// again under a fade) has them decoded side by side while it is probed, before any is drawn;
// a tint of a copy still there needs no pixels, and one whose copy is there needs none.
TEST(Render, AFrameDecodesAgainTheLetGoImagesItsNewCopiesNeedBeforeDrawing) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  {
    const std::string a = "assets/ui/shop/background.png", b = "assets/ui/shop/counter_front.png",
                      tinted = "assets/icon.png", kept = "assets/ui/shop/table_panel.png";
    fw::SdlCanvas canvas(r);
    fw::DisplayList first;
    first.draw_texture(a, Rect2(0, 0, 320, 180));
    first.draw_texture(b, Rect2(0, 180, 320, 90));
    first.draw_texture(tinted, Rect2(400, 10, 90, 90));
    first.draw_texture(kept, Rect2(400, 200, 90, 60));
    canvas.begin_frame({}, Color(0, 0, 0, 1));
    first.replay(canvas);
    canvas.end_frame();
    canvas.textures().let_go();
    // The same images at new sizes, the icon's copy tinted, the panel as it was.
    fw::DisplayList next;
    next.draw_texture(a, Rect2(0, 0, 330, 185));
    next.draw_texture(b, Rect2(0, 185, 330, 95));
    next.draw_texture(tinted, Rect2(400, 10, 90, 90), Color(1, 1, 1, 0.5));
    next.draw_texture(kept, Rect2(400, 200, 90, 60));
    std::vector<fw::Footprint> footprints;
    // The two new sizes are made by the probe already (side by side), the tint as it is drawn:
    // three copies, each once.
    const std::uint64_t made = canvas.scaled().made();
    canvas.probe(next, {}, footprints);
    EXPECT_TRUE(canvas.textures().ready(a));
    EXPECT_TRUE(canvas.textures().ready(b));
    EXPECT_FALSE(canvas.textures().ready(tinted)) << "its tint is made from its copy";
    EXPECT_FALSE(canvas.textures().ready(kept)) << "its copy is drawn as it is";
    canvas.begin_frame({}, Color(0, 0, 0, 1));
    next.replay(canvas);
    canvas.end_frame();
    EXPECT_EQ(canvas.scaled().made(), made + 3);
    EXPECT_FALSE(canvas.textures().ready(tinted));
  }
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
}
