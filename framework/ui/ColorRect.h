// ColorRect: a rectangle of one colour (backdrops, dimming layers). It takes the pointer, so
// a full-screen one also keeps clicks from what lies beneath.
#pragma once

#include "framework/ui/Control.h"

namespace fw {

class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = {}, Color color = {});

  const Color& color() const { return color_; }
  void set_color(const Color& c) { color_ = c; }

  void draw(Canvas& canvas) override;

 private:
  Color color_;
};

}  // namespace fw
