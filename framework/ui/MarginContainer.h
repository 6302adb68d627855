// MarginContainer: fits each visible child in its rectangle less the margins.
#pragma once

#include "framework/ui/Container.h"

namespace fw {

// Margins are kept non-negative by set_margins(), which also requests a new sort and minimum size.
// Change them through it, since writing the fields directly would leave the children at their old
// places.
class MarginContainer : public Container {
 public:
  explicit MarginContainer(std::string name = {});

  void set_margins(double left, double top, double right, double bottom);
  void set_margins(double all) { set_margins(all, all, all, all); }
  double margin_left() const { return left_; }
  double margin_top() const { return top_; }
  double margin_right() const { return right_; }
  double margin_bottom() const { return bottom_; }

  Vec2 get_minimum_size() const override;

 protected:
  void sort_children() override;

 private:
  // In pixels of the container's own space, measured inwards from each edge.
  double left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace fw
