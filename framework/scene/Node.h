// Node: one element of the scene tree. It has a name, owns its children, carries tags, and
// receives the lifecycle and per-frame hooks while it is inside a SceneTree.
//
// Children are owned (`std::unique_ptr`). `queue_free` removes a node at the end of the
// frame; from the moment it is called, the node's subtree no longer processes, and the timers,
// animations and tweens in it never fire again. `remove_child` takes a node out at once and
// hands ownership back to the caller.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/scene/InputEvent.h"

namespace fw {

class SceneRegistry;
class SceneTree;

// How a node behaves while the tree is paused. Inherit takes the parent's mode (the root
// is Pausable); Always keeps the node and its inheriting children working, for dialogs.
enum class PauseMode { Inherit, Pausable, Always };

// Nodes that tick in one of the tree's own phases (timers, animation players, tweens).
enum class TickPhase { None, Timers, Animations, Tweens };

// What a node is, for the framework's walks over whole trees (drawing, layout, hit testing,
// inherited transforms and themes): one bit per framework class, set by its constructor, so
// the test is a load and a mask rather than a dynamic_cast. `kind_cast<T>` uses it for the
// classes that carry `kNodeKind`.
namespace node_kind {
constexpr std::uint32_t CanvasItem = 1u << 0;
constexpr std::uint32_t CanvasLayer = 1u << 1;
constexpr std::uint32_t Control = 1u << 2;
constexpr std::uint32_t Container = 1u << 3;
}  // namespace node_kind

class Node : public Trackable {
 public:
  explicit Node(std::string name = {});
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& name() const { return name_; }
  // The `node_kind` bits of the framework classes this node is an instance of.
  std::uint32_t kinds() const { return kinds_; }
  bool is_kind(std::uint32_t kind) const { return (kinds_ & kind) == kind; }
  void set_name(std::string name) { name_ = std::move(name); }

  // --- structure ---
  Node* parent() const { return parent_; }
  Node* add_child(std::unique_ptr<Node> child);
  template <typename T>
  T* add_child(std::unique_ptr<T> child) {
    T* raw = child.get();
    add_child(std::unique_ptr<Node>(std::move(child)));
    return raw;
  }
  // Builds a child in place: `auto* t = node.add<Timer>("Wait");`
  template <typename T, typename... A>
  T* add(A&&... args) {
    return add_child(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Takes `child` out at once (exit hooks run now); the caller owns the result.
  std::unique_ptr<Node> remove_child(Node* child);
  void move_child(Node* child, std::size_t index);
  std::size_t child_count() const { return children_.size(); }
  Node* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  int index_in_parent() const;
  bool is_ancestor_of(const Node* other) const;

  // --- look-up ---
  // Relative path of child names: "Body/FoodsArea/FoodArea"; ".." steps to the parent.
  Node* find(std::string_view path) const;
  template <typename T>
  T* find_as(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
  }
  // The node marked unique with this name in the same screen as this node.
  Node* find_unique(std::string_view name) const;
  template <typename T>
  T* find_unique_as(std::string_view name) const {
    return dynamic_cast<T*>(find_unique(name));
  }
  // First ancestor that is a `T`.
  template <typename T>
  T* find_ancestor() const {
    for (Node* p = parent_; p; p = p->parent_)
      if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
  }
  void set_unique_name(bool unique) { unique_ = unique; }
  bool has_unique_name() const { return unique_; }
  // A screen (or an element built on its own) is a scene root: unique names are looked up
  // within the nearest scene root.
  void set_scene_root(bool is_root) { scene_root_ = is_root; }
  bool is_scene_root() const { return scene_root_; }
  Node* scene_owner() const;
  // Absolute path from the tree root, e.g. "/root/Map/Body".
  std::string path() const;

  // --- tags ---
  void add_tag(std::string tag);
  void remove_tag(std::string_view tag);
  bool has_tag(std::string_view tag) const;
  const std::vector<std::string>& tags() const { return tags_; }

  // --- lifecycle ---
  SceneTree* tree() const { return tree_; }
  bool is_inside_tree() const { return tree_ != nullptr; }
  bool is_ready() const { return ready_done_; }
  void queue_free();
  bool is_queued_for_deletion() const { return dying_; }

  // --- processing ---
  void set_pause_mode(PauseMode mode) {
    if (mode == pause_mode_) return;
    pause_mode_ = mode;
    touch_processing();
    touch_geometry();  // whether the controls under it take the pointer
  }
  PauseMode pause_mode() const { return pause_mode_; }
  // False while the tree is paused and this node is pausable, and once it is queued for
  // deletion.
  bool can_process() const;
  void set_process(bool on) {
    if (on == process_on_) return;
    process_on_ = on;
    touch_processing();
  }
  bool is_processing() const { return process_on_; }
  void set_fixed_process(bool on) {
    if (on == fixed_on_) return;
    fixed_on_ = on;
    touch_processing();
  }
  bool is_fixed_processing() const { return fixed_on_; }

  // --- hooks, overridden by scripts ---
  // Called when the node enters the tree, parents before children.
  virtual void enter_tree() {}
  // Called once, after the first entry of the whole subtree, children before parents.
  virtual void ready() {}
  // Called when the node leaves the tree, children before parents.
  virtual void exit_tree() {}
  // Called on a copy of a screen built only to get its drawing ready ahead of the screen
  // itself (`SceneTree::prepare_scene`), never on a node in the tree. An element that picks
  // what it shows only as it enters the tree puts here what it would pick, from the game's
  // state now and changing none of it, so those images are made ready too.
  virtual void preview(const SceneRegistry& registry) {}
  virtual void process(double dt) {}
  virtual void fixed_process(double dt) {}
  // Every input event of the frame, before the controls see it.
  virtual void input(const InputEvent& event) {}
  // Timers, animation players and tweens advance in the tree's own phases, after `process`.
  virtual TickPhase tick_phase() const { return TickPhase::None; }
  virtual void tick(double dt) {}

  Signal<> tree_entered;
  Signal<> tree_exiting;

  // Nodes alive in the process, in a tree or not (the developer overlay's counters).
  static std::size_t live_count();
  // Changes with every change that can change the draw order anywhere: a child added, taken
  // out, moved or deleted, and (through `touch_drawing`) visibility, z index and layers.
  static std::uint64_t drawing_version();
  static void touch_drawing();
  // Changes with every change of a position, size, scale, rotation, pivot or mouse filter.
  static std::uint64_t geometry_version();
  // Changes with those of them that can move a control: of a control, a layer, a mouse filter,
  // or an item holding a control. With the drawing version, what decides which control lies
  // under a resting pointer; a figure with no control in it moves without changing it.
  static std::uint64_t pointer_geometry_version();
  // A change that may move a control (both versions).
  static void touch_geometry();
  // A change of `item`'s own transform: it moves a control only when `item` holds one.
  static void touch_geometry_of(const Node& item);
  // Changes when a node starts or stops processing or changes its pause mode: with the
  // drawing version, what decides which nodes a frame's phases run.
  static std::uint64_t processing_version();
  static void touch_processing();

 protected:
  void add_kind(std::uint32_t kind) { kinds_ |= kind; }
  // After `move_child` changed the order of this node's children.
  virtual void children_reordered() {}

 private:
  friend class SceneTree;

  void propagate_enter(SceneTree* tree);
  void propagate_ready();
  void propagate_exit();
  void mark_dying();

  std::string name_;
  std::uint32_t kinds_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::string> tags_;
  SceneTree* tree_ = nullptr;
  PauseMode pause_mode_ = PauseMode::Inherit;
  bool unique_ = false;
  bool scene_root_ = false;
  bool ready_done_ = false;
  bool dying_ = false;
  bool process_on_ = true;
  bool fixed_on_ = true;
  // Where this node sits in the tree's snapshot of the phase being run, so that a node
  // leaving mid-phase can be struck from it.
  std::size_t snapshot_slot_ = static_cast<std::size_t>(-1);
};

// `n` as a `T` when it is one (by its kind bits), else null.
template <typename T>
T* kind_cast(Node* n) {
  return n && n->is_kind(T::kNodeKind) ? static_cast<T*>(n) : nullptr;
}
template <typename T>
const T* kind_cast(const Node* n) {
  return n && n->is_kind(T::kNodeKind) ? static_cast<const T*>(n) : nullptr;
}

}  // namespace fw
