// NoodleArea: the noodle area of the preparation table — the noodles to drag, the pot, the
// short noodle hint and the pot's sounds. While the serving bowl already has its noodle, the
// pot's Serve button stays disabled, so a cooked noodle waits in the pot.
#pragma once

#include "game/TableContent/IngredientArea.h"

namespace game {

class Pot;

class NoodleArea : public IngredientArea {
 public:
  explicit NoodleArea(std::string name = "NoodleArea");

  Pot* pot() const { return pot_; }

  void ready() override;
  void process(double dt) override;

 private:
  Pot* pot_ = nullptr;
};

}  // namespace game
