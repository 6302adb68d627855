// Gui: routes the tree's pointer and key events to the controls. Pointer events hit the
// top-most control under the pointer (the reverse of the draw order) whose mouse filter is not
// Ignore; a press then belongs to that control until its release. It keeps hover, keyboard
// focus and Tab navigation, runs drag and drop with a preview on a top display layer, shows
// tooltips, and once per frame lays out changed containers and ticks held buttons.
// Touch press and release act as the left mouse button.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "framework/core/Value.h"
#include "framework/scene/SceneTree.h"

namespace fw {

class CanvasLayer;
class Control;
class Tooltip;

class Gui : public GuiInputHandler {
 public:
  // The display layer of the drag preview and tooltips, above every other layer.
  static constexpr int kOverlayLayer = 1 << 24;
  static constexpr double kDefaultDragThreshold = 10.0;

  // Installs itself as the tree's handler; the destructor uninstalls it.
  explicit Gui(SceneTree& tree);
  ~Gui() override;
  Gui(const Gui&) = delete;
  Gui& operator=(const Gui&) = delete;

  void gui_input(SceneTree& tree, const InputEvent& event) override;
  void gui_frame(SceneTree& tree) override;

  // --- state ---
  Control* hovered() const { return hovered_; }
  Control* focused() const { return focus_; }
  // The control holding the current pointer press, if any.
  Control* pressed_control() const { return mouse_focus_; }
  bool focus_visible() const { return focus_visible_; }
  Vec2 pointer_position() const { return pointer_; }
  // Top-most control at a canvas point that takes the pointer (mouse filter not Ignore).
  Control* control_at(Vec2 canvas_point);

  // Focus: `visible` shows the focus look (keyboard or code, not a click).
  void set_focus(Control* control, bool visible);
  // The top-most shown modal control, which holds the keyboard, or null.
  Control* modal_scope();
  // The controls Tab visits now, in order: those inside the modal scope (all when none).
  std::vector<Control*> focus_ring();
  // Moves the focus as Tab / Shift+Tab, or towards the nearest control in a direction (an
  // arrow key: one of dx, dy is -1 or 1), shown with the focus look.
  void focus_next(bool backwards);
  void focus_towards(int dx, int dy);
  // Escape: backs out of the top-most thing that answers it (see Control::cancel_fn). True
  // when one did.
  bool cancel();

  // --- drag and drop ---
  bool is_dragging() const { return dragging_; }
  const Value& drag_data() const { return drag_data_; }
  Control* drag_source() const { return drag_source_; }
  Control* drag_preview() const { return preview_; }
  // The control under the pointer that would take the drop now, if any.
  Control* drop_target() const { return drop_target_; }
  void set_drag_preview(std::unique_ptr<Control> preview, std::optional<Vec2> hotspot = {});
  // Ends a drag without a drop (the source hears drag_ended(false)).
  void cancel_drag();
  void set_drag_threshold(double pixels) { drag_threshold_ = pixels; }

  // The window lost focus: cancels a drag and ends any press without a click, so no button
  // stays held.
  void release_pointer();

  // Canvas size, for keeping tooltips on screen.
  void set_canvas_size(Vec2 size) { canvas_size_ = size; }
  // Where a tooltip of `size` goes for a control shown at `control`, the pointer at `pointer`:
  // clear of the control and inside the canvas.
  static Vec2 tooltip_place(const Rect2& control, Vec2 pointer, Vec2 offset, Vec2 size, Vec2 canvas);

  // Lays out every container whose children or sizes changed. The Gui runs it before hit
  // testing and once per frame; the renderer may run it before drawing.
  static void update_layout(Node* root);

  // --- used by Control ---
  void control_exiting(Control* control);
  void control_hidden(Control* control);
  void accept_event() { accepted_ = true; }

 private:
  struct Press {
    Vec2 at;
    MouseButton button = MouseButton::None;
    bool drag_tried = false;
  };

  void pointer_motion(const InputEvent& e);
  void pointer_button(const InputEvent& e);
  void key_or_text(const InputEvent& e);
  // Delivers to `target`, then up its Pass ancestors until accepted or a Stop control.
  void deliver(Control* target, const InputEvent& e);
  void try_start_drag();
  void finish_drag(bool drop);
  void update_drop_target();
  void update_hover();
  void set_hover(Control* c);
  void forget(Control* c);
  void drop_invalid();
  // After the focused control went away: back to the last focused control still usable in
  // the current scope.
  void restore_focus(bool visible);
  bool in_scope(const Control* c, const Control* scope) const;
  void place_preview();
  void update_tooltip();
  void hide_tooltip();
  CanvasLayer* overlay();
  bool in_overlay(const Node* n) const;
  bool usable(const Control* c) const;

  SceneTree& tree_;
  std::weak_ptr<void> root_life_;

  Control* hovered_ = nullptr;
  Control* focus_ = nullptr;
  // Controls focused before, newest last, to return to when a dialog closes.
  std::vector<std::pair<Control*, std::weak_ptr<void>>> focus_history_;
  Control* mouse_focus_ = nullptr;
  bool focus_visible_ = false;
  bool accepted_ = false;
  Vec2 pointer_;
  bool pointer_known_ = false;
  Press press_;
  // What the last hover test saw; the same again gives the same answer, so it is not redone.
  struct HoverInputs {
    Vec2 pointer;
    bool pointer_known = false;
    const Control* mouse_focus = nullptr;
    std::uint64_t drawing = 0, geometry = 0;
    bool paused = false;
    bool operator==(const HoverInputs&) const = default;
  };
  std::optional<HoverInputs> last_hover_;

  bool dragging_ = false;
  Value drag_data_;
  Control* drag_source_ = nullptr;
  Control* drop_target_ = nullptr;
  Control* preview_ = nullptr;
  Vec2 preview_hotspot_;
  std::unique_ptr<Control> pending_preview_;
  std::optional<Vec2> pending_hotspot_;
  bool asking_drag_data_ = false;
  double drag_threshold_ = kDefaultDragThreshold;

  CanvasLayer* overlay_ = nullptr;
  std::weak_ptr<void> overlay_life_;
  Tooltip* tooltip_ = nullptr;
  Control* tooltip_for_ = nullptr;
  double hover_since_ = 0.0;
  Vec2 canvas_size_{1920, 1080};
};

}  // namespace fw
