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

Transform2D CanvasItem::global_transform() const {
  // Every change of a local transform touches the geometry version, and every move in the
  // tree the drawing version: while both stand, the transform worked out last holds.
  const std::uint64_t geometry = geometry_version(), drawing = drawing_version();
  if (global_geometry_ == geometry && global_drawing_ == drawing) return global_;
  Transform2D t = local_transform();
  for (const Node* n = parent(); n; n = n->parent()) {
    if (auto* layer = kind_cast<CanvasLayer>(n)) {
      t = layer->transform() * t;
      break;
    }
    if (auto* item = kind_cast<CanvasItem>(n)) {
      t = item->global_transform() * t;
      break;
    }
  }
  global_ = t;
  global_geometry_ = geometry;
  global_drawing_ = drawing;
  return t;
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
