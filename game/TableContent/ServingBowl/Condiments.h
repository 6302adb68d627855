// Condiments: the serving bowl's condiment, sprinkled into its one slot Condiments1.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class Condiments : public fw::Control {
 public:
  explicit Condiments(std::string name = "Condiments");

  void enter_tree() override;
  // Shows `key` in the slot unless it already holds a condiment.
  void add_condiment(const std::string& key);

 private:
  fw::Connection subscription_;
};

}  // namespace game
