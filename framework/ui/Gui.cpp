/*
 * Routes input from the scene tree to controls and keeps what outlasts a single event: the
 * hovered, focused and pressed controls, a running drag and the tooltip. `gui_input` acts on each
 * event as it arrives, and `gui_frame` refreshes layout, hover, drop target and tooltip between
 * events. Controls are held as plain pointers, so they must report leaving the tree or being
 * hidden, and several calls into control code are guarded by life tokens because a handler may
 * delete its control. The drag preview and the tooltip live in an overlay layer that hit testing
 * and keyboard navigation skip.
 */
#include "framework/ui/Gui.h"

#include <algorithm>
#include <cmath>

#include "framework/scene/CanvasItem.h"
#include "framework/scene/DrawOrder.h"
#include "framework/ui/Container.h"
#include "framework/ui/Control.h"
#include "framework/ui/Theme.h"
#include "framework/ui/Tooltip.h"

namespace fw {

namespace {
// Touches act as the left mouse button for the controls.
InputEvent as_mouse(const InputEvent& e) {
  // Position and pressed state carry over unchanged, so a touch follows the same press, drag and
  // release path as the mouse.
  InputEvent m = e;
  if (e.type == InputEvent::Type::Touch) {
    m.type = InputEvent::Type::MouseButton;
    m.button = MouseButton::Left;
  } else if (e.type == InputEvent::Type::TouchDrag) {
    m.type = InputEvent::Type::MouseMotion;
  }
  return m;
}

Control* parent_control(const Control* c) { return kind_cast<Control>(c->parent()); }
}  // namespace

Gui::Gui(SceneTree& tree) : tree_(tree), root_life_(tree.root()->life_token()) {
  tree_.set_gui_handler(this);
}

Gui::~Gui() {
  // The token of the root stands in for the tree: once it has expired, `tree_` must not be
  // touched.
  if (root_life_.expired()) return;  // the tree went first
  // Another handler may have been registered since; that one is left in place.
  if (tree_.gui_handler() == this) tree_.set_gui_handler(nullptr);
  if (overlay_ && !overlay_life_.expired() && overlay_->parent()) overlay_->parent()->remove_child(overlay_);
}

// --- layout ---

namespace {
void lay_out(Node* node) {
  // Parents first: a parent's layout sets the sizes its child containers lay out in.
  if (auto* c = kind_cast<Container>(node)) c->ensure_sorted();
  for (std::size_t i = 0; i < node->child_count(); ++i) lay_out(node->child(i));
}
}  // namespace

void Gui::update_layout(Node* root) {
  // A root outside the tree is walked every time, because the pending count covers only containers
  // inside one.
  if (!root) return;
  // In a tree, only when some container there waits for its layout.
  if (root->is_inside_tree() && Container::pending_layouts() == 0) return;
  lay_out(root);
}

// --- hit testing ---

bool Gui::in_overlay(const Node* n) const {
  return overlay_ && !overlay_life_.expired() && overlay_->is_ancestor_of(n);
}

bool Gui::usable(const Control* c) const {
  return c && c->is_inside_tree() && !c->is_queued_for_deletion() && c->is_visible_in_tree() &&
         c->can_process();
}

Control* Gui::control_at(Vec2 p) {
  update_layout(tree_.root());
  const std::vector<DrawEntry>& order = draw_order(tree_.root());
  // Backwards through the draw order, so the control drawn last, on top, is found first. `usable`
  // is not asked here: a paused control still hides what lies beneath it, and callers decide
  // whether it may react.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* c = kind_cast<Control>(it->item);
    if (!c || c->mouse_filter() == MouseFilter::Ignore || in_overlay(c)) continue;
    if (c->contains_global_point(p)) return c;
  }
  return nullptr;
}

// --- delivery ---

void Gui::deliver(Control* target, const InputEvent& e) {
  // Climbs from the target towards the root until a control accepts the event or a Stop filter
  // ends it. Ignore controls are passed over, and an unusable control hears nothing, yet its Stop
  // filter still blocks the way up.
  for (Control* t = target; t; t = parent_control(t)) {
    if (t->mouse_filter() == MouseFilter::Ignore) continue;
    if (usable(t)) {
      // A fresh copy for each control, converted from the original canvas position rather than
      // from the previous control's local one.
      InputEvent local = e;
      if (e.is_pointer()) local.position = t->to_local(e.position);
      accepted_ = false;
      // Either call below may delete the control; after that `t` must not be read, not even for
      // its parent.
      const auto life = t->life_token();
      t->gui_event.emit(local);
      if (life.expired()) return;
      // A `gui_event` listener that accepts the event keeps it from the control's own handling.
      if (!accepted_) t->gui_input(local);
      if (life.expired() || accepted_) return;
    }
    if (t->mouse_filter() == MouseFilter::Stop) return;
  }
}

void Gui::gui_input(SceneTree&, const InputEvent& event) {
  // Clears hidden or dying controls first, so the event is not handed to one of them.
  drop_invalid();
  switch (event.type) {
    case InputEvent::Type::MouseMotion:
    case InputEvent::Type::TouchDrag: pointer_motion(as_mouse(event)); break;
    case InputEvent::Type::MouseButton:
    case InputEvent::Type::Touch: pointer_button(as_mouse(event)); break;
    case InputEvent::Type::Key:
    case InputEvent::Type::Text: key_or_text(event); break;
  }
}

void Gui::pointer_motion(const InputEvent& e) {
  pointer_ = e.position;
  pointer_known_ = true;
  // Only a left press can become a drag, and `drag_tried` keeps a press that offered no data from
  // being asked again on each further motion.
  if (!dragging_ && mouse_focus_ && press_.button == MouseButton::Left && !press_.drag_tried &&
      (e.position - press_.at).length() >= drag_threshold_)
    try_start_drag();
  // While a drag lasts, motion moves the preview and the drop target and is not delivered to
  // controls.
  if (dragging_) {
    place_preview();
    update_drop_target();
    update_hover();
    return;
  }
  update_hover();
  // A held press captures motion: the pressed control keeps receiving it after the pointer has
  // left its rectangle.
  if (Control* t = mouse_focus_ ? mouse_focus_ : hovered_) deliver(t, e);
}

void Gui::pointer_button(const InputEvent& e) {
  pointer_ = e.position;
  pointer_known_ = true;
  hide_tooltip();
  if (e.pressed) {
    if (dragging_) return;  // another button during a drag changes nothing
    if (mouse_focus_) {     // a second button while one is held goes to the same control
      deliver(mouse_focus_, e);
      return;
    }
    Control* target = control_at(e.position);
    // Focus moves before the press is delivered, so the control is already focused when it handles
    // the click. A control that has focus already is left alone, which keeps a focus look gained
    // from the keyboard.
    if (target && target->focus_mode() != FocusMode::None && usable(target)) {
      if (focus_ != target) set_focus(target, false);
    } else if (focus_ && e.button == MouseButton::Left) {
      set_focus(nullptr, false);  // a click elsewhere ends typing into a field
    }
    if (!target || !usable(target)) return;  // a paused control blocks but hears nothing
    // Recorded before the hover update and the delivery, since both depend on which control holds
    // the press.
    mouse_focus_ = target;
    press_ = {e.position, e.button, false};
    update_hover();
    deliver(target, e);
    return;
  }
  if (dragging_) {
    if (e.button == MouseButton::Left) {
      finish_drag(true);
      update_hover();
    }
    return;
  }
  if (!mouse_focus_) return;
  Control* t = mouse_focus_;
  // Only the button that began the press ends it; releasing another one is delivered but leaves
  // the capture in place. Cleared before delivery, so a release handler no longer finds the press
  // held.
  if (e.button == press_.button) mouse_focus_ = nullptr;
  if (usable(t)) {
    deliver(t, e);
  } else if (e.button == press_.button) {
    t->pointer_cancelled();  // released while paused: the press ends without a click
  }
  update_hover();
}

void Gui::key_or_text(const InputEvent& e) {
  // Keys go to the focused control only while it is inside the dialog that holds the keyboard.
  Control* scope = modal_scope();
  Control* f = focus_ && usable(focus_) && in_scope(focus_, scope) ? focus_ : nullptr;
  if (f) {
    // A click gives focus without the focus look; the first key pressed afterwards turns the look
    // on.
    if (e.type == InputEvent::Type::Key && e.pressed) focus_visible_ = true;
    accepted_ = false;
    const auto life = f->life_token();
    f->gui_event.emit(e);
    if (life.expired()) return;
    if (!accepted_) f->gui_input(e);
    // Unlike pointer events, keys do not climb to parent controls: what the focused control leaves
    // goes straight to navigation.
    if (accepted_) return;
  }
  // Text and key releases take no part in navigation.
  if (e.type != InputEvent::Type::Key || !e.pressed) return;
  if (e.key == keys::Tab) {
    focus_next(e.shift);
    return;
  }
  if (e.ctrl || e.alt) return;
  switch (e.key) {
    case keys::Left: focus_towards(-1, 0); break;
    case keys::Right: focus_towards(1, 0); break;
    case keys::Up: focus_towards(0, -1); break;
    case keys::Down: focus_towards(0, 1); break;
    case keys::Escape:
      // Ignores key repeat, so holding Escape backs out of one thing per press.
      if (!e.echo) cancel();
      break;
    default: break;
  }
}

// --- hover and focus ---

void Gui::update_hover() {
  // A resting pointer over a still picture hovers what it did: the test is redone only when
  // the pointer moved, a press began or ended, or a control moved, appeared or went away.
  update_layout(tree_.root());
  const HoverInputs now{
      pointer_,      pointer_known_, mouse_focus_, Node::drawing_version(), Node::pointer_geometry_version(),
      tree_.paused()};
  if (last_hover_ == now) return;
  // Stored before the hover changes, so a nested call with the same inputs returns at once.
  last_hover_ = now;
  Control* c = nullptr;
  if (pointer_known_) {
    // While a press is held, no other control can become hovered; the pressed one is hovered only
    // as long as the pointer is over it.
    if (mouse_focus_)
      c = usable(mouse_focus_) && mouse_focus_->contains_global_point(pointer_) ? mouse_focus_ : nullptr;
    else
      c = control_at(pointer_);
    if (c && !usable(c)) c = nullptr;
  }
  set_hover(c);
}

void Gui::set_hover(Control* c) {
  if (c == hovered_) return;
  Control* old = hovered_;
  // Switched before the exit and enter signals, so handlers see the new hovered control. The
  // tooltip delay also starts again from here.
  hovered_ = c;
  hover_since_ = tree_.elapsed();
  hide_tooltip();
  if (old) old->set_hovered(false);
  // The exit handler may have changed things; enter only a control that is still hovered.
  if (c && hovered_ == c) c->set_hovered(true);
}

void Gui::set_focus(Control* c, bool visible) {
  if (c && (c->focus_mode() == FocusMode::None || !c->is_inside_tree())) return;
  // Updated even when `c` already has focus; that is how `grab_focus` turns on the look of a
  // control focused by a click.
  focus_visible_ = c && visible;
  if (c == focus_) return;
  Control* old = focus_;
  focus_ = c;
  if (old) {
    // Removing the old entry before adding a new one keeps a control in the history once, with the
    // most recent last. Beyond 32 entries the oldest is dropped.
    focus_history_.erase(
        std::remove_if(focus_history_.begin(), focus_history_.end(),
                       [old](const auto& h) { return h.first == old || h.second.expired(); }),
        focus_history_.end());
    focus_history_.emplace_back(old, old->life_token());
    if (focus_history_.size() > 32) focus_history_.erase(focus_history_.begin());
    old->focus_changed();
    old->focus_exited.emit();
  }
  // The handlers of the old control may have moved focus elsewhere or removed `c`; then `c` is not
  // told that it gained focus.
  if (c && focus_ == c) {
    c->focus_changed();
    c->focus_entered.emit();
  }
}

bool Gui::in_scope(const Control* c, const Control* scope) const {
  // A null scope means no modal control is shown, so every control is in scope.
  return !scope || scope == c || scope->is_ancestor_of(c);
}

Control* Gui::modal_scope() {
  const std::vector<DrawEntry> order = draw_order(tree_.root());
  // The modal control drawn last is the top-most, so it is the one that holds the keyboard.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* c = dynamic_cast<Control*>(it->item);
    if (c && c->is_modal() && usable(c) && !in_overlay(c)) return c;
  }
  return nullptr;
}

std::vector<Control*> Gui::focus_ring() {
  Control* scope = modal_scope();
  std::vector<Control*> ring;
  std::vector<Node*> stack{scope ? static_cast<Node*>(scope) : tree_.root()};
  // Depth-first in tree order.
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    if (auto* c = kind_cast<Control>(n);
        c && c->focus_mode() == FocusMode::All && usable(c) && !in_overlay(c))
      ring.push_back(c);
    // Pushed last to first, because the stack hands back the latest entry: for children A and B, B
    // goes in first and A comes out first. Children are visited even when `n` itself cannot take
    // focus.
    for (std::size_t i = n->child_count(); i-- > 0;) stack.push_back(n->child(i));
  }
  // Disabled buttons and the like still take focus as controls; skip the ones a player cannot use.
  std::erase_if(ring, [](const Control* c) { return !c->accepts_keyboard_focus(); });
  return ring;
}

void Gui::focus_next(bool backwards) {
  update_layout(tree_.root());
  const std::vector<Control*> ring = focus_ring();
  if (ring.empty()) return;
  auto it = std::find(ring.begin(), ring.end(), focus_);
  std::size_t next;
  // With nothing in the ring focused, Tab starts at the first control and Shift+Tab at the last.
  if (it == ring.end())
    next = backwards ? ring.size() - 1 : 0;
  else {
    const std::size_t i = static_cast<std::size_t>(it - ring.begin());
    // Adding the ring size before subtracting keeps the unsigned index from wrapping: from 0 in a
    // ring of 4, backwards gives (0 + 4 - 1) % 4 = 3.
    next = backwards ? (i + ring.size() - 1) % ring.size() : (i + 1) % ring.size();
  }
  set_focus(ring[next], true);
}

void Gui::focus_towards(int dx, int dy) {
  update_layout(tree_.root());
  const std::vector<Control*> ring = focus_ring();
  if (ring.empty()) return;
  auto it = std::find(ring.begin(), ring.end(), focus_);
  if (it == ring.end()) {
    // Left and Up start from the end of the ring, Right and Down from its beginning.
    set_focus(dx + dy < 0 ? ring.back() : ring.front(), true);
    return;
  }
  // `focus_` was found in the ring, so it is not null here.
  const Rect2 from = focus_->get_global_rect();
  const Vec2 dir(dx, dy);
  Control* best = nullptr;
  double best_score = 0;
  for (Control* c : ring) {
    if (c == focus_) continue;
    const Rect2 r = c->get_global_rect();
    // Distance along the direction from the near edge, and the sideways offset of the centres.
    const double along = dx > 0   ? r.position.x - (from.position.x + from.size.x)
                         : dx < 0 ? from.position.x - (r.position.x + r.size.x)
                         : dy > 0 ? r.position.y - (from.position.y + from.size.y)
                                  : from.position.y - (r.position.y + r.size.y);
    const Vec2 d = r.center() - from.center();
    const double ahead = d.x * dir.x + d.y * dir.y;
    // The candidate's centre must lie more than 1 unit ahead, and its near edge may overlap the
    // current control by at most half the shorter side: 10 units for a control of 100 by 20.
    if (ahead <= 1.0 || along < -std::min(from.size.x, from.size.y) * 0.5) continue;
    const double side = std::abs(dx != 0 ? d.y : d.x);
    // Sideways offset counts double, which favours controls straight ahead: one 30 away in line
    // scores 30, while one 10 away but 15 to the side scores 40 and loses. An overlap counts as
    // distance 0, not as a bonus.
    const double score = std::max(along, 0.0) + side * 2.0;
    if (!best || score < best_score) {
      best = c;
      best_score = score;
    }
  }
  if (best) {
    set_focus(best, true);
    return;
  }
  // Nothing that way: go on round the ring, so every control stays reachable by arrows alone.
  focus_next(dx + dy < 0);
}

bool Gui::cancel() {
  const std::vector<DrawEntry> order = draw_order(tree_.root());
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    auto* c = dynamic_cast<Control*>(it->item);
    if (!c || in_overlay(c) || !usable(c)) continue;
    if (c->cancel_fn) {
      const auto life = c->life_token();
      if (c->cancel_fn()) return true;
      // The callback destroyed its own control, so `is_modal` can no longer be asked; the search
      // ends without a success.
      if (life.expired()) return false;
    }
    if (c->is_modal()) return false;  // nothing beneath an open dialog backs out past it
  }
  return false;
}

void Gui::restore_focus(bool visible) {
  Control* scope = modal_scope();
  // Goes from the most recent entry back. Entries that cannot take focus now are discarded for
  // good, not kept for a later try. Must be called with no control focused, or `set_focus` would
  // add to the history being read.
  while (!focus_history_.empty()) {
    auto [c, life] = focus_history_.back();
    focus_history_.pop_back();
    // The token is tested first, because the stored pointer may outlive its control.
    if (life.expired() || !usable(c) || !in_scope(c, scope) || !c->accepts_keyboard_focus()) continue;
    set_focus(c, visible);
    // set_focus pushed nothing (there was no focus), so the history stays as it was.
    return;
  }
}

// --- drag and drop ---

void Gui::try_start_drag() {
  press_.drag_tried = true;  // asked once per press
  // Lets `set_drag_preview` know that a call from inside `get_drag_data` comes before the drag
  // exists, so the preview is put aside.
  asking_drag_data_ = true;
  Control* source = nullptr;
  Value data;
  for (Control* t = mouse_focus_; t; t = parent_control(t)) {
    if (t->mouse_filter() == MouseFilter::Ignore || !usable(t)) continue;
    const auto life = t->life_token();
    // Uses the point of the press, not the current pointer, so what was pressed is dragged even if
    // the pointer has already left it.
    data = t->get_drag_data(t->to_local(press_.at));
    if (life.expired()) break;
    if (!data.is_null()) {
      source = t;
      break;
    }
    if (t->mouse_filter() == MouseFilter::Stop) break;
  }
  asking_drag_data_ = false;
  if (!source) {
    // No control offered data, so a preview set while asking is thrown away.
    pending_preview_.reset();
    return;
  }
  // The drag is set up before any callback runs, and `set_drag_preview` below takes a preview only
  // while `dragging_` is true.
  dragging_ = true;
  drag_data_ = std::move(data);
  drag_source_ = source;
  // The press becomes the drag: the pressed control hears no release.
  if (Control* held = mouse_focus_) {
    mouse_focus_ = nullptr;
    held->pointer_cancelled();
  }
  if (pending_preview_) {
    auto p = std::move(pending_preview_);
    set_drag_preview(std::move(p), pending_hotspot_);
  }
  const auto life = source->life_token();
  source->drag_started.emit();
  // A `drag_started` handler may delete the source or cancel the drag; then there is no drop
  // target to look for.
  if (!life.expired() && dragging_) update_drop_target();
}

void Gui::set_drag_preview(std::unique_ptr<Control> preview, std::optional<Vec2> hotspot) {
  if (asking_drag_data_) {  // the drag is not decided yet
    pending_preview_ = std::move(preview);
    pending_hotspot_ = hotspot;
    return;
  }
  if (!dragging_) return;
  if (preview_) {
    Control* old = preview_;
    // Cleared before the removal, so that no callback run by it finds the outgoing preview.
    preview_ = nullptr;
    if (old->parent()) old->parent()->remove_child(old);
  }
  if (!preview) return;
  preview->set_mouse_filter(MouseFilter::Ignore);
  const Vec2 s = preview->size();
  const Vec2 m = preview->combined_minimum_size();
  // The preview may not have been laid out yet, so its minimum size counts too: size (0, 0) with
  // minimum (80, 20) puts the hotspot at (40, 10).
  preview_hotspot_ = hotspot ? *hotspot : Vec2(std::max(s.x, m.x), std::max(s.y, m.y)) * 0.5;
  // The overlay takes ownership; `preview_` merely points at the child.
  preview_ = overlay()->add_child(std::move(preview));
  place_preview();
}

void Gui::place_preview() {
  if (preview_) preview_->set_position(pointer_ - preview_hotspot_);
}

void Gui::update_drop_target() {
  // Reset first, so each early return below leaves no target behind.
  drop_target_ = nullptr;
  for (Control* t = control_at(pointer_); t; t = parent_control(t)) {
    if (t->mouse_filter() != MouseFilter::Ignore && usable(t)) {
      const auto life = t->life_token();
      const bool ok = t->can_drop_data(t->to_local(pointer_), drag_data_);
      // `can_drop_data` may delete the control or end the drag; neither `t` nor the drag state may
      // be used after that.
      if (life.expired() || !dragging_) return;
      if (ok) {
        drop_target_ = t;
        return;
      }
    }
    if (t->mouse_filter() == MouseFilter::Stop) return;
  }
}

void Gui::finish_drag(bool drop) {
  if (!dragging_) return;
  // Asked again at the moment of release, since the target found on the last motion or frame may
  // have changed.
  if (drop) update_drop_target();
  Control* target = drop ? drop_target_ : nullptr;
  Control* source = drag_source_;
  // The drag's state moves into locals and is cleared before any handler runs. A drop handler
  // therefore finds no drag in progress, and a nested call to `finish_drag` returns at its first
  // check.
  const Value data = std::move(drag_data_);
  dragging_ = false;
  drag_data_ = Value();
  drag_source_ = nullptr;
  drop_target_ = nullptr;
  if (preview_) {
    Control* old = preview_;
    preview_ = nullptr;
    if (old->parent()) old->parent()->remove_child(old);
  }
  std::weak_ptr<void> source_life;
  // The drop may delete the source, for example when an item is moved, so its token is taken
  // before and checked after.
  if (source) source_life = source->life_token();
  if (target) target->drop_data(target->to_local(pointer_), data);
  if (source && !source_life.expired()) source->drag_ended.emit(target != nullptr);
}

void Gui::cancel_drag() { finish_drag(false); }

void Gui::release_pointer() {
  cancel_drag();
  // The press is forgotten before the control is told, and it gets a cancellation instead of a
  // release, so no click results.
  if (Control* held = mouse_focus_) {
    mouse_focus_ = nullptr;
    held->pointer_cancelled();
  }
  if (focus_) focus_->pointer_cancelled();  // a key held on a focused button
  update_hover();
}

// --- bookkeeping ---

void Gui::control_exiting(Control* c) { forget(c); }

// The hidden control may be an ancestor of the focused, pressed or hovered one, so all three are
// checked again rather than compared with the argument.
void Gui::control_hidden(Control*) { drop_invalid(); }

// Clears pointers without focus, hover or cancel callbacks, as the control is already leaving the
// tree. A drag whose source goes away carries on; `finish_drag` then just has nobody to report the
// end to.
void Gui::forget(Control* c) {
  if (hovered_ == c) hovered_ = nullptr;
  if (focus_ == c) {
    focus_ = nullptr;
    focus_visible_ = false;
  }
  if (mouse_focus_ == c) mouse_focus_ = nullptr;
  if (drag_source_ == c) drag_source_ = nullptr;
  if (drop_target_ == c) drop_target_ = nullptr;
  if (preview_ == c) preview_ = nullptr;
  if (tooltip_ == c) tooltip_ = nullptr;
  if (tooltip_for_ == c) {
    tooltip_for_ = nullptr;
    if (tooltip_) tooltip_->hide();
  }
}

void Gui::drop_invalid() {
  // Looser than `usable`: pausing is not considered, so a paused control keeps its focus and
  // hover.
  auto shown = [](const Control* c) { return c->is_visible_in_tree() && !c->is_queued_for_deletion(); };
  if (mouse_focus_ && !shown(mouse_focus_)) {
    Control* held = mouse_focus_;
    mouse_focus_ = nullptr;
    held->pointer_cancelled();
  }
  if (focus_ && !shown(focus_)) {
    const bool visible = focus_visible_;
    focus_->pointer_cancelled();
    // This puts the hidden control on the focus history; `restore_focus` takes it off again as
    // unusable and tries the ones before it. The focus look is saved above because this call
    // resets it.
    set_focus(nullptr, false);
    restore_focus(visible);
  }
  if (hovered_ && !shown(hovered_)) set_hover(nullptr);
}

// --- per frame ---

void Gui::gui_frame(SceneTree&) {
  // Layout comes first, because the hover and drop tests below read the positions it sets.
  update_layout(tree_.root());
  drop_invalid();
  update_hover();  // what lies under a resting pointer may have moved
  if (dragging_) {
    place_preview();
    update_drop_target();
  }
  Control* ticked = nullptr;
  if (mouse_focus_ && usable(mouse_focus_)) {
    ticked = mouse_focus_;
    mouse_focus_->gui_frame();
  }
  // A control that is both pressed and focused gets one `gui_frame` call per frame, not two.
  if (focus_ && focus_ != ticked && usable(focus_)) focus_->gui_frame();
  update_tooltip();
}

// --- overlay and tooltips ---

CanvasLayer* Gui::overlay() {
  // Made on first use, and again if the former layer has been destroyed. The tooltip was a child
  // of that layer, so its pointer is cleared as well.
  if (!overlay_ || overlay_life_.expired()) {
    auto layer = std::make_unique<CanvasLayer>("GuiOverlay", kOverlayLayer);
    layer->set_pause_mode(PauseMode::Always);
    overlay_ = tree_.root()->add_child(std::move(layer));
    overlay_life_ = overlay_->life_token();
    tooltip_ = nullptr;
  }
  return overlay_;
}

Vec2 Gui::tooltip_place(const Rect2& control, Vec2 pointer, Vec2 offset, Vec2 size, Vec2 canvas) {
  // Beside the pointer, below the control it explains so that it never hides it, and a little
  // way in from the canvas's edges; above the control when there is no room below.
  constexpr double kGap = 8.0;
  constexpr double kMargin = 12.0;
  Vec2 at = pointer + offset;
  // The inner max keeps the clamp's bounds in order when the tooltip is wider than the canvas; it
  // then starts at the left margin.
  at.x = std::clamp(at.x, kMargin, std::max(kMargin, canvas.x - kMargin - size.x));
  // For a control at y = 100 with height 20, the tooltip starts at 128 or lower. On a canvas 600
  // high, a control at y = 560 would put it at 588; a tooltip 30 high does not fit there, so it
  // goes above, at 560 - 8 - 30 = 522.
  at.y = std::max(at.y, control.position.y + control.size.y + kGap);
  if (at.y + size.y > canvas.y - kMargin) {
    const double above = control.position.y - kGap - size.y;
    // A control as tall as the canvas leaves no room either way: then it goes on the canvas.
    at.y =
        above >= kMargin ? above : std::clamp(at.y, kMargin, std::max(kMargin, canvas.y - kMargin - size.y));
  }
  return at;
}

void Gui::hide_tooltip() {
  tooltip_for_ = nullptr;
  if (tooltip_) tooltip_->hide();
}

void Gui::update_tooltip() {
  Control* h = hovered_;
  if (!h || h->tooltip().empty() || mouse_focus_ || dragging_) {
    if (tooltip_for_) hide_tooltip();
    return;
  }
  // Already shown for this control: the text is kept current, but the tooltip stays where it
  // appeared and does not follow the pointer.
  if (tooltip_for_ == h) {
    if (tooltip_) tooltip_->set_text(h->tooltip());
    return;
  }
  const Theme& theme = h->theme();
  // Counted from the last hover change, so moving on to another control starts the wait again.
  if (tree_.elapsed() - hover_since_ < theme.tooltip.delay) return;
  if (!tooltip_) tooltip_ = overlay()->add<Tooltip>();
  // The tooltip sits in the overlay, outside the control's branch, so it would not inherit the
  // control's theme by itself.
  tooltip_->set_theme(std::make_shared<Theme>(theme));
  tooltip_->set_text(h->tooltip());
  // Measured once theme and text are in place; the placement needs this size to keep the tooltip
  // inside the canvas.
  const Vec2 size = tooltip_->combined_minimum_size();
  tooltip_->set_size(size);
  tooltip_->set_position(
      tooltip_place(h->shown_global_rect(), pointer_, theme.tooltip.offset, size, canvas_size_));
  tooltip_->show();
  tooltip_for_ = h;
}

}  // namespace fw
