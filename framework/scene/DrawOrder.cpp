#include "framework/scene/DrawOrder.h"

#include <algorithm>

#include "framework/scene/CanvasItem.h"

namespace fw {

namespace {

struct Group {
  int layer = 0;
  const CanvasLayer* layer_node = nullptr;
  std::vector<DrawEntry> items;  // parents indexed within the group
};

int z_of(const Node* n) {
  const CanvasItem* item = kind_cast<CanvasItem>(n);
  return item ? item->z_index() : 0;
}

class Collector {
 public:
  std::vector<Group> groups;

  void start(Node* root) {
    groups.push_back({0, nullptr, {}});
    if (!root || root->is_queued_for_deletion()) return;
    if (auto* layer = kind_cast<CanvasLayer>(root)) {
      enter_layer(layer);
      return;
    }
    visit(root, 0, true, -1);
  }

 private:
  // `shown` is false below an invisible item: its items are skipped, but nested layers
  // (which keep their own visibility) are still collected. `parent` is the entry of the
  // nearest item above, within the group.
  void visit(Node* node, std::size_t group, bool shown, int parent) {
    if (auto* item = kind_cast<CanvasItem>(node)) {
      shown = shown && item->visible();
      if (shown) {
        Group& g = groups[group];
        g.items.push_back({item, g.layer, parent, g.layer_node});
        parent = static_cast<int>(g.items.size()) - 1;
      }
    }
    children_sorted(node, group, shown, parent);
  }

  void children_sorted(Node* node, std::size_t group, bool shown, int parent) {
    const auto& kids = node->children();
    bool any_z = false;
    for (const auto& k : kids)
      if (z_of(k.get()) != 0) {
        any_z = true;
        break;
      }
    if (!any_z) {
      for (const auto& k : kids) child(k.get(), group, shown, parent);
      return;
    }
    std::vector<Node*> order;
    order.reserve(kids.size());
    for (const auto& k : kids) order.push_back(k.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* a, const Node* b) { return z_of(a) < z_of(b); });
    for (Node* k : order) child(k, group, shown, parent);
  }

  void child(Node* n, std::size_t group, bool shown, int parent) {
    if (n->is_queued_for_deletion()) return;
    if (auto* layer = kind_cast<CanvasLayer>(n)) {
      enter_layer(layer);
      return;
    }
    visit(n, group, shown, parent);
  }

  void enter_layer(CanvasLayer* layer) {
    groups.push_back({layer->layer(), layer, {}});
    const std::size_t g = groups.size() - 1;
    children_sorted(layer, g, layer->visible(), -1);
  }
};

struct Cached {
  const Node* root = nullptr;
  std::uint64_t version = 0;
  std::vector<DrawEntry> order;
};

}  // namespace

const std::vector<DrawEntry>& draw_order(Node* root) {
  static thread_local Cached cache;
  if (cache.root == root && cache.version == Node::drawing_version()) return cache.order;
  Collector c;
  c.start(root);
  // Groups were made in tree order; a stable sort by layer keeps tree order among equals,
  // and the screens' group (made first) stays first among layer 0.
  std::stable_sort(c.groups.begin(), c.groups.end(),
                   [](const Group& a, const Group& b) { return a.layer < b.layer; });
  cache.order.clear();
  for (const Group& g : c.groups) {
    const int base = static_cast<int>(cache.order.size());
    for (DrawEntry e : g.items) {
      if (e.parent >= 0) e.parent += base;
      cache.order.push_back(e);
    }
  }
  cache.root = root;
  cache.version = Node::drawing_version();
  return cache.order;
}

void visit_draw_order(Node* root, const std::function<void(CanvasItem*, int)>& fn) {
  // A copy: `fn` may change the tree.
  const std::vector<DrawEntry> order = draw_order(root);
  for (const DrawEntry& e : order) fn(e.item, e.layer);
}

}  // namespace fw
