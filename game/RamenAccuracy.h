// RamenAccuracy: the share of satisfied orders in this play-through, as a percentage.
#pragma once

#include <memory>

#include "game/ReadoutLabel.h"

namespace game {

class RamenAccuracy : public ReadoutLabel {
 public:
  explicit RamenAccuracy(std::string name = "RamenAccuracy");

  void process(double dt) override;

  static std::unique_ptr<fw::Node> build_scene();
};

}  // namespace game
