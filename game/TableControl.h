// A preparation-table control that the availability rule of GameProgram enables, disables and
// uncovers each frame. Ingredient buttons and noodle drag sources implement it; the rule knows
// them by their element name, which is their ingredient key.
#pragma once

namespace game {

class TableControl {
 public:
  virtual ~TableControl() = default;
  virtual void set_disabled(bool disabled) = 0;
  // Takes the lid off a control that is still covered; further calls do nothing.
  virtual void open_cover() {}
};

}  // namespace game
