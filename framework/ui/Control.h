// Control: the base of every user-interface element. A CanvasItem with a rectangle (position,
// size, minimum size), its own scale, rotation and pivot, a mouse filter, hover and keyboard
// focus, drag-and-drop hooks, a tooltip and theme look-up. The Gui routes pointer and key
// events to it through `gui_input`, with positions in the control's local coordinates.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/Value.h"
#include "framework/scene/CanvasItem.h"

namespace fw {

class Gui;
struct Theme;

// Who receives pointer events over a control: Stop takes them; Pass takes them and lets
// what it does not accept go on to its parent control; Ignore is transparent to the pointer.
enum class MouseFilter { Stop, Pass, Ignore };

// Whether a control takes keyboard focus: never, when clicked, or also by Tab navigation.
enum class FocusMode { None, Click, All };

// How a container places a child along one axis (a bit set).
namespace size_flags {
constexpr int Fill = 1;          // take the whole cell
constexpr int Expand = 2;        // share the container's spare room
constexpr int ShrinkCenter = 4;  // keep the minimum size, centred in the cell
constexpr int ShrinkEnd = 8;     // keep the minimum size, at the cell's end
}  // namespace size_flags

class Control : public CanvasItem {
 public:
  static constexpr std::uint32_t kNodeKind = node_kind::Control | node_kind::CanvasItem;
  explicit Control(std::string name = {});
  ~Control() override;

  // --- rectangle and transform ---
  Vec2 position() const { return position_; }
  void set_position(Vec2 p) {
    if (p == position_) return;
    position_ = p;
    local_transform_changed();
    touch_geometry();
  }
  Vec2 size() const { return size_; }
  // The size is the one asked for here, grown to the combined minimum size when that is
  // larger; it follows the minimum both ways, never below the size asked for.
  void set_size(Vec2 s);
  Rect2 get_rect() const { return {position_, size_}; }
  void set_rect(const Rect2& r) {
    set_position(r.position);
    set_size(r.size);
  }
  Vec2 custom_minimum_size() const { return custom_min_; }
  void set_custom_minimum_size(Vec2 s);
  // What the content needs (text, images, children); controls override it.
  virtual Vec2 get_minimum_size() const { return {}; }
  // The larger of the custom minimum and the content's minimum, per axis.
  Vec2 combined_minimum_size() const;

  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 s) {
    if (s == scale_) return;
    scale_ = s;
    local_transform_changed();
    touch_geometry();
  }
  double rotation() const { return rotation_; }
  void set_rotation(double radians) {
    if (radians == rotation_) return;
    rotation_ = radians;
    local_transform_changed();
    touch_geometry();
  }
  // The point (local, from the top-left) that scale and rotation turn around.
  Vec2 pivot_offset() const { return pivot_; }
  void set_pivot_offset(Vec2 p) {
    if (p == pivot_) return;
    pivot_ = p;
    local_transform_changed();
    touch_geometry();
  }
  Transform2D local_transform() const override;

  Vec2 global_position() const { return global_transform().origin(); }
  void set_global_position(Vec2 p);
  // Axis-aligned bounds on the canvas (exact when the control is not rotated).
  Rect2 get_global_rect() const;
  // What the control shows on the canvas, which its tooltip keeps clear of: its rectangle,
  // unless it draws a frame around it.
  virtual Rect2 shown_global_rect() const { return get_global_rect(); }
  // Canvas point to local coordinates and back.
  Vec2 to_local(Vec2 canvas_point) const { return global_transform().inverse().apply(canvas_point); }
  Vec2 to_global(Vec2 local_point) const { return global_transform().apply(local_point); }
  // Whether a local point is on the control; buttons with click masks narrow it.
  virtual bool has_point(Vec2 local) const;
  // False when the control is scaled to nothing.
  bool contains_global_point(Vec2 canvas_point) const;

  // --- container placement ---
  int h_size_flags() const { return h_flags_; }
  int v_size_flags() const { return v_flags_; }
  void set_h_size_flags(int f);
  void set_v_size_flags(int f);
  double stretch_ratio() const { return stretch_ratio_; }
  void set_stretch_ratio(double r);

  // --- pointer and focus ---
  MouseFilter mouse_filter() const { return mouse_filter_; }
  void set_mouse_filter(MouseFilter f) {
    if (f == mouse_filter_) return;
    mouse_filter_ = f;
    touch_geometry();
  }
  FocusMode focus_mode() const { return focus_mode_; }
  void set_focus_mode(FocusMode m);
  bool is_hovered() const { return hovered_; }
  // Takes keyboard focus (shown with the focus look). Needs a focus mode and the Gui.
  void grab_focus();
  bool has_focus() const;
  void release_focus();
  // Focused and showing it: focus that came from the keyboard or from code, not a click.
  bool shows_focus() const;

  // --- keyboard navigation ---
  // A modal control (an open dialog or panel) keeps Tab and the arrow keys among its own
  // controls while it is shown: the top-most shown one holds the keyboard, and keys never
  // reach a focused control beneath it.
  void set_modal(bool modal) { modal_ = modal; }
  // Whether Tab and the arrows may stop here now (a disabled button says no).
  virtual bool accepts_keyboard_focus() const { return true; }
  bool is_modal() const { return modal_; }
  // Escape: the Gui asks the shown controls that have one, top-most first, and stops at the
  // first that returns true (it backed out of something) or at the top-most modal control.
  std::function<bool()> cancel_fn;

  const std::string& tooltip() const { return tooltip_; }
  void set_tooltip(std::string text) { tooltip_ = std::move(text); }
  // The name assistive tools read for the control (a readout's "Mood", say); its tooltip
  // when none is set.
  const std::string& accessible_name() const {
    return accessible_name_.empty() ? tooltip_ : accessible_name_;
  }
  void set_accessible_name(std::string name) { accessible_name_ = std::move(name); }

  // --- theme ---
  // A theme for this control and its descendants; null uses the parent's (then the current).
  void set_theme(std::shared_ptr<const Theme> theme) { theme_ = std::move(theme); }
  const Theme& theme() const;

  // --- events ---
  // Called by the Gui for each pointer or key event meant for this control, with positions
  // in local coordinates. Call `accept_event` to stop a Pass control's event going further.
  virtual void gui_input(const InputEvent& event) {}
  void accept_event();
  // The press this control was following ended without a release (a drag began, the window
  // lost focus, the control was hidden or disabled).
  virtual void pointer_cancelled() {}
  // Once per frame while this control holds the pointer press or the keyboard focus.
  virtual void gui_frame() {}

  // --- drag and drop ---
  // Drag data offered when a press on this control moves past the drag threshold; null (the
  // default) offers none. The default asks `drag_data_fn` when it is set.
  virtual Value get_drag_data(Vec2 local);
  // Whether this control takes `data` dropped at `local`; the default asks `can_drop_fn`.
  virtual bool can_drop_data(Vec2 local, const Value& data);
  // Receives an accepted drop; the default calls `drop_fn`.
  virtual void drop_data(Vec2 local, const Value& data);
  std::function<Value(Vec2)> drag_data_fn;
  std::function<bool(Vec2, const Value&)> can_drop_fn;
  std::function<void(Vec2, const Value&)> drop_fn;
  // Sets the control that follows the pointer while the drag lasts (drawn above everything).
  // `hotspot` is the preview's point kept under the pointer; by default its centre.
  void set_drag_preview(std::unique_ptr<Control> preview, std::optional<Vec2> hotspot = {});

  // The Gui of the tree this control is in, if any.
  Gui* gui() const;

  Signal<> mouse_entered;
  Signal<> mouse_exited;
  Signal<> focus_entered;
  Signal<> focus_exited;
  Signal<> resized;
  Signal<> minimum_size_changed;
  // Every event handed to this control, before its own handling (local coordinates).
  Signal<const InputEvent&> gui_event;
  // On a drag source: the drag began, and it ended (true when the data was dropped).
  Signal<> drag_started;
  Signal<bool> drag_ended;

 protected:
  // Content whose minimum size may have changed: fits the size to it (growing past the size
  // asked for, or shrinking back towards it) and tells the parent container.
  void update_minimum_size();
  // Hooks for subclasses.
  virtual void size_changed() {}
  virtual void hover_changed() {}
  virtual void focus_changed() {}
  // A child control's minimum size, visibility or presence changed.
  virtual void child_layout_changed() {}
  // Whether `event` is the accept action (Enter/Space by default).
  bool is_accept_event(const InputEvent& event) const;
  // Time for animated looks (caret blink): the tree's unscaled clock, 0 outside a tree.
  double now() const;

 private:
  friend class Gui;

  void tell_parent();
  void set_hovered(bool h);

  Vec2 position_;
  Vec2 size_;
  Vec2 asked_size_;  // the last size given to set_size, before the minimum
  Vec2 custom_min_;
  Vec2 scale_{1, 1};
  double rotation_ = 0.0;
  Vec2 pivot_;
  int h_flags_ = size_flags::Fill;
  int v_flags_ = size_flags::Fill;
  double stretch_ratio_ = 1.0;
  MouseFilter mouse_filter_ = MouseFilter::Stop;
  FocusMode focus_mode_ = FocusMode::None;
  bool modal_ = false;
  bool hovered_ = false;
  std::string tooltip_;
  std::string accessible_name_;
  std::shared_ptr<const Theme> theme_;
};

}  // namespace fw
