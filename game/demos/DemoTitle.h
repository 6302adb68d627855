// DemoTitle: a developer screen that shows the game's title over a transparent window
// background and captures it: the accept key prints "captured" and writes the frame, its
// transparency kept, as a PNG named by a random number in the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "framework/ui/Control.h"

namespace fw {
class Label;
class SceneRegistry;
}  // namespace fw

namespace game {

class DemoTitle : public fw::Control {
 public:
  static constexpr const char* kId = "game/demos/DemoTitle";

  explicit DemoTitle(std::string name = "DemoTitle");

  // Captures the frame as the accept key does; the file written, or empty when none was.
  std::filesystem::path capture();

  void enter_tree() override;
  void exit_tree() override;
  void input(const fw::InputEvent& event) override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::Label* status_ = nullptr;
  bool was_transparent_ = false;
};

}  // namespace game
