// Container: a control that places its child controls. Changes to the children (added,
// removed, reordered, shown, hidden, a new minimum size) or to the container's size mark it
// for layout; the layout runs at the next hit test or frame of the Gui, or before it draws.
// The containers in a tree that wait for a layout are counted, so a frame where none does
// costs no walk at all. Containers let the pointer through (mouse filter Ignore) unless told
// otherwise.
#pragma once

#include <vector>

#include "framework/ui/Control.h"

namespace fw {

class Container : public Control {
 public:
  static constexpr std::uint32_t kNodeKind =
      node_kind::Container | node_kind::Control | node_kind::CanvasItem;
  explicit Container(std::string name = {});
  ~Container() override;

  void queue_sort();
  // Containers inside a scene tree that wait for a layout.
  static std::size_t pending_layouts() { return pending_; }
  bool needs_sort() const { return dirty_; }
  // Lays out the children now if anything changed since the last layout.
  void ensure_sorted();
  // Places `child` in `rect` following its size flags (fill, or its minimum size shrunk to the
  // start, centre or end).
  static void fit_child_in_rect(Control* child, const Rect2& rect);

  void draw(Canvas& canvas) override;

  // After each layout.
  Signal<> sort_children_done;

 protected:
  virtual void sort_children() = 0;
  // The visible child controls, in tree order.
  std::vector<Control*> layout_children() const;
  void child_layout_changed() override;
  void size_changed() override { queue_sort(); }
  void children_reordered() override { queue_sort(); }

 private:
  void set_dirty(bool dirty);

  static std::size_t pending_;
  bool dirty_ = true;
  bool in_tree_ = false;
  std::vector<const Node*> last_children_;
};

}  // namespace fw
