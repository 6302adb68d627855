#include "framework/render/TreeRenderer.h"

#include <vector>

#include "framework/render/Canvas.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/DrawOrder.h"

namespace fw {

int TreeRenderer::render(Node* root, Canvas& canvas, bool clear_too, int first_layer, int end_layer) {
  if (!root) return 0;
  // What each item hands down to the items under it: the transform to its layer's coordinates
  // and the modulation inherited so far, as `CanvasItem::global_transform` and
  // `global_modulate` define them. Every entry's parent comes before it in the order, so one
  // pass works them all out from their parents' (nodes that are no items pass them through).
  struct Down {
    Transform2D transform;
    Color modulate;
  };
  static thread_local std::vector<Down> down;
  // A copy of the order: an item's draw may change the tree.
  static thread_local std::vector<DrawEntry> order;
  order = draw_order(root);
  down.resize(order.size());
  int drawn = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const DrawEntry& e = order[i];
    Down d;
    if (e.parent >= 0)
      d = down[static_cast<std::size_t>(e.parent)];
    else if (e.layer_node)
      d.transform = e.layer_node->transform();
    d.transform = d.transform * e.item->local_transform();
    d.modulate = d.modulate * e.item->modulate();
    down[i] = d;
    if (e.layer < first_layer || e.layer >= end_layer) continue;
    Color tint = d.modulate * e.item->self_modulate();
    if (tint.a <= 0 && !clear_too) continue;
    if (tint.a <= 0) tint.a = 1;
    canvas.set_transform(d.transform);
    canvas.set_modulate(tint);
    e.item->draw(canvas);
    ++drawn;
  }
  canvas.set_transform({});
  canvas.set_modulate({});
  return drawn;
}

}  // namespace fw
