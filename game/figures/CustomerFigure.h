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
  // The figure's frame, from its top-left corner, 1000 units wide. The growth of a satisfied
  // order (scale +0.01 with position -5) leaves the frame's point (500, 500) where it is, so
  // the customer is drawn with that point on her brow, 110 units under the top of her head
  // frame: she swells down and out from her forehead, her head stays where the shop placed it
  // (under the readouts) and her body fills out behind the counter.
  static constexpr fw::Vec2 kGrowthCentre{500, 500};
  // The top of the head frame; the body stands under it, its base 1145 down.
  static constexpr double kHeadTop = 390.0;
  static constexpr double kBodyBase = 1145.0;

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

// The figure scenes of every customer of the roster, at the identifiers it names: the figure
// she walks in with and one per body stage (stages that share a scene register it once).
void register_customer_figures(fw::SceneRegistry& registry);

}  // namespace game
