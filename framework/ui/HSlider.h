// HSlider: a horizontal slider, minimum on the left.
#pragma once

#include "framework/ui/Slider.h"

namespace fw {

class HSlider : public Slider {
 public:
  explicit HSlider(std::string name = {}) : Slider(std::move(name), Orientation::Horizontal) {}
};

}  // namespace fw
