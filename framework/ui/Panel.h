// Panel: a background box drawn with the theme's panel style or its own. It takes the pointer.
#pragma once

#include <optional>

#include "framework/ui/Control.h"
#include "framework/ui/StyleBox.h"

namespace fw {

class Panel : public Control {
 public:
  explicit Panel(std::string name = {});

  void set_style_override(std::optional<StyleBox> style) { style_ = std::move(style); }
  const StyleBox& style() const;

  void draw(Canvas& canvas) override;

 private:
  std::optional<StyleBox> style_;
};

}  // namespace fw
