// CustomerFigure: one customer figure on the counter, put together from the illustrator's
// parts (body, resting and eating arm, head, faces, steam puff) with its own AnimationPlayer:
// a looping "idle" breath, and "eating" and "angry", after which it goes back to breathing.
#pragma once

#include <memory>
#include <string>

#include "framework/scene/CanvasItem.h"
#include "framework/scene/SceneRegistry.h"

namespace game {

class CustomerFigure : public fw::Node2D {
 public:
  // The box a figure is drawn in, from its top-left corner. The figure grows about the box's
  // centre, which lies on the customer's chest; the body's base stands low in the box.
  static constexpr double kBoxSize = 1000.0;
  static constexpr double kBodyBase = 900.0;

  using fw::Node2D::Node2D;

  void ready() override;
};

// What one figure scene shows: the parts folder of a customer and a body stage 0..4.
struct FigureLook {
  std::string folder;  // "assets/characters/Marumi/"
  int stage = 0;
};

// Builds the figure scene named `name` with the given look.
std::unique_ptr<fw::Node> build_customer_figure(const std::string& name, const FigureLook& look);

// The figure scenes of each customer, at the identifiers the visit cycle names.
void register_marumi_figures(fw::SceneRegistry& registry);
void register_tsubane_figures(fw::SceneRegistry& registry);

}  // namespace game
