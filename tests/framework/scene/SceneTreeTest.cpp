/*
 * Builds small scene trees, runs them frame by frame and checks what happens when. Probe nodes
 * append each hook to a journal of strings, which is often cleared after setup so that the
 * comparison covers just the frame under test. Within a frame, fixed and ordinary processing come
 * before timers, animations, tweens and deferred calls, while queued frees and scene changes take
 * effect at its end. Other tests check that results kept between frames, such as global transforms
 * and the set of running nodes, follow every change made to the tree, and that pausing, time scale
 * and input act as expected.
 */
#include "framework/scene/SceneTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/CanvasItem.h"
#include "framework/scene/Timer.h"
#include "framework/scene/Tween.h"

namespace {

// Sixty of these make a second. The journal tests also expect one fixed pass in each frame of this
// length.
constexpr double kDt = 1.0 / 60.0;

// Records its hooks into a shared journal.
struct Probe : fw::Node {
  Probe(std::string n, std::vector<std::string>* j) : Node(std::move(n)), journal(j) {}
  void enter_tree() override { journal->push_back("enter " + name()); }
  void ready() override { journal->push_back("ready " + name()); }
  void exit_tree() override { journal->push_back("exit " + name()); }
  void process(double) override { journal->push_back("process " + name()); }
  void fixed_process(double) override { journal->push_back("fixed " + name()); }
  // Borrowed, not owned. Probes sharing one vector leave their entries in the order the hooks ran.
  std::vector<std::string>* journal;
};

// An item that counts how often its own transform is asked for.
struct CountedItem : fw::Node2D {
  using Node2D::Node2D;
  fw::Transform2D local_transform() const override {
    ++asked;
    return Node2D::local_transform();
  }
  // Mutable because the const override above has to count its calls.
  mutable int asked = 0;
};

// A global transform is worked out again after every change above it or of its own, and not
// while only other items move.
TEST(CanvasItem, GlobalTransformsFollowEveryChangeAboveThemAndNoOther) {
  fw::SceneTree tree;
  auto* layer = tree.root()->add<fw::CanvasLayer>("Layer");
  auto* a = layer->add<fw::Node2D>("A");
  a->set_position({10, 0});
  auto* group = a->add<fw::Node>("Group");  // no item: the transform passes through
  auto* b = group->add<CountedItem>("B");
  b->set_position({0, 5});
  auto* other = tree.root()->add<fw::Node2D>("Other");
  other->set_position({300, 0});
  auto* bystander = tree.root()->add<fw::Node2D>("Bystander");
  // acos(-1) is pi, so this is a quarter turn in radians.
  const double quarter = std::acos(-1.0) / 2;
  struct Change {
    const char* what;
    std::function<void()> apply;
    fw::Vec2 at;  // where B's origin lands
  };
  // The changes pile up, each starting from the state the one before left. At first A's (10, 0)
  // plus B's (0, 5) gives (10, 5). After A moves to (20, 0), the quarter turn swings B's offset to
  // (-5, 0), hence (15, 0).
  const Change changes[] = {
      {"nothing yet", [] {}, {10, 5}},
      {"the item above moves",
       [&] {
         a->set_position({20, 0});
       },
       {20, 5}},
      {"it turns a quarter", [&] { a->set_rotation(quarter); }, {15, 0}},
      {"the layer moves",
       [&] {
         // The layer's offset counts in the global position as well: 15 + 100 = 115.
         layer->set_offset({100, 0});
       },
       {115, 0}},
      {"the item itself moves",
       [&] {
         // Still under the turned A, so (0, 10) becomes (-10, 0) and the sum is 100 + 20 - 10 =
         // 110.
         b->set_position({0, 10});
       },
       {110, 0}},
      {"it is taken under another item", [&] { other->add_child(group->remove_child(b)); }, {300, 10}},
      {"that item is scaled",
       [&] {
         // B is the same object after the move from Group to Other, so the pointer stays valid.
         // Having left A's rotation and the layer's offset behind, its (0, 10) is now doubled to
         // (0, 20).
         other->set_scale({2, 2});
       },
       {300, 20}},
  };
  for (const Change& c : changes) {
    c.apply();
    const fw::Vec2 got = b->global_position();
    EXPECT_NEAR(got.x, c.at.x, 1e-9) << c.what;
    EXPECT_NEAR(got.y, c.at.y, 1e-9) << c.what;
    // Only an item elsewhere moves now: what was worked out holds.
    const int asked = b->asked;
    for (int i = 1; i <= 3; ++i) {
      // Bystander hangs directly under the root, so it is not above B before or after the move to
      // Other.
      bystander->set_position({i * 1.0, 0});
      EXPECT_NEAR(b->global_position().x, c.at.x, 1e-9) << c.what;
    }
    // An unchanged count means the three reads reused the stored result instead of asking for the
    // local transform again.
    EXPECT_EQ(b->asked, asked) << c.what << ", then another item moved";
  }
}

TEST(Node, LifecycleHooksRunInTreeOrder) {
  // The journal outlives the tree: its nodes write to it as the tree takes them down.
  std::vector<std::string> j;
  fw::SceneTree tree;
  auto a = std::make_unique<Probe>("A", &j);
  a->add<Probe>("B", &j);
  a->add<Probe>("C", &j);
  // The branch was built outside any tree, so its hooks wait until this call. The raw pointer is
  // kept because ownership moves to the root.
  fw::Node* added = tree.root()->add_child(std::move(a));
  // Parents enter before their children but become ready after them, so ready can rely on the
  // children being set up.
  EXPECT_EQ(j, (std::vector<std::string>{"enter A", "enter B", "enter C", "ready B", "ready C", "ready A"}));
  j.clear();
  // Leaving runs in the reverse of entering, last child first. The returned pointer owns the
  // detached branch.
  auto out = tree.root()->remove_child(added);
  EXPECT_EQ(j, (std::vector<std::string>{"exit C", "exit B", "exit A"}));
  EXPECT_FALSE(out->is_inside_tree());
}

TEST(Node, PathsUniqueNamesAndTags) {
  fw::SceneTree tree;
  auto screen = std::make_unique<fw::Node>("Map");
  // Marks the boundary within which unique names are looked up.
  screen->set_scene_root(true);
  auto* body = screen->add<fw::Node>("Body");
  // add returns the new child, so the chained call nests FoodArea inside FoodsArea.
  auto* area = body->add<fw::Node>("FoodsArea")->add<fw::Node>("FoodArea");
  auto* walk = body->add<fw::Node>("walkthrough");
  walk->set_unique_name(true);
  // A nested scene keeps its unique names to itself.
  auto* nested = body->add<fw::Node>("Nested");
  nested->set_scene_root(true);
  auto* hidden = nested->add<fw::Node>("secret");
  hidden->set_unique_name(true);
  area->add_tag("bowl_order");
  fw::Node* map = tree.root()->add_child(std::move(screen));

  EXPECT_EQ(map->find("Body/FoodsArea/FoodArea"), area);
  // Two steps up: FoodArea to FoodsArea, then to Body.
  EXPECT_EQ(area->find("../.."), body);
  EXPECT_EQ(map->find("Body/Missing"), nullptr);
  // The search starts from a deep node and still reaches a name elsewhere in the same scene.
  EXPECT_EQ(area->find_unique("walkthrough"), walk);
  EXPECT_EQ(area->find_unique("secret"), nullptr);
  // From inside the nested scene the same name is found, so the null above comes from the
  // boundary.
  EXPECT_EQ(hidden->find_unique("secret"), hidden);
  EXPECT_EQ(area->path(), "/root/Map/Body/FoodsArea/FoodArea");
  EXPECT_EQ(tree.first_tagged("bowl_order"), area);
  // No frame runs before the next lookup, so queueing alone must hide the node.
  area->queue_free();
  EXPECT_EQ(tree.first_tagged("bowl_order"), nullptr) << "a node on its way out is not found";
}

TEST(SceneTree, FrameRunsPhasesInFixedOrder) {
  // The journal outlives the tree: its nodes write to it as the tree takes them down.
  std::vector<std::string> j;
  fw::SceneTree tree;
  auto* node = tree.root()->add<Probe>("P", &j);
  // 0.01 s is shorter than one frame of about 0.0167 s, so the one-shot timer is due in the first
  // frame. The animation below has the same length, and the tween's callback waits 0 s.
  auto* timer = tree.root()->add<fw::Timer>("T", 0.01, true);
  timer->timeout.connect([&] { j.push_back("timer"); });
  timer->start();
  auto* anim = tree.root()->add<fw::AnimationPlayer>();
  fw::Animation a(0.01);
  a.call(0.01, [&] { j.push_back("anim"); });
  anim->add_animation("a", a);
  anim->play("a");
  auto* tween = tree.root()->add<fw::Tween>();
  tween->callback([&] { j.push_back("tween"); }, 0.0);
  tween->start();
  // Queued before the frame begins, yet it must run last.
  tree.call_deferred([&] { j.push_back("deferred"); });
  // Drops the enter and ready entries that P wrote when it was added.
  j.clear();
  tree.frame(kDt);
  EXPECT_EQ(j, (std::vector<std::string>{"fixed P", "process P", "timer", "anim", "tween", "deferred"}));
  (void)node;
}

TEST(SceneTree, QueueFreeRemovesAtEndOfFrameAndSilencesPendingWork) {
  fw::SceneTree tree;
  auto* element = tree.root()->add<fw::Node>("Element");
  auto* timer = element->add<fw::Timer>("T", 0.01, true);
  auto* anim = element->add<fw::AnimationPlayer>();
  auto* tween = element->add<fw::Tween>();
  int fired = 0;
  // Timer, animation and tween are all due within the single frame below, so any of them left
  // running would raise the count.
  timer->timeout.connect([&] { ++fired; });
  timer->start();
  fw::Animation a(0.01);
  anim->add_animation("close", a);
  anim->animation_finished.connect([&](const std::string&) { ++fired; });
  anim->play("close");
  tween->callback([&] { ++fired; }, 0.0);
  tween->start();

  // Freed by an earlier node's processing in the same frame.
  struct Killer : fw::Node {
    fw::Node* victim = nullptr;
    void process(double) override {
      if (victim) victim->queue_free();
      // Cleared so that a later frame would not touch a node that has been freed.
      victim = nullptr;
    }
  };
  auto killer = std::make_unique<Killer>();
  killer->victim = element;
  // Index 0 puts the killer ahead of Element, so the free is queued before Element's own work
  // comes up.
  tree.root()->move_child(tree.root()->add_child(std::move(killer)), 0);

  tree.frame(kDt);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(tree.root()->find("Element"), nullptr);
}

TEST(SceneTree, RemoveChildIsImmediateAndNodeStopsProcessing) {
  // The journal outlives the tree: its nodes write to it as the tree takes them down.
  std::vector<std::string> j;
  fw::SceneTree tree;
  // The first node takes the second out of the tree during processing and destroys it.
  struct Remover : fw::Node {
    fw::Node* other = nullptr;
    void process(double) override {
      // remove_child hands back ownership and reset destroys the node on the spot, while the frame
      // is still going through its nodes.
      if (other) other->parent()->remove_child(other).reset();
      other = nullptr;
    }
  };
  auto* remover = tree.root()->add<Remover>();
  remover->other = tree.root()->add<Probe>("Gone", &j);
  j.clear();
  tree.frame(kDt);
  // The fixed pass ran before the removal. "process Gone" is missing because the remover comes
  // first in the tree, and the frame must not call the destroyed node.
  EXPECT_EQ(j, (std::vector<std::string>{"fixed Gone", "exit Gone"}));
}

TEST(SceneTree, ChangeAndReloadHappenAtEndOfFrame) {
  fw::SceneTree tree;
  int builds = 0;
  tree.registry().add("game/A", [&] {
    ++builds;
    return std::make_unique<fw::Node>("A");
  });
  tree.registry().add("game/B", [] { return std::make_unique<fw::Node>("B"); });
  // Takes effect at once, unlike change_scene_to, and accounts for the first build.
  ASSERT_TRUE(tree.set_current_scene("game/A"));
  fw::Node* first = tree.current_scene();

  struct Asker : fw::Node {
    fw::Node* seen = nullptr;
    void process(double) override {
      tree()->change_scene_to("game/B");
      seen = tree()->current_scene();  // still the old one during the frame
    }
  };
  auto* asker = tree.root()->add<Asker>();
  tree.frame(kDt);
  EXPECT_EQ(asker->seen, first);
  EXPECT_EQ(tree.current_scene()->name(), "B");
  EXPECT_EQ(tree.current_scene_id(), "game/B");
  // It asks for game/B in every frame it processes, so it has to be gone before another scene is
  // requested.
  asker->queue_free();
  tree.frame(kDt);

  tree.change_scene_to("game/A");
  tree.frame(kDt);
  // One build from set_current_scene at the start and one from this change; coming back to a scene
  // constructs it anew.
  EXPECT_EQ(builds, 2);
  fw::Node* before = tree.current_scene();
  tree.reload_current_scene();
  tree.frame(kDt);
  // The build count proves the reload. Comparing node addresses would not, as a new node may reuse
  // the freed one's memory.
  EXPECT_EQ(builds, 3);
  EXPECT_NE(tree.current_scene(), nullptr);
  EXPECT_EQ(tree.current_scene_id(), "game/A");
  (void)before;
}

TEST(SceneTree, UnknownScreenIsLoggedAndCurrentStays) {
  fw::SceneTree tree;
  tree.registry().add("game/A", [] { return std::make_unique<fw::Node>("A"); });
  tree.set_current_scene("game/A");
  fw::log::Capture log;
  tree.change_scene_to("game/Nowhere");
  tree.frame(kDt);
  EXPECT_TRUE(log.contains("game/Nowhere"));
  // The failed change must leave the old scene in place instead of tearing it down first.
  ASSERT_NE(tree.current_scene(), nullptr);
  EXPECT_EQ(tree.current_scene()->name(), "A");
}

TEST(SceneTree, PauseModesAndTimeScale) {
  fw::SceneTree tree;
  auto* game_timer = tree.root()->add<fw::Timer>("Game", 1.0, true);
  auto* dialog = tree.root()->add<fw::Node>("Dialog");
  dialog->set_pause_mode(fw::PauseMode::Always);
  // Keeps the default mode and takes Always from its parent, the dialog.
  auto* dialog_timer = dialog->add<fw::Timer>("DialogTimer", 1.0, true);
  game_timer->start();
  dialog_timer->start();

  tree.set_paused(true);
  for (int i = 0; i < 30; ++i) tree.frame(kDt);
  // Not one step may be taken off while paused, whereas the dialog's timer loses 30 / 60 = 0.5 s.
  EXPECT_DOUBLE_EQ(game_timer->time_left(), 1.0);
  EXPECT_NEAR(dialog_timer->time_left(), 0.5, 1e-9);

  tree.set_paused(false);
  tree.set_time_scale(2.0);
  // 15 frames at scale 2 pass 0.5 s: the game timer falls from 1.0 to 0.5, and the dialog's uses
  // up the half second it had left.
  for (int i = 0; i < 15; ++i) tree.frame(kDt);
  EXPECT_NEAR(game_timer->time_left(), 0.5, 1e-9);
  EXPECT_TRUE(dialog_timer->is_stopped());
}

TEST(SceneTree, WhatRunsFollowsEveryChangeFromTheNextFrame) {
  // The nodes a frame runs are kept from frame to frame; each change below must show in the
  // frame after it. The journal outlives the tree, which writes to it as it goes.
  std::vector<std::string> j;
  fw::SceneTree tree;
  auto* a = tree.root()->add<Probe>("A", &j);
  auto* b = tree.root()->add<Probe>("B", &j);
  // Clears first, so whatever setup calls wrote, such as C entering the tree, stays out of the
  // result. The journal is returned as a copy.
  auto run = [&] {
    j.clear();
    tree.frame(kDt);
    return j;
  };
  using Ran = std::vector<std::string>;
  EXPECT_EQ(run(), (Ran{"fixed A", "fixed B", "process A", "process B"}));
  EXPECT_EQ(run(), (Ran{"fixed A", "fixed B", "process A", "process B"})) << "nothing changed";
  a->set_process(false);
  EXPECT_EQ(run(), (Ran{"fixed A", "fixed B", "process B"}));
  // The two switches are independent: B loses its fixed pass and keeps its ordinary one.
  b->set_fixed_process(false);
  EXPECT_EQ(run(), (Ran{"fixed A", "process B"}));
  a->set_process(true);
  b->set_fixed_process(true);
  b->add<Probe>("C", &j);
  // Nodes switched back on return to their place in tree order, and C runs right after its parent.
  EXPECT_EQ(run(), (Ran{"fixed A", "fixed B", "fixed C", "process A", "process B", "process C"}));
  tree.set_paused(true);
  // C inherits the mode from B, so both run while A is held.
  b->set_pause_mode(fw::PauseMode::Always);
  EXPECT_EQ(run(), (Ran{"fixed B", "fixed C", "process B", "process C"}));
  b->set_pause_mode(fw::PauseMode::Inherit);
  EXPECT_EQ(run(), Ran{});
  tree.set_paused(false);
  b->queue_free();
  // A queued node gets no further processing even in the frame that removes it; just its exit
  // hooks appear, child before parent.
  EXPECT_EQ(run(), (Ran{"fixed A", "process A", "exit C", "exit B"}));
  EXPECT_EQ(run(), (Ran{"fixed A", "process A"}));
}

TEST(Timer, RepeatsPausesAndStops) {
  fw::SceneTree tree;
  auto* t = tree.root()->add<fw::Timer>("T", 0.1, false);
  int n = 0;
  t->timeout.connect([&] { ++n; });
  t->start();
  for (int i = 0; i < 60; ++i) tree.frame(kDt);
  // Every 0.1 s is six frames, so 60 frames give 10 timeouts. Slipping one frame per round would
  // give 8.
  EXPECT_EQ(n, 10);
  t->set_paused(true);
  for (int i = 0; i < 60; ++i) tree.frame(kDt);
  EXPECT_EQ(n, 10);
  t->set_paused(false);
  t->stop();
  for (int i = 0; i < 60; ++i) tree.frame(kDt);
  EXPECT_EQ(n, 10);
  // A stopped timer reports zero, not what was left when it stopped.
  EXPECT_EQ(t->time_left(), 0.0);
}

TEST(InputMap, JustPressedLastsOneFrame) {
  fw::SceneTree tree;
  // Events wait in a queue until a frame takes them in, so each push below is followed by one.
  // Return serves both "next" and "ui_accept".
  tree.push_input(fw::InputEvent::key_event(fw::keys::Return, true));
  tree.frame(kDt);
  EXPECT_TRUE(tree.input_map().is_action_just_pressed("next"));
  EXPECT_TRUE(tree.input_map().is_action_pressed("ui_accept"));
  tree.frame(kDt);
  EXPECT_FALSE(tree.input_map().is_action_just_pressed("next"));
  // The key is still down: the just-pressed state has passed, but the pressed state lasts until
  // the release.
  EXPECT_TRUE(tree.input_map().is_action_pressed("next"));
  tree.push_input(fw::InputEvent::key_event(fw::keys::Return, false));
  tree.frame(kDt);
  EXPECT_TRUE(tree.input_map().is_action_just_released("next"));
  EXPECT_FALSE(tree.input_map().is_action_pressed("next"));
  // A touch release ends a drag like the mouse button does.
  tree.push_input(fw::InputEvent::touch({10, 10}, true));
  tree.frame(kDt);
  EXPECT_TRUE(tree.input_map().is_action_pressed("drag"));
  tree.push_input(fw::InputEvent::touch({10, 10}, false));
  tree.frame(kDt);
  EXPECT_TRUE(tree.input_map().is_action_just_released("drag"));
}

TEST(SceneTree, InputHandledStopsLaterNodes) {
  fw::SceneTree tree;
  struct Eater : fw::Node {
    int got = 0;
    bool eat = false;
    void input(const fw::InputEvent&) override {
      ++got;
      // Handling is flagged on the tree, which then stops passing this event on to later nodes.
      if (eat) tree()->set_input_as_handled();
    }
  };
  auto* first = tree.root()->add<Eater>();
  auto* second = tree.root()->add<Eater>();
  // Only the first node eats. The second would count the event if it arrived.
  first->eat = true;
  tree.push_input(fw::InputEvent::key_event(fw::keys::Space, true));
  tree.frame(kDt);
  EXPECT_EQ(first->got, 1);
  EXPECT_EQ(second->got, 0);
}

// The screen that comes next is handed, as a copy that never enters the tree, to whoever draws
// it; without a listener nothing is built at all.
TEST(SceneTree, PreparingAScreenHandsOverACopyThatNeverEntersTheTree) {
  fw::SceneTree tree;
  std::vector<std::string> journal;
  int built = 0;
  tree.registry().add("game/Next", [&] {
    ++built;
    return std::make_unique<Probe>("Next", &journal);
  });
  // No handler is set yet, so the builder must not run.
  tree.prepare_scene("game/Next");
  EXPECT_EQ(built, 0);

  std::vector<std::string> handed;
  // The screen comes by reference, so its name is copied out instead of keeping a pointer to it.
  tree.prepare_handler = [&](fw::Node& screen) {
    handed.push_back(screen.name());
    EXPECT_FALSE(screen.is_inside_tree());
  };
  tree.prepare_scene("game/Next");
  // An unregistered id must neither build anything nor reach the handler.
  tree.prepare_scene("game/Unknown");
  tree.frame(kDt);
  EXPECT_EQ(handed, std::vector<std::string>{"Next"});
  EXPECT_EQ(built, 1);
  EXPECT_TRUE(journal.empty()) << "no hook of the copy ran";
  // Preparing a screen does not make it the current one, even after a frame has passed.
  EXPECT_EQ(tree.current_scene(), nullptr);
}

}  // namespace
