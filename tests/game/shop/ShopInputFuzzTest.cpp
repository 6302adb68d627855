// Random hands on the shop screen: thousands of frames of clicks, holds, drags, touches and
// keys in any order and at any speed. Nothing may crash, and the bowl never holds more than it
// can. The hand reaches the pause menu and its dialogs too; like a player it backs out with
// Escape when the game has stood still a while, which must always get the shop running again.
#include <algorithm>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "framework/core/Rng.h"
#include "game/Globals.h"

namespace gametest {
namespace {

class ShopInputFuzzTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    g().reset_global();
    g().game_mode("hard");
    // The way back to the main menu leads somewhere the hand can come back from.
    if (!tree->registry().has(game::Globals::path_menu))
      tree->registry().add(game::Globals::path_menu, [] { return std::make_unique<fw::Node>("Menu"); });
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
  }

  // Points worth hitting often: the centres of the screen's controls that take the pointer.
  std::vector<fw::Vec2> targets() {
    fw::Gui::update_layout(tree->root());
    std::vector<fw::Vec2> out;
    collect(tree->current_scene(), out);
    return out;
  }
  void collect(fw::Node* n, std::vector<fw::Vec2>& out) {
    // This hand aims at the shop; the pause menu has a hand of its own (PauseMenuFuzzTest).
    if (n->name() == "PauseMenu") return;
    if (auto* c = dynamic_cast<fw::Control*>(n); c && c->mouse_filter() != fw::MouseFilter::Ignore)
      out.push_back(c->get_global_rect().center());
    for (const auto& child : n->children()) collect(child.get(), out);
  }

  void check_bowl(int frame) {
    const game::BowlManager& b = bowl();
    ASSERT_LE(b.food_in_bowl, 3) << frame;
    ASSERT_LE(b.condiment_in_bowl, 1) << frame;
    ASSERT_LE(b.noodle_in_bowl, 1) << frame;
    ASSERT_LE(b.drink_in_bowl, 1) << frame;
    ASSERT_GE(b.sauce_fill_amount, 0) << frame;
    ASSERT_LE(b.sauce_fill_amount, 100) << frame;
    int credited = 0;
    for (const auto& [soup, entry] : b.sauce_fill_dict.as_table()) credited += entry["amount"].as_int();
    ASSERT_LE(credited, 99) << frame;
    ASSERT_EQ(b.bowl_item.size(), static_cast<std::size_t>(b.food_in_bowl + b.condiment_in_bowl +
                                                           b.noodle_in_bowl + b.drink_in_bowl))
        << frame;
    ASSERT_GE(g().mood(), 0) << frame;
    ASSERT_LE(g().mood(), 100) << frame;
  }
};

TEST_F(ShopInputFuzzTest, RandomPointerActionsNeverBreakTheBowl) {
  fw::Rng rng(424242);
  std::vector<fw::Vec2> spots = targets();
  const int kFrames = 6000;
  bool down = false;
  int still = 0;                     // frames in a row the game has been paused
  std::size_t judged = 0, seen = 0;  // orders judged over every visit; this visit's count
  for (int frame = 0; frame < kFrames && !HasFatalFailure(); ++frame) {
    if (frame % 300 == 0) spots = targets();  // orders come and go
    if (tree->current_scene_id() != "game/Map" && !tree->has_pending_scene_change()) {
      // The hand went back to the main menu; it comes back to a fresh shop.
      g().reset_global();
      g().game_mode("hard");
      ASSERT_TRUE(tree->set_current_scene("game/Map")) << frame;
      spots = targets();
    }
    const std::size_t now = pm().orders_result.size();
    if (now > seen) judged += now - seen;
    seen = now;  // a reset on the way to the menu starts the count again
    still = tree->paused() ? still + 1 : 0;
    if (still > 240) {
      tree->push_input(fw::InputEvent::key_event(fw::keys::Escape, true));
      tree->push_input(fw::InputEvent::key_event(fw::keys::Escape, false));
    }
    const int action = static_cast<int>(rng.randi() % 100);
    fw::Vec2 at = spots.empty() || action % 3 == 0
                      ? fw::Vec2{rng.randf_range(-40, 1960), rng.randf_range(-40, 1120)}
                      : spots[rng.randi() % spots.size()];
    if (action < 40) {
      tree->push_input(fw::InputEvent::mouse_motion(at, at - pointer_));
      pointer_ = at;
    } else if (action < 60) {
      tree->push_input(fw::InputEvent::mouse_button(pointer_, !down));
      down = !down;
    } else if (action < 75) {  // a quick click where the pointer is
      tree->push_input(fw::InputEvent::mouse_button(pointer_, true));
      tree->push_input(fw::InputEvent::mouse_button(pointer_, false));
      down = false;
    } else if (action < 82) {
      tree->push_input(fw::InputEvent::touch(at, rng.randi() % 2 == 0));
    } else if (action < 86) {
      tree->push_input(fw::InputEvent::mouse_button(at, rng.randi() % 2 == 0, fw::MouseButton::Right));
    } else if (action < 92) {
      const int keys[] = {fw::keys::Escape, fw::keys::Space, fw::keys::Return, fw::keys::Tab, 'a'};
      const int k = keys[rng.randi() % 5];
      tree->push_input(fw::InputEvent::key_event(k, true));
      tree->push_input(fw::InputEvent::key_event(k, false));
    } else if (action < 94) {
      gui->release_pointer();  // the window loses focus mid-gesture
      down = false;
    }
    // else: a frame without input
    const int steps = action >= 96 ? 20 : 1;  // now and then the hand rests
    for (int s = 0; s < steps; ++s) {
      tree->frame(kFrame);
      check_bowl(frame);
    }
  }
  // Escape backs out of whatever is up, and nothing keeps the game paused.
  for (int i = 0; i < 6 && tree->paused(); ++i) {
    tree->push_input(fw::InputEvent::key_event(fw::keys::Escape, true));
    tree->push_input(fw::InputEvent::key_event(fw::keys::Escape, false));
    frames(30);
  }
  EXPECT_FALSE(tree->paused());
  // The screen is still there and still answers.
  EXPECT_EQ(tree->current_scene_id(), "game/Map");
  EXPECT_GT(judged, 0u);
}

}  // namespace
}  // namespace gametest
