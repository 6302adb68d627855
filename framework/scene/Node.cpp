/*
 * Keeps a tree of owned nodes and walks it for entry, exit, look-up and deletion. Adding a child
 * to a node inside a tree sends two passes through the new subtree, first entry and then ready,
 * while removing one runs the exit pass before ownership goes back to the caller. queue_free only
 * marks the subtree and leaves the destruction to the SceneTree. Structural changes also advance
 * process-wide version counters, which SceneTree compares to decide whether its cached node lists
 * still hold.
 */
#include "framework/scene/Node.h"

#include <algorithm>

#include "framework/core/Log.h"
#include "framework/scene/SceneTree.h"

namespace fw {

namespace {
std::size_t g_live_nodes = 0;
std::uint64_t g_drawing_version = 1;
std::uint64_t g_geometry_version = 1;
std::uint64_t g_pointer_geometry_version = 1;
std::uint64_t g_processing_version = 1;

// Depth-first test of n and everything below it, ending at the first control found.
bool holds_control(const Node& n) {
  if (n.is_kind(node_kind::Control)) return true;
  for (const auto& c : n.children())
    if (holds_control(*c)) return true;
  return false;
}
}  // namespace

std::size_t Node::live_count() { return g_live_nodes; }
std::uint64_t Node::drawing_version() { return g_drawing_version; }
void Node::touch_drawing() { ++g_drawing_version; }
std::uint64_t Node::geometry_version() { return g_geometry_version; }
void Node::touch_geometry() {
  ++g_geometry_version;
  ++g_pointer_geometry_version;
}
std::uint64_t Node::pointer_geometry_version() { return g_pointer_geometry_version; }
// The walk through item's subtree is the price of leaving the pointer version alone when no
// control moves with it.
void Node::touch_geometry_of(const Node& item) {
  ++g_geometry_version;
  if (holds_control(item)) ++g_pointer_geometry_version;
}
std::uint64_t Node::processing_version() { return g_processing_version; }
void Node::touch_processing() { ++g_processing_version; }

Node::Node(std::string name) : name_(std::move(name)) { ++g_live_nodes; }

Node::~Node() {
  --g_live_nodes;
  ++g_drawing_version;
  // Children go first, last child first, so that none outlives its parent.
  while (!children_.empty()) children_.pop_back();
  // Normally a node has left the tree before it dies; if not, the tree must forget it.
  if (tree_) tree_->node_exiting(this);
}

// Returns null, with nothing attached, for a null child or one that already has a parent.
Node* Node::add_child(std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  if (child->parent_) {
    log::error("add_child: '" + child->name_ + "' already has a parent");
    return nullptr;
  }
  Node* raw = child.get();
  raw->parent_ = this;
  children_.push_back(std::move(child));
  ++g_drawing_version;
  // can_process reads only a node's own dying flag, so a subtree added under a dying parent has to
  // be marked as well.
  if (dying_) raw->mark_dying();
  // The whole subtree enters before any ready pass starts here. Under a parent outside a tree
  // neither pass runs; both wait until an ancestor is added to one.
  if (tree_) {
    raw->propagate_enter(tree_);
    raw->propagate_ready();
  }
  return raw;
}

// Returns null when child is not a direct child. The exit hooks run while the child is still
// attached, so they can still reach its parent and siblings. ready_done_ stays set, so adding the
// node again later does not call ready a second time.
std::unique_ptr<Node> Node::remove_child(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  if (child->tree_) child->propagate_exit();
  // Exit hooks may have moved things around; look again.
  it = std::find_if(children_.begin(), children_.end(),
                    [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  ++g_drawing_version;
  return out;
}

// The index counts positions after the child has been taken out. With A, B, C, D, moving A to 2
// leaves B, C, D and gives B, C, A, D; an index of 9 is cut to 3 and puts A last.
void Node::move_child(Node* child, std::size_t index) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return;
  std::unique_ptr<Node> keep = std::move(*it);
  children_.erase(it);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
  ++g_drawing_version;
  children_reordered();
}

int Node::index_in_parent() const {
  if (!parent_) return -1;
  for (std::size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return -1;
}

bool Node::is_ancestor_of(const Node* other) const {
  for (const Node* p = other ? other->parent_ : nullptr; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

// An empty path gives this node, and among children of equal name the first wins. "../Bar" climbs
// to the parent, then looks for its child Bar. A missing name, or ".." above the topmost node,
// makes cur null and ends the loop.
Node* Node::find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty() && cur) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    // Without the npos test, slash + 1 would wrap to 0 and the same last part would be read again.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      cur = cur->parent_;
      continue;
    }
    const Node* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<Node*>(cur);
}

// The search starts at the node itself, so a scene root is its own owner. Null when no node up the
// chain is a scene root.
Node* Node::scene_owner() const {
  const Node* n = this;
  while (n && !n->scene_root_) n = n->parent_;
  return const_cast<Node*>(n);
}

namespace {
// Depth-first below node, which is not tested itself. A nested scene root can be found by its own
// unique name, but its contents are skipped.
Node* find_unique_in(const Node* node, std::string_view name, bool is_start) {
  for (const auto& c : node->children()) {
    if (c->has_unique_name() && c->name() == name) return c.get();
    // A nested scene keeps its unique names to itself.
    if (!c->is_scene_root())
      if (Node* hit = find_unique_in(c.get(), name, false)) return hit;
  }
  return nullptr;
}
}  // namespace

// With no scene root above, the topmost ancestor bounds the search instead.
Node* Node::find_unique(std::string_view name) const {
  const Node* owner = scene_owner();
  if (!owner) {
    owner = this;
    while (owner->parent_) owner = owner->parent_;
  }
  return find_unique_in(owner, name, true);
}

std::string Node::path() const {
  if (!parent_) return "/" + name_;
  return parent_->path() + "/" + name_;
}

void Node::add_tag(std::string tag) {
  if (!has_tag(tag)) tags_.push_back(std::move(tag));
}

void Node::remove_tag(std::string_view tag) {
  std::erase_if(tags_, [tag](const std::string& t) { return t == tag; });
}

bool Node::has_tag(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

// The early return keeps a node from being queued twice, and a node under a dying ancestor goes
// with that ancestor. Outside a tree the node is only marked; destroying it remains the owner's
// task.
void Node::queue_free() {
  if (dying_) return;
  mark_dying();
  if (tree_) tree_->queue_delete(this);
}

// Advancing the drawing version makes SceneTree::gather rebuild its lists, which leave dying nodes
// out.
void Node::mark_dying() {
  dying_ = true;
  ++g_drawing_version;
  for (auto& c : children_) c->mark_dying();
}

// While paused, the nearest ancestor-or-self with an explicit mode decides. An Inherit button in
// an Always dialog climbs one step and runs; one directly under the Pausable root does not.
bool Node::can_process() const {
  if (dying_) return false;
  if (!tree_ || !tree_->paused()) return true;
  for (const Node* n = this; n; n = n->parent_) {
    if (n->pause_mode_ == PauseMode::Always) return true;
    if (n->pause_mode_ == PauseMode::Pausable) return false;
  }
  return false;
}

void Node::propagate_enter(SceneTree* tree) {
  // Set and registered before the hook, so that enter_tree can already use tree().
  tree_ = tree;
  tree->node_entered(this);
  enter_tree();
  tree_entered.emit();
  // Index loop: an enter hook may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_enter(tree);
}

void Node::propagate_ready() {
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->propagate_ready();
  if (!ready_done_ && tree_) {
    // Set before the call, so that a ready pass started from inside ready() does not call it
    // again.
    ready_done_ = true;
    ready();
  }
}

// Exit hooks may remove siblings, hence the second bounds check. tree_ stays set through the
// signal and the hook, and is cleared only once the tree has dropped the node from its lists.
void Node::propagate_exit() {
  for (std::size_t i = children_.size(); i-- > 0;)
    if (i < children_.size()) children_[i]->propagate_exit();
  tree_exiting.emit();
  exit_tree();
  if (tree_) tree_->node_exiting(this);
  tree_ = nullptr;
}

}  // namespace fw
