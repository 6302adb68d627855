// Container: a control that places its child controls. Changes to the children (added,
// removed, reordered, shown, hidden, a new minimum size) or to the container's size mark it
// for layout; the layout runs at the next hit test or frame of the Gui, or before it draws.
// Containers let the pointer through (mouse filter Ignore) unless told otherwise.
#pragma once

#include <vector>

#include "framework/ui/Control.h"

namespace fw {

class Container : public Control {
 public:
  explicit Container(std::string name = {});

  void queue_sort();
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

 private:
  bool dirty_ = true;
  std::vector<const Node*> last_children_;
};

}  // namespace fw
