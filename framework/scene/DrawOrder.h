// The order in which visible CanvasItems are drawn. Items outside any CanvasLayer (the screens)
// are layer 0; CanvasLayers draw in ascending `layer()` (equal layers in tree order). Within a
// layer, parents draw before their children and siblings are sorted stably by `z_index()`.
// Hit testing walks the same order backwards, so what is drawn on top is hit first.
#pragma once

#include <functional>
#include <vector>

namespace fw {

class Node;
class CanvasItem;

struct DrawEntry {
  CanvasItem* item = nullptr;
  int layer = 0;
};

// Visible items under `root` in draw order. An invisible item hides its subtree up to the next
// CanvasLayer (a layer keeps its own visibility, as `is_visible_in_tree` says); an invisible
// CanvasLayer hides its items. Nodes queued for deletion are left out.
std::vector<DrawEntry> draw_order(Node* root);

// Calls `fn` for every entry of `draw_order(root)`, in order.
void visit_draw_order(Node* root, const std::function<void(CanvasItem*, int layer)>& fn);

}  // namespace fw
