// Canvas: the drawing surface the renderer hands to each item's `draw`. Coordinates are the
// item's local ones; the renderer sets the item's global transform and inherited modulation
// before calling `draw`, and the canvas applies both. The windowed backend implements it over
// SDL; `RecordingCanvas` keeps a list of calls for tests and headless runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/Math.h"

namespace fw {

class GradientTexture;

struct TextStyle {
  std::string font;  // "" = the UI font; otherwise a font resource path or a role ("title")
  int size = 32;     // pixel size on the 1920x1080 canvas
  Color color{0.17, 0.14, 0.13, 1.0};
  int outline = 0;  // outline width in pixels, 0 = none
  Color outline_color{0, 0, 0, 1};
  bool bold = false;
  bool italic = false;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  void set_transform(const Transform2D& t) { transform_ = t; }
  const Transform2D& transform() const { return transform_; }
  void set_modulate(const Color& c) { modulate_ = c; }
  const Color& modulate() const { return modulate_; }

  virtual void fill_rect(const Rect2& rect, const Color& color) = 0;
  virtual void fill_rounded_rect(const Rect2& rect, double radius, const Color& color) = 0;
  virtual void stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) = 0;
  virtual void fill_circle(Vec2 center, double radius, const Color& color) = 0;
  virtual void draw_line(Vec2 from, Vec2 to, double width, const Color& color) = 0;
  // Draws the image at `resource_path` into `dest` (optionally a part `src` of it, in pixels).
  virtual void draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint = {},
                            std::optional<Rect2> src = std::nullopt) = 0;
  // Stretches a gradient across `rect`, left to right (or top to bottom when vertical).
  virtual void draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical = false) = 0;
  // `pos` is the top-left corner of the text's line box.
  virtual void draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) = 0;
  virtual void push_clip(const Rect2& rect) = 0;
  virtual void pop_clip() = 0;

 protected:
  Transform2D transform_;
  Color modulate_;
};

// Sizes of images and text, needed by layout in every backend. The windowed backend installs
// one that asks the real images and fonts; the default estimates text from its length and
// knows no image sizes (0x0).
class Metrics {
 public:
  virtual ~Metrics() = default;
  virtual Vec2 texture_size(const std::string& resource_path) const;
  // Width and line height of one line of text.
  virtual Vec2 text_size(const std::string& utf8, const TextStyle& style) const;
  virtual double line_height(const TextStyle& style) const;
};

const Metrics& metrics();
void set_metrics(const Metrics* m);  // null restores the estimating default

// Keeps the calls it receives (kind, rectangle or text) for tests and headless frames.
class RecordingCanvas : public Canvas {
 public:
  struct Call {
    std::string kind;  // "rect", "rounded", "stroke", "circle", "line", "texture", "gradient", "text",
                       // "clip", "unclip"
    Rect2 rect;        // in canvas coordinates (transform applied to the position)
    Color color;
    std::string text;  // text drawn, or the texture path
  };
  void fill_rect(const Rect2& rect, const Color& color) override;
  void fill_rounded_rect(const Rect2& rect, double radius, const Color& color) override;
  void stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) override;
  void fill_circle(Vec2 center, double radius, const Color& color) override;
  void draw_line(Vec2 from, Vec2 to, double width, const Color& color) override;
  void draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint,
                    std::optional<Rect2> src) override;
  void draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical) override;
  void draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
  void push_clip(const Rect2& rect) override;
  void pop_clip() override;

  std::vector<Call> calls;
  void clear() { calls.clear(); }

 private:
  void add(std::string kind, const Rect2& rect, const Color& color, std::string text = {});
};

}  // namespace fw
