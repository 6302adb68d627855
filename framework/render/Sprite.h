// Sprite: a Node2D that shows an image — centred on its position or from its top-left
// corner, shifted by an offset, flipped, cut to a region of the image, tinted.
#pragma once

#include <optional>
#include <string>

#include "framework/scene/CanvasItem.h"

namespace fw {

class Sprite : public Node2D {
 public:
  explicit Sprite(std::string name = "Sprite", std::string texture = {})
      : Node2D(std::move(name)), texture_(std::move(texture)) {}

  const std::string& texture() const { return texture_; }
  void set_texture(std::string resource_path) { texture_ = std::move(resource_path); }
  bool centered() const { return centered_; }
  void set_centered(bool centered) { centered_ = centered; }
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 offset) { offset_ = offset; }
  bool flip_h() const { return flip_h_; }
  void set_flip_h(bool flip) { flip_h_ = flip; }
  bool flip_v() const { return flip_v_; }
  void set_flip_v(bool flip) { flip_v_ = flip; }
  // Shows only this part of the image (in image pixels); nothing = the whole image.
  const std::optional<Rect2>& region() const { return region_; }
  void set_region(std::optional<Rect2> region) { region_ = region; }

  // The image's size (or the region's), before scaling.
  Vec2 size() const;
  // The drawn rectangle in the sprite's own coordinates.
  Rect2 rect() const;

  void draw(Canvas& canvas) override;

 private:
  std::string texture_;
  bool centered_ = true;
  Vec2 offset_;
  bool flip_h_ = false;
  bool flip_v_ = false;
  std::optional<Rect2> region_;
};

}  // namespace fw
