/*
 * Holds a control's rectangle, transform, placement flags and theme, and passes changes on to the
 * parent control and to the Gui found through the scene tree. Size requests and minimum-size
 * changes meet in `set_size`: the requested size is remembered, so `update_minimum_size` can fit
 * it again whenever the minimum moves. Focus, event acceptance and the drag preview are state of
 * the Gui; the methods here forward to it and do nothing when the tree has none.
 */
#include "framework/ui/Control.h"

#include <algorithm>

#include "framework/scene/SceneTree.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Theme.h"

namespace fw {

Control::Control(std::string name) : CanvasItem(std::move(name)) {
  add_kind(kNodeKind);
  // Signals rather than the enter/exit hooks, so a script overriding those hooks cannot
  // leave the Gui holding a control that has gone.
  tree_entered.connect([this] { tell_parent(); }, this);
  tree_exiting.connect(
      [this] {
        if (Gui* g = gui()) g->control_exiting(this);
        tell_parent();
      },
      this);
  visibility_changed.connect(
      [this] {
        if (!visible())
          if (Gui* g = gui()) g->control_hidden(this);
        tell_parent();
      },
      this);
}

Control::~Control() = default;

void Control::tell_parent() {
  if (auto* p = kind_cast<Control>(parent())) p->child_layout_changed();
}

// The request is stored before the early return, so one that changes nothing now still counts
// later. With a minimum width of 50, asking for 30 gives 50; when the minimum drops to 10,
// `update_minimum_size` asks again and the width becomes 30.
void Control::set_size(Vec2 s) {
  asked_size_ = s;
  const Vec2 m = combined_minimum_size();
  s = {std::max(s.x, m.x), std::max(s.y, m.y)};
  if (s == size_) return;
  size_ = s;
  touch_geometry();
  size_changed();
  resized.emit();
}

void Control::set_custom_minimum_size(Vec2 s) {
  s = {std::max(0.0, s.x), std::max(0.0, s.y)};
  if (s == custom_min_) return;
  custom_min_ = s;
  update_minimum_size();
}

Vec2 Control::combined_minimum_size() const {
  const Vec2 m = get_minimum_size();
  return {std::max(custom_min_.x, m.x), std::max(custom_min_.y, m.y)};
}

void Control::update_minimum_size() {
  // The size asked for, grown to the new minimum: a smaller minimum gives the room back.
  set_size(asked_size_);
  // Sent even when the size stayed the same: a parent's layout depends on the minimum itself, not
  // just on the resulting size.
  minimum_size_changed.emit();
  tell_parent();
}

Transform2D Control::local_transform() const {
  // With no turn and no scale the two pivot translations cancel out, so the pivot can be left out.
  if (rotation_ == 0.0 && scale_ == Vec2(1, 1)) return Transform2D::translation(position_);
  const Transform2D turn = Transform2D::make({}, rotation_, scale_);
  return Transform2D::translation(position_ + pivot_) * turn * Transform2D::translation(-pivot_);
}

void Control::set_global_position(Vec2 p) {
  // local = T(position) * M, where M turns about the pivot; so the global origin is
  // parent(position + M.origin()).
  const Transform2D parent = global_transform() * local_transform().inverse();
  // Taking the position out leaves M, whose origin moves when the pivot is not zero. With scale 2,
  // no rotation and pivot (10, 0), M's origin is (-10, 0); to land on x = 100 under an identity
  // parent the position must be 110.
  const Vec2 m_origin = (Transform2D::translation(-position_) * local_transform()).origin();
  set_position(parent.inverse().apply(p) - m_origin);
}

Rect2 Control::get_global_rect() const {
  const Transform2D t = global_transform();
  // All four corners are needed, because under rotation or negative scale any of them can be the
  // extreme one.
  const Vec2 corners[4] = {t.apply({0, 0}), t.apply({size_.x, 0}), t.apply({0, size_.y}), t.apply(size_)};
  Vec2 lo = corners[0], hi = corners[0];
  for (const Vec2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo, hi - lo};
}

bool Control::has_point(Vec2 local) const { return Rect2({}, size_).contains(local); }

bool Control::contains_global_point(Vec2 p) const {
  const Transform2D t = global_transform();
  // A zero determinant means the transform has no inverse to map the point back with.
  if (t.a * t.d - t.b * t.c == 0) return false;
  return has_point(t.inverse().apply(p));
}

void Control::set_h_size_flags(int f) {
  if (f == h_flags_) return;
  h_flags_ = f;
  tell_parent();
}

void Control::set_v_size_flags(int f) {
  if (f == v_flags_) return;
  v_flags_ = f;
  tell_parent();
}

void Control::set_stretch_ratio(double r) {
  r = std::max(0.0, r);
  if (r == stretch_ratio_) return;
  stretch_ratio_ = r;
  tell_parent();
}

void Control::set_focus_mode(FocusMode m) {
  focus_mode_ = m;
  if (m == FocusMode::None) release_focus();
}

void Control::grab_focus() {
  if (focus_mode_ == FocusMode::None) return;
  if (Gui* g = gui()) g->set_focus(this, true);
}

bool Control::has_focus() const {
  Gui* g = gui();
  return g && g->focused() == this;
}

void Control::release_focus() {
  // Checks the holder first, so a call on an unfocused control does not take focus from another
  // one.
  if (Gui* g = gui(); g && g->focused() == this) g->set_focus(nullptr, false);
}

bool Control::shows_focus() const {
  Gui* g = gui();
  return g && g->focused() == this && g->focus_visible();
}

const Theme& Control::theme() const {
  // The nearest theme wins, starting with this control; nodes that are not controls are stepped
  // over and do not end the search.
  for (const Node* n = this; n; n = n->parent())
    if (auto* c = kind_cast<Control>(n); c && c->theme_) return *c->theme_;
  return Theme::current();
}

void Control::accept_event() {
  if (Gui* g = gui()) g->accept_event();
}

Value Control::get_drag_data(Vec2 local) { return drag_data_fn ? drag_data_fn(local) : Value(); }

bool Control::can_drop_data(Vec2 local, const Value& data) {
  return can_drop_fn ? can_drop_fn(local, data) : false;
}

void Control::drop_data(Vec2 local, const Value& data) {
  if (drop_fn) drop_fn(local, data);
}

void Control::set_drag_preview(std::unique_ptr<Control> preview, std::optional<Vec2> hotspot) {
  if (Gui* g = gui()) g->set_drag_preview(std::move(preview), hotspot);
}

Gui* Control::gui() const {
  SceneTree* t = tree();
  return t ? dynamic_cast<Gui*>(t->gui_handler()) : nullptr;
}

void Control::set_hovered(bool h) {
  if (hovered_ == h) return;
  // Set before the hook and the signals, so handlers that ask `is_hovered` get the new state.
  hovered_ = h;
  hover_changed();
  if (h)
    mouse_entered.emit();
  else
    mouse_exited.emit();
}

bool Control::is_accept_event(const InputEvent& e) const {
  if (e.type != InputEvent::Type::Key) return false;
  // When the input map defines `ui_accept`, it replaces the default keys: Enter or Space then
  // count only if mapped there.
  if (SceneTree* t = tree(); t && t->input_map().has_action("ui_accept"))
    return t->input_map().event_matches(e, "ui_accept");
  return e.key == keys::Return || e.key == keys::KpEnter || e.key == keys::Space;
}

double Control::now() const {
  SceneTree* t = tree();
  return t ? t->elapsed() : 0.0;
}

}  // namespace fw
