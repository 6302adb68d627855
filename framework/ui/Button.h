// Button: a BaseButton drawn with the theme's style box for its state, showing a caption
// and/or an icon centred in its content area, with a focus ring when focused from the keyboard.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/StyleBox.h"

namespace fw {

class Button : public BaseButton {
 public:
  enum class Align { Left, Center, Right };

  explicit Button(std::string name = {}, std::string text = {});

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  // Image resource path shown before the caption ("" = none).
  const std::string& icon() const { return icon_; }
  void set_icon(std::string path);
  Align align() const { return align_; }
  void set_align(Align a) { align_ = a; }
  // A flat button draws no box except while hovered or pressed.
  bool flat() const { return flat_; }
  void set_flat(bool flat) { flat_ = flat; }

  // Per-button overrides of the theme.
  void set_style_override(DrawState state, std::optional<StyleBox> style);
  void set_font_color_override(std::optional<Color> c) { font_color_override_ = c; }
  void set_font_size_override(std::optional<int> size);
  void set_font_override(std::optional<std::string> font);

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;

 protected:
  const StyleBox& style_for(DrawState s) const;
  TextStyle text_style(DrawState s) const;
  Vec2 icon_size() const;

 private:
  std::string text_;
  std::string icon_;
  Align align_ = Align::Center;
  bool flat_ = false;
  std::array<std::optional<StyleBox>, 4> style_overrides_;
  std::optional<Color> font_color_override_;
  std::optional<int> font_size_override_;
  std::optional<std::string> font_override_;
};

}  // namespace fw
