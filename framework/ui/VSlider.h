// VSlider: a vertical slider, minimum at the bottom.
#pragma once

#include "framework/ui/Slider.h"

namespace fw {

class VSlider : public Slider {
 public:
  explicit VSlider(std::string name = {}) : Slider(std::move(name), Orientation::Vertical) {}
};

}  // namespace fw
