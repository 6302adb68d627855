// ReadoutLabel: a status readout along the top of the shop: a wooden plaque with an icon on
// its left and the label's text on the cream panel. The element's position is the plaque's
// corner; the label's own rectangle is the text panel inside it.
#pragma once

#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Label.h"

namespace game {

class ReadoutLabel : public fw::Label {
 public:
  // The plaque art and where the text and the icon sit on it.
  static constexpr fw::Vec2 kPlaqueSize{280, 84};
  static constexpr fw::Vec2 kTextOffset{86, 14};
  static constexpr fw::Vec2 kTextSize{180, 56};
  static constexpr fw::Rect2 kIconRect{{12, 10}, {64, 64}};

  // `what` names the readout for assistive tools ("Time"); `tip` explains it to a player
  // resting the pointer anywhere on the plaque.
  ReadoutLabel(std::string name, std::string icon, std::string what, std::string tip);

  // A number as the readouts show it: whole values without a fraction ("67", not "67.0").
  static std::string number_text(const fw::Value& v);

  fw::Transform2D local_transform() const override;
  // The whole plaque, icon included, answers the pointer and is what the tooltip keeps clear of.
  bool has_point(fw::Vec2 local) const override;
  fw::Rect2 shown_global_rect() const override;
  void draw(fw::Canvas& canvas) override;

 private:
  std::string icon_;
  int base_size_ = 0;
};

}  // namespace game
