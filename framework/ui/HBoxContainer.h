// HBoxContainer: a BoxContainer that lines its children up left to right.
#pragma once

#include "framework/ui/BoxContainer.h"

namespace fw {

class HBoxContainer : public BoxContainer {
 public:
  explicit HBoxContainer(std::string name = {}) : BoxContainer(std::move(name), false) {}
};

}  // namespace fw
