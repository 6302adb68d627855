/*
 * Drives the node tree one frame at a time and switches screens. Each phase copies the nodes it
 * will run into the shared snapshot_, and run_snapshot calls them from there, so hooks may add or
 * remove nodes while it runs. Work that would disturb a running phase is queued instead: deferred
 * calls, deletions and screen changes are carried out at the end of frame, in that order. Nodes
 * report entry and exit through node_entered and node_exiting, which keep the tick lists, the
 * snapshot and the current screen in step with the tree.
 */
#include "framework/scene/SceneTree.h"

#include <algorithm>

#include "framework/core/Log.h"

namespace fw {

namespace {
// Equals the initial value of Node::snapshot_slot_, meaning "in no snapshot".
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);
}

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
  // An explicit mode on the root ends the climb of Inherit nodes in can_process.
  root_->set_pause_mode(PauseMode::Pausable);
  input_map_.add_default_actions();
  root_->propagate_enter(this);
  root_->propagate_ready();
}

SceneTree::~SceneTree() {
  tearing_down_ = true;
  // Screens leave before the services they use.
  if (current_scene_) {
    auto scene = root_->remove_child(current_scene_);
    current_scene_ = nullptr;
    scene.reset();
  }
  // If exit hooks shrink the list, child(i) gives null and remove_child finds nothing, so the loop
  // simply goes on.
  for (std::size_t i = root_->child_count(); i-- > 0;) {
    auto child = root_->remove_child(root_->child(i));
    child.reset();
  }
  // root_ is declared first and so destroyed last, after the tick lists. Leaving the tree here
  // clears its tree_, which keeps ~Node from calling into members that are already gone.
  root_->propagate_exit();
}

// There is one pending slot, so the last request of a frame wins and replaces an earlier one,
// along with any node it held.
void SceneTree::change_scene_to(std::string id) { pending_ = PendingScene{std::move(id), nullptr}; }

void SceneTree::change_scene_to_node(std::unique_ptr<Node> scene, std::string id) {
  if (!scene) return;
  scene->set_scene_root(true);
  pending_ = PendingScene{std::move(id), std::move(scene)};
}

void SceneTree::reload_current_scene() {
  if (current_id_.empty()) {
    log::warn("reload_current_scene: the current screen has no identifier");
    return;
  }
  pending_ = PendingScene{current_id_, nullptr};
}

bool SceneTree::set_current_scene(std::string_view id) {
  // Built before the old screen is touched, so a failure leaves the current one in place.
  auto scene = registry_.instance(id);
  if (!scene) return false;
  replace_scene(std::move(scene), std::string(id));
  return true;
}

void SceneTree::prepare_scene(std::string_view id) {
  if (!prepare_handler || !registry_.has(id)) return;
  std::unique_ptr<Node> copy = registry_.instance(id);
  if (!copy) return;
  // Parents first, as they enter the tree: what a parent puts in place is previewed too.
  std::vector<Node*> pending{copy.get()};
  while (!pending.empty()) {
    Node* n = pending.back();
    pending.pop_back();
    n->preview(registry_);
    // Children are read after preview, so those it adds are visited too. Pushing them in reverse
    // makes the stack yield them in order: for A, B it pushes B, then A, and pops A first.
    for (std::size_t i = n->child_count(); i-- > 0;) pending.push_back(n->child(i));
  }
  prepare_handler(*copy);
}

// The old screen is destroyed before the new one enters. The identifier and pointer are set before
// add_child, so the new screen's enter and ready hooks already see it as current.
void SceneTree::replace_scene(std::unique_ptr<Node> scene, std::string id) {
  if (current_scene_) {
    Node* old = current_scene_;
    current_scene_ = nullptr;
    auto gone = root_->remove_child(old);
    gone.reset();
  }
  current_id_ = std::move(id);
  current_scene_ = scene.get();
  root_->add_child(std::move(scene));
}

void SceneTree::apply_pending_scene() {
  if (!pending_) return;
  PendingScene p = std::move(*pending_);
  // Emptied before any hook runs, so a request made by the incoming screen's hooks survives until
  // the next frame.
  pending_.reset();
  if (p.node) {
    replace_scene(std::move(p.node), std::move(p.id));
    return;
  }
  auto scene = registry_.instance(p.id);
  if (!scene) {
    log::error("cannot change to screen '" + p.id + "'; staying on '" + current_id_ + "'");
    return;
  }
  replace_scene(std::move(scene), std::move(p.id));
}

// With dt 0.1 and a time scale of 0.5, elapsed_ grows by 0.1 while the phases receive 0.05. The
// scale is read once, so a change made by a hook counts from the next frame.
void SceneTree::frame(double dt) {
  if (dt < 0) dt = 0;
  ++frame_count_;
  elapsed_ += dt;
  const double scaled = dt * time_scale_;

  dispatch_input();
  run_fixed(scaled);
  run_process(scaled);
  run_phase(timers_, scaled);
  run_phase(animations_, scaled);
  run_phase(tweens_, scaled);
  flush_deferred();
  flush_deletions();
  apply_pending_scene();
}

// Expects snapshot_ to be filled beforehand and leaves it empty. Nodes that enter during the run
// are not in it and wait for a later snapshot.
template <typename Fn>
void SceneTree::run_snapshot(Fn&& fn) {
  // Each node knows its slot, so one that leaves the tree mid-phase is struck out (nulled).
  for (std::size_t i = 0; i < snapshot_.size(); ++i) snapshot_[i]->snapshot_slot_ = i;
  for (std::size_t i = 0; i < snapshot_.size(); ++i)
    if (Node* n = snapshot_[i]) fn(n);
  for (Node* n : snapshot_)
    if (n) n->snapshot_slot_ = kNoSlot;
  snapshot_.clear();
}

void SceneTree::dispatch_input() {
  input_map_.begin_frame();
  flush_input();
  // Runs even in frames without events.
  if (gui_) gui_->gui_frame(*this);
}

void SceneTree::flush_input() {
  if (pending_input_.empty()) return;
  std::vector<InputEvent> events;
  // Events pushed by a hook land in the emptied queue and wait for the next flush.
  events.swap(pending_input_);
  for (const InputEvent& e : events) {
    input_map_.feed(e);
    input_handled_ = false;
    // Gathered anew for each event, so nodes added in answer to one event receive the next. This
    // is the process list: a node with set_process(false) gets no input either.
    gather(false);
    run_snapshot([&](Node* n) {
      // Checked per node because an earlier hook may have handled the event, paused the tree or
      // queued this node for deletion.
      if (!input_handled_ && n->can_process()) n->input(e);
    });
    if (!input_handled_ && gui_) gui_->gui_input(*this, e);
  }
}

void SceneTree::collect(Node* node, bool parent_can_run, bool fixed) {
  // The effective pause state follows the same rule as Node::can_process, top-down.
  bool can_run = parent_can_run;
  if (paused_) {
    if (node->pause_mode_ == PauseMode::Always)
      can_run = true;
    else if (node->pause_mode_ == PauseMode::Pausable)
      can_run = false;
  } else {
    can_run = true;
  }
  // Returning here leaves out the whole subtree, which is dying as well.
  if (node->dying_) return;
  const bool wants = fixed ? node->fixed_on_ : node->process_on_;
  if (can_run && wants) snapshot_.push_back(node);
  // Children are visited even when this node does not run, since one set to Always may sit below.
  for (const auto& c : node->children_) collect(c.get(), can_run, fixed);
}

// Reuses the last list while both versions and the pause state are unchanged. The cached pointers
// stay usable because removing or destroying a node advances the drawing version and forces a new
// walk.
void SceneTree::gather(bool fixed) {
  PhaseNodes& p = phase_nodes_[fixed ? 1 : 0];
  const std::uint64_t drawing = Node::drawing_version(), processing = Node::processing_version();
  if (!p.valid || p.drawing != drawing || p.processing != processing || p.paused != paused_) {
    snapshot_.clear();
    collect(root_.get(), true, fixed);
    // A copy, since run_snapshot nulls entries in snapshot_ and then clears it.
    p.nodes = snapshot_;
    p.valid = true;
    p.drawing = drawing;
    p.processing = processing;
    p.paused = paused_;
    return;
  }
  snapshot_ = p.nodes;
}

void SceneTree::run_fixed(double scaled) {
  fixed_accum_ += scaled;
  int steps = 0;
  // The small tolerance lets a sum that rounding left just short of a step still count, so 0.05 s
  // gives three steps. A stall of 0.5 s runs four, about 0.067 s, and the remaining 0.433 s is
  // dropped below.
  while (fixed_accum_ + 1e-9 >= kFixedStep && steps < kMaxFixedSteps) {
    fixed_accum_ -= kFixedStep;
    ++steps;
    gather(true);
    run_snapshot([](Node* n) {
      if (!n->dying_) n->fixed_process(kFixedStep);
    });
  }
  // After a long stall, drop what could not be caught up instead of spiralling.
  if (steps == kMaxFixedSteps && fixed_accum_ > kFixedStep) fixed_accum_ = 0;
}

// Only deletion is checked per node here; a pause set by a hook takes effect at the next gather.
void SceneTree::run_process(double scaled) {
  gather(false);
  run_snapshot([scaled](Node* n) {
    if (!n->dying_) n->process(scaled);
  });
}

void SceneTree::run_phase(std::vector<Node*>& list, double scaled) {
  if (list.empty()) return;
  // Ticks may add to or remove from the list, so a copy is run. Nodes stay listed while paused,
  // which is why can_process is asked for each.
  snapshot_.assign(list.begin(), list.end());
  run_snapshot([scaled](Node* n) {
    if (n->can_process()) n->tick(scaled);
  });
}

void SceneTree::strike_from_snapshot(Node* node) {
  const std::size_t slot = node->snapshot_slot_;
  // Nulled rather than erased, so the other nodes' slots stay right. The comparison keeps an
  // outdated slot from striking another node.
  if (slot != kNoSlot && slot < snapshot_.size() && snapshot_[slot] == node) snapshot_[slot] = nullptr;
  node->snapshot_slot_ = kNoSlot;
}

void SceneTree::call_deferred(std::function<void()> fn, const Trackable* owner) {
  Deferred d;
  d.fn = std::move(fn);
  if (owner) {
    // Kept apart from the token because an empty weak_ptr also reads as expired, which would drop
    // calls without an owner.
    d.has_owner = true;
    d.owner = owner->life_token();
  }
  deferred_.push_back(std::move(d));
}

void SceneTree::flush_deferred() {
  // Calls queued by deferred calls run in the same flush, within reason.
  for (int round = 0; round < 16 && !deferred_.empty(); ++round) {
    std::vector<Deferred> batch;
    // Running a call may queue more, which must not grow the vector being walked. Anything left
    // after 16 rounds waits for the next frame.
    batch.swap(deferred_);
    for (auto& d : batch)
      if (!d.has_owner || !d.owner.expired()) d.fn();
  }
}

// The token tells flush_deletions whether the pointer still refers to a living node.
void SceneTree::queue_delete(Node* node) { deletions_.emplace_back(node, node->life_token()); }

void SceneTree::flush_deletions() {
  // Deleting may queue more deletions (exit hooks); keep going until the queue is empty.
  for (int round = 0; round < 16 && !deletions_.empty(); ++round) {
    auto batch = std::move(deletions_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    deletions_.clear();
    for (auto& [node, token] : batch) {
      if (token.expired()) continue;  // already destroyed with a freed ancestor
      Node* parent = node->parent();
      if (!parent) continue;  // taken out of the tree by its owner meanwhile
      if (node == current_scene_) {
        current_scene_ = nullptr;
        current_id_.clear();
      }
      auto gone = parent->remove_child(node);
      gone.reset();
    }
  }
}

// Nodes are appended as they enter, so ticks follow order of entry, not tree order.
void SceneTree::node_entered(Node* node) {
  switch (node->tick_phase()) {
    case TickPhase::Timers: timers_.push_back(node); break;
    case TickPhase::Animations: animations_.push_back(node); break;
    case TickPhase::Tweens: tweens_.push_back(node); break;
    case TickPhase::None: break;
  }
}

// Called from propagate_exit, and from ~Node when the node still has a tree. The order of the
// remaining entries is kept.
void SceneTree::node_exiting(Node* node) {
  auto drop = [node](std::vector<Node*>& v) {
    auto it = std::find(v.begin(), v.end(), node);
    if (it != v.end()) v.erase(it);
  };
  switch (node->tick_phase()) {
    case TickPhase::Timers: drop(timers_); break;
    case TickPhase::Animations: drop(animations_); break;
    case TickPhase::Tweens: drop(tweens_); break;
    case TickPhase::None: break;
  }
  strike_from_snapshot(node);
  // Covers a current screen that leaves by a route other than replace_scene, so the pointer does
  // not outlive it.
  if (node == current_scene_ && !tearing_down_) {
    current_scene_ = nullptr;
    current_id_.clear();
  }
}

namespace {
// Parents come before their children, and the start node itself is not tested. With first set, a
// non-empty out ends each level of the recursion.
void gather_tagged(const Node* node, std::string_view tag, std::vector<Node*>& out, bool first) {
  for (const auto& c : node->children()) {
    if (c->is_queued_for_deletion()) continue;
    if (c->has_tag(tag)) {
      out.push_back(c.get());
      if (first) return;
    }
    gather_tagged(c.get(), tag, out, first);
    if (first && !out.empty()) return;
  }
}
// Counts the start node and nodes queued for deletion too.
std::size_t count_nodes(const Node* node) {
  std::size_t n = 1;
  for (const auto& c : node->children()) n += count_nodes(c.get());
  return n;
}
}  // namespace

std::vector<Node*> SceneTree::nodes_tagged(std::string_view tag) const {
  std::vector<Node*> out;
  gather_tagged(root_.get(), tag, out, false);
  return out;
}

Node* SceneTree::first_tagged(std::string_view tag) const {
  std::vector<Node*> out;
  gather_tagged(root_.get(), tag, out, true);
  return out.empty() ? nullptr : out.front();
}

std::size_t SceneTree::node_count() const { return count_nodes(root_.get()); }

}  // namespace fw
