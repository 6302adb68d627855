/*
 * Lays children out in two steps that must agree on spacing. get_minimum_size adds up the minimums
 * and gaps along the line and takes the largest minimum across it; sort_children then hands out
 * the actual length and puts each child in its cell with fit_child_in_rect. Both swap x and y for
 * a vertical box, and the setters queue a new sort.
 */
#include "framework/ui/BoxContainer.h"

#include <algorithm>

#include "framework/ui/Theme.h"

namespace fw {

BoxContainer::BoxContainer(std::string name, bool vertical)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_alignment(Alignment a) {
  if (a == alignment_) return;
  alignment_ = a;
  queue_sort();
}

void BoxContainer::set_separation(std::optional<double> s) {
  separation_ = s;
  queue_sort();
  // Unlike the alignment, the gap counts in get_minimum_size, so the minimum is updated too.
  update_minimum_size();
}

double BoxContainer::separation() const {
  return std::max(0.0, separation_ ? *separation_ : theme().containers.box_separation);
}

Vec2 BoxContainer::get_minimum_size() const {
  const auto kids = layout_children();
  double along = 0, across = 0;
  for (const Control* c : kids) {
    const Vec2 m = c->combined_minimum_size();
    along += vertical_ ? m.y : m.x;
    across = std::max(across, vertical_ ? m.x : m.y);
  }
  if (kids.size() > 1) along += separation() * static_cast<double>(kids.size() - 1);
  return vertical_ ? Vec2(across, along) : Vec2(along, across);
}

void BoxContainer::sort_children() {
  const auto kids = layout_children();
  if (kids.empty()) return;
  const double sep = separation();
  const double length = vertical_ ? size().y : size().x;
  const double across = vertical_ ? size().x : size().y;

  struct Item {
    Control* c;
    double min;
    double size;
    bool expand;
    bool done;
  };
  std::vector<Item> items;
  items.reserve(kids.size());
  double total_min = sep * static_cast<double>(kids.size() - 1);
  double ratio_sum = 0;
  for (Control* c : kids) {
    const Vec2 m = c->combined_minimum_size();
    const double mn = vertical_ ? m.y : m.x;
    const bool ex = ((vertical_ ? c->v_size_flags() : c->h_size_flags()) & size_flags::Expand) != 0;
    items.push_back({c, mn, mn, ex, !ex});
    total_min += mn;
    if (ex) ratio_sum += c->stretch_ratio();
  }
  // When the minimums don't fit, spare is 0 and the cells run past the end instead of shrinking.
  double spare = std::max(0.0, length - total_min);

  // Share the spare room by ratio; a child whose share is below its minimum keeps its
  // minimum and drops out of the sharing, and the rest share again.
  if (ratio_sum > 0) {
    // Room is the expanding children's minimums plus the spare. Length 100, no gaps, minimums 70
    // and 10, equal ratios: a share of 50 is below 70, so the first keeps 70 and the next round
    // gives the other 30.
    double room = spare;
    for (const Item& it : items)
      if (it.expand) room += it.min;
    bool again = true;
    while (again) {
      again = false;
      double sum = 0;
      for (const Item& it : items)
        if (!it.done) sum += it.c->stretch_ratio();
      if (sum <= 0) break;
      for (Item& it : items) {
        if (it.done) continue;
        const double share = room * it.c->stretch_ratio() / sum;
        if (share < it.min) {
          it.size = it.min;
          it.done = true;
          room -= it.min;
          again = true;
          // The room has changed, so start over with a new sum; each restart settles one child,
          // which ends the loop.
          break;
        }
        it.size = share;
      }
    }
    spare = 0;
  }

  double pos = 0;
  // Expanding children whose ratios add up to 0 share nothing, so the alignment still applies.
  if (ratio_sum <= 0) {
    if (alignment_ == Alignment::Center)
      pos = std::floor(spare * 0.5);
    else if (alignment_ == Alignment::End)
      pos = spare;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    const double s = std::floor(items[i].size + 0.5);
    const Rect2 cell = vertical_ ? Rect2(0, pos, across, s) : Rect2(pos, 0, s, across);
    fit_child_in_rect(items[i].c, cell);
    pos += s + sep;
  }
}

}  // namespace fw
