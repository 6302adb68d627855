/*
 * Lays out children in a grid whose tracks (columns and rows) are sized by `measure` from the
 * children's minimum sizes. `get_minimum_size` adds up those tracks and the gaps between them,
 * while `sort_children` first widens the expanding tracks to fill the real size and then places
 * each child in its cell.
 */
#include "framework/ui/GridContainer.h"

#include <algorithm>

#include "framework/ui/Theme.h"

namespace fw {

GridContainer::GridContainer(std::string name, int columns)
    : Container(std::move(name)), columns_(std::max(1, columns)) {}

void GridContainer::set_columns(int n) {
  n = std::max(1, n);
  if (n == columns_) return;
  columns_ = n;
  // Queued separately from the minimum-size update, because the cells can move while the total
  // minimum stays equal.
  queue_sort();
  update_minimum_size();
}

void GridContainer::set_h_separation(std::optional<double> s) {
  h_sep_ = s;
  queue_sort();
  update_minimum_size();
}

void GridContainer::set_v_separation(std::optional<double> s) {
  v_sep_ = s;
  queue_sort();
  update_minimum_size();
}

double GridContainer::h_separation() const {
  return std::max(0.0, h_sep_ ? *h_sep_ : theme().containers.grid_h_separation);
}

double GridContainer::v_separation() const {
  return std::max(0.0, v_sep_ ? *v_sep_ : theme().containers.grid_v_separation);
}

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& kids) const {
  Tracks t;
  // Capped at the number of children, so unused columns add no gaps: 3 children in 5 columns make
  // 3 columns. Rows round up: 7 children in 3 columns need (7 + 2) / 3 = 3.
  const std::size_t cols = std::min<std::size_t>(static_cast<std::size_t>(columns_), kids.size());
  const std::size_t rows = cols ? (kids.size() + cols - 1) / cols : 0;
  t.col_w.assign(cols, 0);
  t.row_h.assign(rows, 0);
  t.col_expand.assign(cols, false);
  t.row_expand.assign(rows, false);
  for (std::size_t i = 0; i < kids.size(); ++i) {
    const std::size_t c = i % cols, r = i / cols;
    const Vec2 m = kids[i]->combined_minimum_size();
    t.col_w[c] = std::max(t.col_w[c], m.x);
    t.row_h[r] = std::max(t.row_h[r], m.y);
    if (kids[i]->h_size_flags() & size_flags::Expand) t.col_expand[c] = true;
    if (kids[i]->v_size_flags() & size_flags::Expand) t.row_expand[r] = true;
  }
  return t;
}

namespace {
double sum(const std::vector<double>& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

// Spreads the spare room evenly over the expanding tracks.
void spread(std::vector<double>& sizes, const std::vector<bool>& expand, double available) {
  // For example, tracks of 50 and 30 with 100 available leave 20 spare; if only the second
  // expands, they become 50 and 50. With no spare room the tracks keep their minimum and may run
  // past the container.
  const double spare = available - sum(sizes);
  const auto n = std::count(expand.begin(), expand.end(), true);
  if (spare <= 0 || n == 0) return;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (expand[i]) sizes[i] += spare / static_cast<double>(n);
}
}  // namespace

Vec2 GridContainer::get_minimum_size() const {
  const auto kids = layout_children();
  // Also keeps the `size() - 1` below from wrapping, since one child already gives one column and
  // one row.
  if (kids.empty()) return {};
  const Tracks t = measure(kids);
  return {sum(t.col_w) + h_separation() * static_cast<double>(t.col_w.size() - 1),
          sum(t.row_h) + v_separation() * static_cast<double>(t.row_h.size() - 1)};
}

void GridContainer::sort_children() {
  const auto kids = layout_children();
  if (kids.empty()) return;
  Tracks t = measure(kids);
  const double hs = h_separation(), vs = v_separation();
  spread(t.col_w, t.col_expand, size().x - hs * static_cast<double>(t.col_w.size() - 1));
  spread(t.row_h, t.row_expand, size().y - vs * static_cast<double>(t.row_h.size() - 1));
  const std::size_t cols = t.col_w.size();
  double y = 0;
  for (std::size_t r = 0; r < t.row_h.size(); ++r) {
    double x = 0;
    for (std::size_t c = 0; c < cols; ++c) {
      const std::size_t i = r * cols + c;
      // The last row may be short.
      if (i >= kids.size()) break;
      // Only the placed rectangle is rounded; `x` and `y` add up unrounded, so rounding errors do
      // not pile up along a row. A cell at 33.6 with width 10.6 is placed at 33 with width 11.
      fit_child_in_rect(kids[i], Rect2(std::floor(x), std::floor(y), std::floor(t.col_w[c] + 0.5),
                                       std::floor(t.row_h[r] + 0.5)));
      x += t.col_w[c] + hs;
    }
    y += t.row_h[r] + vs;
  }
}

}  // namespace fw
