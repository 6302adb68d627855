/*
 * Reports the largest width and height among its laid-out children as its own minimum, and sorting
 * centres each of them separately, so several children overlap.
 */
#include "framework/ui/CenterContainer.h"

#include <algorithm>

namespace fw {

CenterContainer::CenterContainer(std::string name) : Container(std::move(name)) {}

Vec2 CenterContainer::get_minimum_size() const {
  Vec2 m;
  for (const Control* c : layout_children()) {
    const Vec2 s = c->combined_minimum_size();
    m = {std::max(m.x, s.x), std::max(m.y, s.y)};
  }
  return m;
}

void CenterContainer::sort_children() {
  for (Control* c : layout_children()) {
    const Vec2 s = c->combined_minimum_size();
    // Rounded down to whole coordinates: a child 40 wide in 101 lands at 30, not 30.5.
    c->set_position({std::floor((size().x - s.x) * 0.5), std::floor((size().y - s.y) * 0.5)});
    c->set_size(s);
  }
}

}  // namespace fw
