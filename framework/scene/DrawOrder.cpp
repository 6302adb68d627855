#include "framework/scene/DrawOrder.h"

#include <algorithm>

#include "framework/scene/CanvasItem.h"

namespace fw {

namespace {

struct Group {
  int layer = 0;
  std::vector<CanvasItem*> items;
};

int z_of(const Node* n) {
  auto* item = dynamic_cast<const CanvasItem*>(n);
  return item ? item->z_index() : 0;
}

class Collector {
 public:
  std::vector<Group> groups;

  void start(Node* root) {
    groups.push_back({0, {}});
    if (!root || root->is_queued_for_deletion()) return;
    if (auto* layer = dynamic_cast<CanvasLayer*>(root)) {
      enter_layer(layer);
      return;
    }
    visit(root, 0, true);
  }

 private:
  // `shown` is false below an invisible item: its items are skipped, but nested layers
  // (which keep their own visibility) are still collected.
  void visit(Node* node, std::size_t group, bool shown) {
    if (auto* item = dynamic_cast<CanvasItem*>(node)) {
      shown = shown && item->visible();
      if (shown) groups[group].items.push_back(item);
    }
    children_sorted(node, group, shown);
  }

  void children_sorted(Node* node, std::size_t group, bool shown) {
    const auto& kids = node->children();
    bool any_z = false;
    for (const auto& k : kids)
      if (z_of(k.get()) != 0) {
        any_z = true;
        break;
      }
    if (!any_z) {
      for (const auto& k : kids) child(k.get(), group, shown);
      return;
    }
    std::vector<Node*> order;
    order.reserve(kids.size());
    for (const auto& k : kids) order.push_back(k.get());
    std::stable_sort(order.begin(), order.end(),
                     [](const Node* a, const Node* b) { return z_of(a) < z_of(b); });
    for (Node* k : order) child(k, group, shown);
  }

  void child(Node* n, std::size_t group, bool shown) {
    if (n->is_queued_for_deletion()) return;
    if (auto* layer = dynamic_cast<CanvasLayer*>(n)) {
      enter_layer(layer);
      return;
    }
    visit(n, group, shown);
  }

  void enter_layer(CanvasLayer* layer) {
    groups.push_back({layer->layer(), {}});
    const std::size_t g = groups.size() - 1;
    children_sorted(layer, g, layer->visible());
  }
};

}  // namespace

std::vector<DrawEntry> draw_order(Node* root) {
  Collector c;
  c.start(root);
  // Groups were made in tree order; a stable sort by layer keeps tree order among equals,
  // and the screens' group (made first) stays first among layer 0.
  std::stable_sort(c.groups.begin(), c.groups.end(),
                   [](const Group& a, const Group& b) { return a.layer < b.layer; });
  std::vector<DrawEntry> out;
  for (const Group& g : c.groups)
    for (CanvasItem* item : g.items) out.push_back({item, g.layer});
  return out;
}

void visit_draw_order(Node* root, const std::function<void(CanvasItem*, int)>& fn) {
  for (const DrawEntry& e : draw_order(root)) fn(e.item, e.layer);
}

}  // namespace fw
