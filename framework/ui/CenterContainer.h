// CenterContainer: keeps each visible child at its minimum size, centred in the container.
#pragma once

#include "framework/ui/Container.h"

namespace fw {

class CenterContainer : public Container {
 public:
  explicit CenterContainer(std::string name = {});

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;
};

}  // namespace fw
