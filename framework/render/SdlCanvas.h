// SdlCanvas: the Canvas over an SDL renderer. Shapes are built as triangle meshes with a
// one-pixel feathered rim, so rounded corners, circles and lines come out anti-aliased on
// every renderer, the software one included. `view` maps the 1920x1080 canvas onto the
// output (the letterbox); every item's transform and modulation are applied on top.
#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "framework/render/Canvas.h"
#include "framework/render/TextCache.h"
#include "framework/render/TextureCache.h"

namespace fw {

class SdlCanvas : public Canvas {
 public:
  explicit SdlCanvas(SDL_Renderer* renderer);
  ~SdlCanvas() override;

  SDL_Renderer* renderer() const { return renderer_; }
  TextureCache& textures() { return textures_; }
  TextCache& text() { return text_; }

  // Starts a frame: clears the output to `clear` and sets the canvas-to-output mapping.
  void begin_frame(const Transform2D& view, const Color& clear);
  // Ends a frame: releases text and gradients no longer drawn. Does not present.
  void end_frame();

  void fill_rect(const Rect2& rect, const Color& color) override;
  void fill_rounded_rect(const Rect2& rect, double radius, const Color& color) override;
  void stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) override;
  void fill_circle(Vec2 center, double radius, const Color& color) override;
  void draw_line(Vec2 from, Vec2 to, double width, const Color& color) override;
  void draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint = {},
                    std::optional<Rect2> src = std::nullopt) override;
  void draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical = false) override;
  void draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
  void push_clip(const Rect2& rect) override;
  void pop_clip() override;

 private:
  // Item transform composed with the view: local coordinates to output pixels.
  Transform2D full() const { return view_ * transform_; }
  SDL_Color to_sdl(const Color& c) const;
  // A closed outline in local coordinates: the rounded rectangle's path, corners first.
  void rounded_path(const Rect2& rect, double radius, double px_per_unit, std::vector<Vec2>& out) const;
  // Fills a convex outline given in output pixels, with a feathered rim.
  void fill_convex(std::vector<Vec2>& pts, SDL_Color color);
  // Strokes a closed convex outline (output pixels) `width` pixels wide, centred on it.
  void stroke_convex(std::vector<Vec2>& pts, double width, SDL_Color color);
  // A quarter of a ring (or of a disc when `inner` <= 0) in output pixels, starting at
  // `start` radians, with feathered rims: the corners of upright rounded rectangles.
  void corner(Vec2 centre, double inner, double outer, double start, SDL_Color color);
  // Upright rounded rectangles are cheap rectangles plus four small corners; only the corners
  // go through the triangle rasteriser, which is slow on the software renderer.
  void fill_upright_rounded(double x0, double y0, double x1, double y1, double r, SDL_Color color);
  void stroke_upright_rounded(double x0, double y0, double x1, double y1, double r, double w, SDL_Color color);
  void fill_px(double x0, double y0, double x1, double y1, SDL_Color color);
  void solid_rect(const SDL_Rect& r, SDL_Color color);
  void flush(SDL_Texture* texture = nullptr);
  // Draws `texture` (its part `src`, in texels) into the local rectangle `dest`.
  void blit(SDL_Texture* texture, int tex_w, int tex_h, const Rect2& dest, std::optional<Rect2> src,
            const Color& tint);
  void apply_clip();

  SDL_Renderer* renderer_;
  TextureCache textures_;
  TextCache text_;
  Transform2D view_;
  std::vector<SDL_Rect> clips_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
  std::vector<Vec2> path_, normals_;
};

}  // namespace fw
