// Sauces: the soup in the serving bowl. The first unit poured creates the soup visual, empty;
// every later unit raises its fill to the bowl's fill and tints it with the bowl's blend.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class Sauces : public fw::Control {
 public:
  explicit Sauces(std::string name = "Sauces");

  void enter_tree() override;
  // One soup unit, with the soup visual scene the unit carries.
  void add_sauce(const std::string& visual_scene);

 private:
  fw::Connection subscription_;
};

}  // namespace game
