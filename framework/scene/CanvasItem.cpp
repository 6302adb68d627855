#include "framework/scene/CanvasItem.h"

namespace fw {

void CanvasItem::set_visible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  touch_drawing();
  visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
  for (const Node* n = this; n; n = n->parent()) {
    if (auto* layer = kind_cast<CanvasLayer>(n)) return layer->visible();
    if (auto* item = kind_cast<CanvasItem>(n))
      if (!item->visible()) return false;
  }
  return true;
}

Color CanvasItem::global_modulate() const {
  Color c = modulate_;
  for (const Node* n = parent(); n; n = n->parent()) {
    if (kind_cast<CanvasLayer>(n)) break;
    if (auto* item = kind_cast<CanvasItem>(n)) c = item->modulate() * c;
  }
  return c;
}

std::uint64_t CanvasItem::next_stamp() {
  static std::uint64_t stamp = 0;
  return ++stamp;
}

Transform2D CanvasItem::global_transform() const {
  // Every change of a local transform touches the geometry version, and every move in the
  // tree the drawing version: while both stand, the transform worked out last holds.
  const std::uint64_t geometry = geometry_version(), drawing = drawing_version();
  if (global_stamp_ && global_geometry_ == geometry && global_drawing_ == drawing) return global_;
  // Something moved somewhere: it still holds if it is worked out from the same item or layer
  // above, whose own transform has not changed since, and this item's has not either.
  const Node* from = nullptr;
  Transform2D above;
  std::uint64_t above_stamp = 0;
  for (const Node* n = parent(); n; n = n->parent()) {
    if (auto* layer = kind_cast<CanvasLayer>(n)) {
      from = n;
      above = layer->transform();
      above_stamp = layer->stamp();
      break;
    }
    if (auto* item = kind_cast<CanvasItem>(n)) {
      from = n;
      above = item->global_transform();
      above_stamp = item->global_stamp_;
      break;
    }
  }
  if (!global_stamp_ || from != global_from_ || above_stamp != global_from_stamp_ ||
      local_stamp_ != global_local_) {
    global_ = above * local_transform();
    global_stamp_ = next_stamp();
    global_from_ = from;
    global_from_stamp_ = above_stamp;
    global_local_ = local_stamp_;
  }
  global_geometry_ = geometry;
  global_drawing_ = drawing;
  return global_;
}

void Node2D::set_global_position(Vec2 p) {
  Transform2D parent_t;
  for (const Node* n = parent(); n; n = n->parent()) {
    if (auto* layer = kind_cast<CanvasLayer>(n)) {
      parent_t = layer->transform();
      break;
    }
    if (auto* item = kind_cast<CanvasItem>(n)) {
      parent_t = item->global_transform();
      break;
    }
  }
  set_position(parent_t.inverse().apply(p));
}

}  // namespace fw
