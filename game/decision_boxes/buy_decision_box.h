// buy_decision_box: a small box offering one ingredient. Yes adds it to the unlocked list, No
// or a click anywhere once the pointer has been over the box and left it closes the box. The
// click that opened it never closes it.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Panel.h"

namespace fw {
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class buy_decision_box : public fw::Panel {
 public:
  static constexpr const char* kId = "game/decision_boxes/buy_decision_box";

  explicit buy_decision_box(std::string name = "buy_decision_box");

  std::string category;
  // The ingredient key on offer.
  std::string type;
  // Null until the pointer first comes over the box, then whether it is over it.
  fw::Value can_click;

  void yes();
  void no();

  void enter_tree() override;
  void input(const fw::InputEvent& event) override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool connected_ = false;
};

}  // namespace game
