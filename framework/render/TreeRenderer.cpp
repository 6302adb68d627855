#include "framework/render/TreeRenderer.h"

#include <unordered_map>

#include "framework/render/Canvas.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/DrawOrder.h"

namespace fw {

namespace {

// What a node hands down to the items under it: the transform to its layer's coordinates and
// the modulation inherited so far, as `CanvasItem::global_transform` and `global_modulate`
// define them (a layer starts both afresh; a node that is no item passes them through). Each
// node's is worked out once a frame from its parent's, instead of each item walking up to its
// layer — a walk of type checks at every level, which was most of the cost of recording a frame.
class Inheritance {
 public:
  struct Down {
    Transform2D transform;
    Color modulate;
  };

  void clear() { memo_.clear(); }

  Down of(const Node* n) {
    if (!n) return {};
    if (auto it = memo_.find(n); it != memo_.end()) return it->second;
    Down d;
    if (auto* layer = dynamic_cast<const CanvasLayer*>(n)) {
      d.transform = layer->transform();
    } else {
      d = of(n->parent());
      if (auto* item = dynamic_cast<const CanvasItem*>(n)) {
        d.transform = d.transform * item->local_transform();
        d.modulate = d.modulate * item->modulate();
      }
    }
    memo_.emplace(n, d);
    return d;
  }

 private:
  std::unordered_map<const Node*, Down> memo_;
};

}  // namespace

int TreeRenderer::render(Node* root, Canvas& canvas) {
  if (!root) return 0;
  static thread_local Inheritance inherited;
  inherited.clear();
  int drawn = 0;
  visit_draw_order(root, [&](CanvasItem* item, int) {
    const Inheritance::Down d = inherited.of(item);
    const Color tint = d.modulate * item->self_modulate();
    if (tint.a <= 0) return;
    canvas.set_transform(d.transform);
    canvas.set_modulate(tint);
    item->draw(canvas);
    ++drawn;
  });
  inherited.clear();
  canvas.set_transform({});
  canvas.set_modulate({});
  return drawn;
}

}  // namespace fw
