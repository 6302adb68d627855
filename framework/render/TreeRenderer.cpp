#include "framework/render/TreeRenderer.h"

#include "framework/render/Canvas.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/DrawOrder.h"

namespace fw {

int TreeRenderer::render(Node* root, Canvas& canvas) {
  if (!root) return 0;
  int drawn = 0;
  visit_draw_order(root, [&](CanvasItem* item, int) {
    const Color tint = item->global_modulate() * item->self_modulate();
    if (tint.a <= 0) return;
    canvas.set_transform(item->global_transform());
    canvas.set_modulate(tint);
    item->draw(canvas);
    ++drawn;
  });
  canvas.set_transform({});
  canvas.set_modulate({});
  return drawn;
}

}  // namespace fw
