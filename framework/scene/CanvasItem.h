// Drawable elements: CanvasItem (visibility, colour modulation, a draw hook), Node2D
// (position, rotation, scale) and CanvasLayer (a display layer above or below the screens,
// e.g. for the fade overlay and toasts). Transforms and modulation are inherited down the
// tree until the nearest CanvasLayer.
#pragma once

#include "framework/core/Math.h"
#include "framework/scene/Node.h"

namespace fw {

class Canvas;  // drawing surface, provided by the renderer

class CanvasItem : public Node {
 public:
  static constexpr std::uint32_t kNodeKind = node_kind::CanvasItem;
  explicit CanvasItem(std::string name = {}) : Node(std::move(name)) { add_kind(kNodeKind); }

  bool visible() const { return visible_; }
  void set_visible(bool visible);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  // Visible itself and every CanvasItem above it up to its layer.
  bool is_visible_in_tree() const;

  // Tints this item and its children.
  const Color& modulate() const { return modulate_; }
  void set_modulate(const Color& c) { modulate_ = c; }
  // Tints this item only.
  const Color& self_modulate() const { return self_modulate_; }
  void set_self_modulate(const Color& c) { self_modulate_ = c; }
  // Inherited modulation (without self_modulate).
  Color global_modulate() const;

  // Draw order among siblings: higher draws later (on top). Default 0: tree order.
  int z_index() const { return z_index_; }
  void set_z_index(int z) {
    if (z == z_index_) return;
    z_index_ = z;
    touch_drawing();
  }

  // The item's own transform relative to its parent.
  virtual Transform2D local_transform() const { return {}; }
  // Transform to its layer's coordinates (the canvas, for items outside any layer). Kept while
  // the item's own transform and the one of the item or layer above it stand, whatever moves
  // elsewhere: the hover test, the layout and the drawing ask it of every item, several times
  // a frame, while a breathing figure moves every frame.
  Transform2D global_transform() const;

  // Draws the item itself (children are drawn by the renderer after it).
  virtual void draw(Canvas& canvas) {}

  Signal<> visibility_changed;

  // A number that grows with every call, for telling which of two changes came later.
  static std::uint64_t next_stamp();

 protected:
  // Every change of what `local_transform` gives calls this.
  void local_transform_changed() { local_stamp_ = next_stamp(); }

 private:
  bool visible_ = true;
  int z_index_ = 0;
  Color modulate_;
  Color self_modulate_;
  // The last global transform; the geometry and drawing versions it was last found good under
  // (nothing moved since: good at once); when it was worked out, from which item or layer above
  // and that one's stamp then, and this item's local stamp then.
  mutable Transform2D global_;
  mutable std::uint64_t global_geometry_ = 0, global_drawing_ = 0;
  mutable std::uint64_t global_stamp_ = 0;
  mutable const Node* global_from_ = nullptr;
  mutable std::uint64_t global_from_stamp_ = 0, global_local_ = 0;
  std::uint64_t local_stamp_ = next_stamp();
};

class Node2D : public CanvasItem {
 public:
  using CanvasItem::CanvasItem;

  Vec2 position() const { return position_; }
  void set_position(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    local_transform_changed();
    touch_geometry_of(*this);
  }
  double rotation() const { return rotation_; }
  void set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    local_transform_changed();
    touch_geometry_of(*this);
  }
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    local_transform_changed();
    touch_geometry_of(*this);
  }

  Vec2 global_position() const { return global_transform().origin(); }
  void set_global_position(Vec2 p);

  Transform2D local_transform() const override { return Transform2D::make(position_, rotation_, scale_); }

 private:
  Vec2 position_;
  double rotation_ = 0.0;
  Vec2 scale_{1.0, 1.0};
};

class CanvasLayer : public Node {
 public:
  static constexpr std::uint32_t kNodeKind = node_kind::CanvasLayer;
  explicit CanvasLayer(std::string name = "CanvasLayer", int layer = 1)
      : Node(std::move(name)), layer_(layer) {
    add_kind(kNodeKind);
  }

  // Layers draw in ascending order; the screens themselves are layer 0.
  int layer() const { return layer_; }
  void set_layer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    touch_drawing();
  }
  bool visible() const { return visible_; }
  void set_visible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    touch_drawing();
  }
  Vec2 offset() const { return offset_; }
  void set_offset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    stamp_ = CanvasItem::next_stamp();
    touch_geometry();
  }
  Transform2D transform() const { return Transform2D::translation(offset_); }
  // While held, what the lower layers and the screens show is on its way out (a veil closes
  // over it): a window may draw it once, as it is when the hold begins, and show that picture
  // under this layer and the ones above it, which go on drawing live. Holding anew (after a
  // release), or changing how, asks for a new picture. A `live` hold (a veil lifting off a
  // screen that has just come) keeps the picture up to date: the window draws into it only
  // what changed below since the last frame, so a frame under a changing veil does not draw
  // the whole screen again.
  void hold_below(bool hold, bool live = false) {
    live = hold && live;
    if (hold == holding_ && live == live_) return;
    holding_ = hold;
    live_ = live;
    if (hold) ++hold_serial_;
    touch_drawing();
  }
  bool holds_below() const { return holding_; }
  bool holds_live() const { return live_; }
  std::uint64_t hold_serial() const { return hold_serial_; }
  // Changes (grows) with every change of `transform`.
  std::uint64_t stamp() const { return stamp_; }

 private:
  int layer_;
  bool visible_ = true;
  bool holding_ = false;
  bool live_ = false;
  std::uint64_t hold_serial_ = 0;
  Vec2 offset_;
  std::uint64_t stamp_ = CanvasItem::next_stamp();
};

}  // namespace fw
