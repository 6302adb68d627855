// VBoxContainer: a BoxContainer that stacks its children top to bottom.
#pragma once

#include "framework/ui/BoxContainer.h"

namespace fw {

class VBoxContainer : public BoxContainer {
 public:
  explicit VBoxContainer(std::string name = {}) : BoxContainer(std::move(name), true) {}
};

}  // namespace fw
