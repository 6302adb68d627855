// Tooltip: the small card the Gui shows near the pointer when it rests on a control that has
// tooltip text. Wraps long text; styled by the theme's tooltip values.
#pragma once

#include <string>

#include "framework/render/Canvas.h"
#include "framework/ui/Control.h"

namespace fw {

class Tooltip : public Control {
 public:
  explicit Tooltip(std::string name = "Tooltip");

  const std::string& text() const { return text_; }
  void set_text(std::string text);

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 private:
  TextStyle style() const;
  std::string text_;
};

}  // namespace fw
