// KG: the current customer's weight, in pounds.
#pragma once

#include <memory>

#include "game/ReadoutLabel.h"

namespace game {

class KG : public ReadoutLabel {
 public:
  explicit KG(std::string name = "KG");

  void process(double dt) override;

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game
