// TextureButton: a button drawn from images, one per state (normal, pressed, hover, disabled)
// plus one drawn over it while focused. A state without its own image shows the normal one,
// tinted (pressed, disabled) or slightly enlarged (hover) by the theme. An optional click mask
// limits where the button can be hit.
#pragma once

#include <string>

#include "framework/ui/BaseButton.h"
#include "framework/ui/BitMask.h"
#include "framework/ui/Stretch.h"

namespace fw {

class TextureButton : public BaseButton {
 public:
  explicit TextureButton(std::string name = {}, std::string normal = {});

  const std::string& texture_normal() const { return normal_; }
  void set_texture_normal(std::string path);
  const std::string& texture_pressed() const { return pressed_tex_; }
  void set_texture_pressed(std::string path) { pressed_tex_ = std::move(path); }
  const std::string& texture_hover() const { return hover_; }
  void set_texture_hover(std::string path) { hover_ = std::move(path); }
  const std::string& texture_disabled() const { return disabled_tex_; }
  void set_texture_disabled(std::string path) { disabled_tex_ = std::move(path); }
  const std::string& texture_focused() const { return focused_; }
  void set_texture_focused(std::string path) { focused_ = std::move(path); }

  // Pixels of the normal image that take clicks (empty = the whole rectangle).
  const BitMask& click_mask() const { return mask_; }
  void set_click_mask(BitMask mask) {
    mask_ = std::move(mask);
    touch_geometry();
  }

  // With `expand` the images fill the rectangle by the stretch mode; without it the minimum
  // size is the normal image's size.
  bool expand() const { return expand_; }
  void set_expand(bool on);
  StretchMode stretch_mode() const { return stretch_; }
  void set_stretch_mode(StretchMode m) {
    stretch_ = m;
    touch_geometry();
  }
  void set_flip_h(bool on) {
    flip_h_ = on;
    touch_geometry();
  }
  void set_flip_v(bool on) {
    flip_v_ = on;
    touch_geometry();
  }

  bool has_point(Vec2 local) const override;
  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 private:
  StretchMode effective_stretch() const { return expand_ ? stretch_ : StretchMode::Keep; }

  std::string normal_, pressed_tex_, hover_, disabled_tex_, focused_;
  BitMask mask_;
  bool expand_ = false;
  StretchMode stretch_ = StretchMode::Scale;
  bool flip_h_ = false;
  bool flip_v_ = false;
};

}  // namespace fw
