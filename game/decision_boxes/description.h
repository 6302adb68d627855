// description: a small box that explains what lies under the pointer. It goes as soon as the
// pointer leaves it or a drag begins.
#pragma once

#include <memory>
#include <string>

#include "framework/ui/Panel.h"

namespace fw {
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class description : public fw::Panel {
 public:
  static constexpr const char* kId = "game/decision_boxes/description";

  explicit description(std::string name = "description");

  // The text the box shows; set before it enters the screen.
  std::string description_text;

  void enter_tree() override;
  void input(const fw::InputEvent& event) override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::Label* label_ = nullptr;
  bool connected_ = false;
};

}  // namespace game
