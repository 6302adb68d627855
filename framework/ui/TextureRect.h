// TextureRect: shows an image (a resource path) in its rectangle by a stretch mode, optionally
// mirrored. Without `expand` its minimum size is the image's size.
#pragma once

#include <string>

#include "framework/ui/Control.h"
#include "framework/ui/Stretch.h"

namespace fw {

class TextureRect : public Control {
 public:
  explicit TextureRect(std::string name = {}, std::string texture = {});

  const std::string& texture() const { return texture_; }
  void set_texture(std::string path);
  StretchMode stretch_mode() const { return stretch_; }
  void set_stretch_mode(StretchMode m) { stretch_ = m; }
  bool expand() const { return expand_; }
  void set_expand(bool on);
  bool flip_h() const { return flip_h_; }
  void set_flip_h(bool on) { flip_h_ = on; }
  bool flip_v() const { return flip_v_; }
  void set_flip_v(bool on) { flip_v_ = on; }

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 private:
  std::string texture_;
  StretchMode stretch_ = StretchMode::Scale;
  bool expand_ = false;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace fw
