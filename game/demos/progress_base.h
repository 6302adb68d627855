// progress_base: a developer screen for painting on a progress bar's background. Holding one
// of the colour buttons paints that colour at the bar's current value while the value creeps
// forward, 0.003 per fixed step; the background gradient is rebuilt after every step from the
// colours painted so far. The fifth button wipes the bar.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Math.h"
#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace fw {
class GradientTexture;
class ProgressBar;
class SceneRegistry;
}  // namespace fw

namespace game {

class progress_base : public fw::Control {
 public:
  static constexpr const char* kId = "game/demos/progress_base";
  // The same screen painted by itself, each colour held in turn.
  static constexpr const char* kPaintedId = "game/demos/progress_base/painted";
  static constexpr double kStep = 0.003;
  // Fully transparent white: the background where nothing is painted.
  static constexpr fw::Color kUnpainted{1, 1, 1, 0};

  explicit progress_base(std::string name = "progress_base");

  // Null, or the name of the colour being painted: "red", "blue", "green" or "yellow".
  fw::Value current_color;
  // Text of a bar value -> the colour painted there.
  fw::Value gradient_dict = fw::Value::Table{};

  void color_pressed(const std::string& name);
  void color_released();
  // Value back to 0, nothing painted.
  void reset();
  // The background rebuilt from gradient_dict: a point every 0.003 from 0 to 1.
  void rebuild();
  // The colour of a colour name; nothing for a name that is not one of the four.
  static std::optional<fw::Color> color_of(const fw::Value& name);
  // The text a value is keyed by.
  static std::string key_of(double value);

  const fw::GradientTexture& background() const { return *texture_; }

  void enter_tree() override;
  void fixed_process(double dt) override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  fw::ProgressBar* bar_ = nullptr;
  std::shared_ptr<fw::GradientTexture> texture_;
};

}  // namespace game
