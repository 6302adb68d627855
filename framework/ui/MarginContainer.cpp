/*
 * Pads children by four margins: the minimum size is the largest child minimum plus the margins,
 * and sorting gives every laid-out child the same inner rectangle, so several children overlap.
 */
#include "framework/ui/MarginContainer.h"

#include <algorithm>

namespace fw {

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {}

void MarginContainer::set_margins(double left, double top, double right, double bottom) {
  left_ = std::max(0.0, left);
  top_ = std::max(0.0, top);
  right_ = std::max(0.0, right);
  bottom_ = std::max(0.0, bottom);
  queue_sort();
  update_minimum_size();
}

Vec2 MarginContainer::get_minimum_size() const {
  Vec2 m;
  for (const Control* c : layout_children()) {
    const Vec2 s = c->combined_minimum_size();
    m = {std::max(m.x, s.x), std::max(m.y, s.y)};
  }
  return m + Vec2(left_ + right_, top_ + bottom_);
}

void MarginContainer::sort_children() {
  // When margins exceed the size, the inner rectangle shrinks to zero instead of going negative.
  const Rect2 inner(left_, top_, std::max(0.0, size().x - left_ - right_),
                    std::max(0.0, size().y - top_ - bottom_));
  for (Control* c : layout_children()) fit_child_in_rect(c, inner);
}

}  // namespace fw
