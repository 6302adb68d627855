// SceneTree: the root of everything that runs. It holds the global services (first children
// of the root) and the current screen, and runs one whole frame per `frame(dt)` call in a fixed
// order: input, fixed-rate steps, per-frame processing, timers, animations, tweens, deferred
// calls, deletions, and finally a pending change of screen. Tests call the same `frame`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene/InputMap.h"
#include "framework/scene/Node.h"
#include "framework/scene/SceneRegistry.h"

namespace fw {

// Receives pointer and key events after the nodes' `input` hooks, for the controls.
class GuiInputHandler {
 public:
  virtual ~GuiInputHandler() = default;
  virtual void gui_input(SceneTree& tree, const InputEvent& event) = 0;
  // Called once per frame after the events, e.g. for held buttons.
  virtual void gui_frame(SceneTree& tree) {}
};

class SceneTree {
 public:
  static constexpr double kFixedStep = 1.0 / 60.0;
  static constexpr int kMaxFixedSteps = 4;

  SceneTree();
  ~SceneTree();
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node* root() const { return root_.get(); }
  SceneRegistry& registry() { return registry_; }
  const SceneRegistry& registry() const { return registry_; }
  InputMap& input_map() { return input_map_; }
  const InputMap& input_map() const { return input_map_; }

  // --- screens ---
  Node* current_scene() const { return current_scene_; }
  const std::string& current_scene_id() const { return current_id_; }
  // Asks for a switch to the screen `id`; it happens at the end of the frame. An identifier that
  // is not registered is logged and the current screen stays.
  void change_scene_to(std::string id);
  // Asks for a switch to an already built screen, at the end of the frame.
  void change_scene_to_node(std::unique_ptr<Node> scene, std::string id = {});
  // Rebuilds the current screen from its identifier at the end of the frame.
  void reload_current_scene();
  // Switches now (start-up, tests). Returns false for an unknown identifier.
  bool set_current_scene(std::string_view id);
  // Tells whoever draws the tree that the screen `id` comes next, so it can get ready for it
  // (see `prepare_handler`); a copy of the screen is built for that, each of its nodes is
  // given `Node::preview`, and it is thrown away, never entering the tree. Nothing happens
  // without a handler or for an unknown identifier.
  void prepare_scene(std::string_view id);
  std::function<void(Node& screen)> prepare_handler;
  bool has_pending_scene_change() const { return pending_.has_value(); }

  // --- pause and time ---
  void set_paused(bool paused) { paused_ = paused; }
  bool paused() const { return paused_; }
  void set_time_scale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
  double time_scale() const { return time_scale_; }
  std::uint64_t frame_count() const { return frame_count_; }
  // Unscaled seconds run through `frame`.
  double elapsed() const { return elapsed_; }

  // --- one frame ---
  void frame(double dt);
  // Queues an event for the next frame's input phase.
  void push_input(const InputEvent& event) { pending_input_.push_back(event); }
  // Hands the queued events to the nodes and the controls now, in order, as the next input
  // phase would. For what must happen after them, such as a loss of the window's focus.
  void flush_input();
  // Stops the event being handled from reaching further nodes and the controls.
  void set_input_as_handled() { input_handled_ = true; }
  bool is_input_handled() const { return input_handled_; }
  void set_gui_handler(GuiInputHandler* handler) { gui_ = handler; }
  GuiInputHandler* gui_handler() const { return gui_; }

  // Runs `fn` after the tweens of this frame (or of the next, when called during deferred
  // work). With an owner, the call is dropped if the owner is gone by then.
  void call_deferred(std::function<void()> fn, const Trackable* owner = nullptr);

  // --- tags ---
  // Nodes inside the tree with the tag, in tree order; nodes queued for deletion are left out.
  std::vector<Node*> nodes_tagged(std::string_view tag) const;
  Node* first_tagged(std::string_view tag) const;
  // Counts every node in the tree (for the developer overlay).
  std::size_t node_count() const;

  // --- used by Node ---
  void queue_delete(Node* node);
  void node_entered(Node* node);
  void node_exiting(Node* node);

 private:
  struct Deferred {
    std::function<void()> fn;
    bool has_owner = false;
    std::weak_ptr<void> owner;
  };
  struct PendingScene {
    std::string id;
    std::unique_ptr<Node> node;  // set for change_scene_to_node
  };

  void dispatch_input();
  void run_fixed(double dt);
  void run_process(double dt);
  void run_phase(std::vector<Node*>& list, double dt);
  // Runs `fn` over the snapshot of the phase, skipping nodes that left meanwhile.
  template <typename Fn>
  void run_snapshot(Fn&& fn);
  void flush_deferred();
  void flush_deletions();
  void apply_pending_scene();
  void replace_scene(std::unique_ptr<Node> scene, std::string id);
  void collect(Node* node, bool parent_can_run, bool fixed);
  // Fills the snapshot with the nodes that run `process` (or `fixed_process`), in tree order.
  void gather(bool fixed);
  void strike_from_snapshot(Node* node);

  std::unique_ptr<Node> root_;
  SceneRegistry registry_;
  InputMap input_map_;
  GuiInputHandler* gui_ = nullptr;

  Node* current_scene_ = nullptr;
  std::string current_id_;
  std::optional<PendingScene> pending_;

  bool paused_ = false;
  double time_scale_ = 1.0;
  double fixed_accum_ = 0.0;
  double elapsed_ = 0.0;
  std::uint64_t frame_count_ = 0;

  std::vector<InputEvent> pending_input_;
  bool input_handled_ = false;

  std::vector<Node*> timers_;
  std::vector<Node*> animations_;
  std::vector<Node*> tweens_;
  std::vector<Node*> snapshot_;  // the nodes of the phase being run
  // The nodes each kind of phase ran last, kept while the tree, what processes and the pause
  // are as they were then: most frames change none of them, so the tree is not walked again.
  struct PhaseNodes {
    bool valid = false;
    std::uint64_t drawing = 0, processing = 0;
    bool paused = false;
    std::vector<Node*> nodes;
  };
  PhaseNodes phase_nodes_[2];  // process, fixed_process

  std::vector<Deferred> deferred_;
  std::vector<std::pair<Node*, std::weak_ptr<void>>> deletions_;
  bool tearing_down_ = false;
};

}  // namespace fw
