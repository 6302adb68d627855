// IngredientArea: one area of the preparation table (toppings, condiments, soups, drinks or
// noodles). When it enters the scene it walks the catalogue and puts one control per
// ingredient of its category into its slots or its grid, then registers them with the
// availability rule of GameProgram.
#pragma once

#include <string>

#include "framework/ui/Control.h"

namespace game {

class IngredientArea : public fw::Control {
 public:
  // How the controls are placed: the i-th into the i-th slot, the i-th into the i-th slot
  // only while that slot is empty, or all in order into a grid.
  enum class Placement { Slots, EmptySlots, Grid };

  // `category`: the word the keys contain ("Foods", "Condiment", "Sauce", "Drink", "Noodle").
  // `scene`: the identifier of the control made per key. `holder`: the path of the slots'
  // parent or of the grid. `registered`: whether the controls are put under the rule.
  IngredientArea(std::string name, std::string category, std::string scene, std::string holder,
                 Placement placement, bool registered);

  const std::string& category() const { return category_; }
  // The controls made, in catalogue order.
  const std::vector<fw::Node*>& controls() const { return controls_; }

  void ready() override;

 private:
  std::unique_ptr<fw::Node> make_control(const std::string& key, const fw::Value& entry) const;

  std::string category_;
  std::string scene_;
  std::string holder_;
  Placement placement_;
  bool registered_;
  std::vector<fw::Node*> controls_;
};

}  // namespace game
