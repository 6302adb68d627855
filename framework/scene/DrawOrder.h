// The order in which visible CanvasItems are drawn. Items outside any CanvasLayer (the screens)
// are layer 0; CanvasLayers draw in ascending `layer()` (equal layers in tree order). Within a
// layer, parents draw before their children and siblings are sorted stably by `z_index()`.
// Hit testing walks the same order backwards, so what is drawn on top is hit first.
//
// The order is worked out again only when something that decides it changed (see
// `Node::drawing_version`): a drawing pass and the hit tests of the same frame share it, and an
// idle screen never walks its tree for it.
#pragma once

#include <functional>
#include <vector>

namespace fw {

class Node;
class CanvasItem;
class CanvasLayer;

struct DrawEntry {
  CanvasItem* item = nullptr;
  int layer = 0;
  // The entry of the nearest CanvasItem above this one within its layer (it always comes
  // earlier in the order), or -1: then the item's transform starts from `layer_node`'s, or
  // from none when it is outside every layer.
  int parent = -1;
  const CanvasLayer* layer_node = nullptr;
};

// Visible items under `root` in draw order. An invisible item hides its subtree up to the next
// CanvasLayer (a layer keeps its own visibility, as `is_visible_in_tree` says); an invisible
// CanvasLayer hides its items. Nodes queued for deletion are left out. The reference stays
// good until the tree next changes in a way that changes the order.
const std::vector<DrawEntry>& draw_order(Node* root);

// Calls `fn` for every entry of `draw_order(root)`, in order.
void visit_draw_order(Node* root, const std::function<void(CanvasItem*, int layer)>& fn);

}  // namespace fw
