/*
 * Defers layout: changes only mark a container dirty, and drawing it later runs the subclass's
 * sort_children. The shared pending_ counts containers that are both dirty and in the tree, so
 * code that changes either condition must adjust it exactly once.
 */
#include "framework/ui/Container.h"

#include <algorithm>

namespace fw {

std::size_t Container::pending_ = 0;

Container::Container(std::string name) : Control(std::move(name)) {
  add_kind(kNodeKind);
  set_mouse_filter(MouseFilter::Ignore);
  // Children may have come and gone while it was out of the tree: laid out again on entry.
  tree_entered.connect(
      [this] {
        in_tree_ = true;
        // Counts a mark made outside the tree; queue_sort then adds to the count only if the
        // container was clean.
        if (dirty_) ++pending_;
        queue_sort();
      },
      this);
  tree_exiting.connect(
      [this] {
        if (in_tree_ && dirty_) --pending_;
        in_tree_ = false;
      },
      this);
}

Container::~Container() {
  // tree_exiting clears in_tree_, so a container that has already left isn't subtracted twice.
  if (in_tree_ && dirty_) --pending_;
}

void Container::set_dirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  if (in_tree_) dirty ? ++pending_ : --pending_;
}

void Container::queue_sort() { set_dirty(true); }

void Container::child_layout_changed() {
  queue_sort();
  update_minimum_size();
}

std::vector<Control*> Container::layout_children() const {
  std::vector<Control*> out;
  for (const auto& c : children())
    if (auto* ctl = kind_cast<Control>(c.get()); ctl && ctl->visible() && !ctl->is_queued_for_deletion())
      out.push_back(ctl);
  return out;
}

void Container::ensure_sorted() {
  // A reorder (move_child) raises no event; notice it by comparing the child list.
  bool same = last_children_.size() == child_count();
  // The remembered pointers are only compared, never followed, since an entry may outlive its
  // child.
  for (std::size_t i = 0; same && i < child_count(); ++i) same = last_children_[i] == child(i);
  if (!dirty_ && same) return;
  set_dirty(false);  // a change made while sorting marks it again for the next pass
  last_children_.clear();
  for (const auto& c : children()) last_children_.push_back(c.get());
  if (!same) update_minimum_size();
  sort_children();
  sort_children_done.emit();
}

void Container::fit_child_in_rect(Control* child, const Rect2& rect) {
  const Vec2 min = child->combined_minimum_size();
  Vec2 pos = rect.position;
  Vec2 size = rect.size;
  const int hf = child->h_size_flags();
  const int vf = child->v_size_flags();
  // Without Fill the child gets its minimum, cut to the rect: a width of 40 in 100 is offset by 30
  // with ShrinkCenter, 60 with ShrinkEnd and 0 with neither. Fill wins over both shrink flags.
  if (!(hf & size_flags::Fill)) {
    size.x = std::min(min.x, rect.size.x);
    if (hf & size_flags::ShrinkCenter)
      pos.x += std::floor((rect.size.x - size.x) * 0.5);
    else if (hf & size_flags::ShrinkEnd)
      pos.x += rect.size.x - size.x;
  }
  if (!(vf & size_flags::Fill)) {
    size.y = std::min(min.y, rect.size.y);
    if (vf & size_flags::ShrinkCenter)
      pos.y += std::floor((rect.size.y - size.y) * 0.5);
    else if (vf & size_flags::ShrinkEnd)
      pos.y += rect.size.y - size.y;
  }
  child->set_position(pos);
  child->set_size(size);
}

// Paints nothing itself; drawing is the moment when a pending layout is carried out.
void Container::draw(Canvas&) { ensure_sorted(); }

}  // namespace fw
