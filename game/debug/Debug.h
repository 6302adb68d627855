// Debug: the developer overlay, a display layer above every screen. It holds the debug log
// (`dprint`), live performance readouts rebuilt every frame while it is open, an opacity slider
// for its backdrop and a list of the developer screens. It opens ("debug2") and the log records
// only in a developer build; in a player's build it stays hidden and costs nothing.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene/CanvasItem.h"

namespace fw {
class ColorRect;
class Control;
class HSlider;
class Label;
class SceneRegistry;
class TextEdit;
}  // namespace fw

namespace game {

class Debug : public fw::CanvasLayer {
 public:
  static constexpr const char* kId = "game/debug/Debug";
  // The shop screen with the overlay opened over it (in a developer build).
  static constexpr const char* kOverShopId = "game/debug/Debug/over_shop";
  static constexpr int kLayer = 1000;
  // The performance rows, in the order they are shown.
  static constexpr std::array<const char*, 11> kRows = {"fps",
                                                        "video memory",
                                                        "texture memory",
                                                        "objects",
                                                        "nodes",
                                                        "resources",
                                                        "orphaned nodes",
                                                        "static mem",
                                                        "static mem max",
                                                        "dynamic mem",
                                                        "dynamic mem max"};
  // Developer screens offered by the overlay's list, when they are registered.
  static const std::vector<std::string>& developer_screens();

  explicit Debug(std::string name = "Debug");

  // Layout of the performance lines: "name : value" when true, "value name" when false.
  bool left = true;

  // Adds `text` to the log, newest first when `reversed`, else at the end; only in a developer
  // build.
  void dprint(std::string_view text, bool reversed = true);
  // The whole log as it stands.
  const std::string& log() const { return log_; }
  bool is_open() const;
  // Opens or closes the overlay as "debug2" does (nothing outside a developer build).
  void toggle();

  // The performance text for counter values in row order (memory rows in bytes).
  std::string performance_text(const std::array<double, 11>& values) const;
  // A whole number without a fraction, others as short as they read back: 60, 59.5.
  static std::string number_text(double value);
  // Bytes as megabytes to two places, "MiB" after it: 12345678 -> "12.35MiB".
  static std::string megabyte_text(double bytes);

  void enter_tree() override;
  void input(const fw::InputEvent& event) override;
  void process(double dt) override;

  static std::unique_ptr<fw::Node> build();
  static void register_in(fw::SceneRegistry& registry);

 private:
  bool developer() const;
  void set_open(bool open);
  void refresh_log();

  std::string log_;
  fw::Control* labels_ = nullptr;
  fw::TextEdit* log_box_ = nullptr;
  fw::Label* performance_ = nullptr;
  fw::ColorRect* backdrop_ = nullptr;
  fw::HSlider* slider_ = nullptr;
};

// The running game's debug log: `Debug::dprint` on the overlay of the services in use, nothing
// when there are none.
void dprint(std::string_view text, bool reversed = true);

}  // namespace game
