// CheckBox: a toggle button drawn as a box with a tick and its caption; raises
// `toggled(bool)` when the player flips it.
#pragma once

#include "framework/ui/Button.h"

namespace fw {

class CheckBox : public Button {
 public:
  explicit CheckBox(std::string name = {}, std::string text = {});

  Vec2 get_minimum_size() const override;
  void draw(Canvas& canvas) override;
};

}  // namespace fw
