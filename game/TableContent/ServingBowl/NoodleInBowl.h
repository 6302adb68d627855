// NoodleInBowl: the noodles served from the pot, heaped in the bowl's child Noodle.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class NoodleInBowl : public fw::Control {
 public:
  explicit NoodleInBowl(std::string name = "NoodleInBowl");

  void enter_tree() override;
  void add_noodle(const std::string& key);

 private:
  fw::Connection subscription_;
};

}  // namespace game
