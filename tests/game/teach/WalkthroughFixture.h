// The walkthrough screen played through synthetic pointer input: the order read off its
// ticket, each step done on the table as a player does it, and what the guide shows.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/TextureRect.h"
#include "game/DragNDropPanel.h"
#include "game/SpeechBox.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/SauceLevel.h"
#include "game/TableContent/ServingArea.h"
#include "game/TableContent/TableContent.h"
#include "game/shop/ShopFixture.h"
#include "game/shop/TicketReader.h"
#include "game/ui/Prompt.h"
#include "walkthrough/walkthrough.h"

namespace gametest {

// Gives the walkthrough and toast tests a running shop screen, the moves of a player, and readers
// for what the guide displays. Opening a scene caches raw pointers to its parts, and nearly every
// helper works through them, so they must be found again after each scene change. An order is
// played by greeting the customer, reading the ticket, and passing that reading to the cooking,
// pouring, topping and drink steps. The guide's side is read both as controls to use and as
// rectangles drawn, and points_at() holds the two against each other.
class WalkthroughFixture : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
    open(game::Globals::path_walkthrough);
  }

  void open(const std::string& id) {
    ASSERT_TRUE(tree->set_current_scene(id));
    frames(1);
    rebind();
  }
  // Finds the screen's parts again, after a reload.
  void rebind() {
    // The tree owns these nodes, so pointers from an earlier scene must not be used. On a screen
    // without the walkthrough, such as the shop map, guide becomes null.
    screen = tree->current_scene();
    guide = screen->find_as<game::walkthrough>("walkthrough");
    speech = screen->find_as<game::SpeechBox>("SpeechBox");
    serving = screen->find_as<game::ServingArea>("TableContent/Body/ServingArea");
    pot = screen->find_as<game::Pot>("TableContent/Body/NoodleArea/CookingArea/Pot");
    table = screen->find_as<game::TableContent>("TableContent");
  }

  // Looked up on each call because the ticket comes and goes with the order; null while there is
  // none.
  fw::Control* order_bowl() { return dynamic_cast<fw::Control*>(tree->first_tagged("bowl_order")); }

  template <typename F>
  bool wait_for(F done, double limit) {
    // The limit is in seconds at 60 frames each, so 5.0 allows 300 frames. The condition is tested
    // before each frame, so one already met costs no time, and once more after the last.
    for (int i = 0; i < limit * 60; ++i) {
      if (done()) return true;
      frames(1);
    }
    return done();
  }

  // The table's control for an ingredient key.
  fw::Control* control(const std::string& key) {
    // Searches depth first with a stack, last child first. A node with the right name that is not
    // a control is passed over, but its children are still searched.
    std::vector<fw::Node*> todo{screen->find("TableContent/Body")};
    while (!todo.empty()) {
      fw::Node* n = todo.back();
      todo.pop_back();
      if (n->name() == key)
        if (auto* c = dynamic_cast<fw::Control*>(n)) return c;
      for (const auto& child : n->children()) todo.push_back(child.get());
    }
    return nullptr;
  }
  fw::Control* serve_button() { return serving->serve_button(); }

  // The customer walks in and asks; the player skips the line and waits for the ticket.
  void greet() {
    ASSERT_TRUE(wait_for([&] { return speech->visible(); }, 5.0));
    seconds(0.5);
    click(speech->skip_button());
    // Both are needed: read_order() reads the ticket, and the later steps need the order open.
    ASSERT_TRUE(wait_for([&] { return order_bowl() != nullptr && serving->order_open(); }, 5.0));
    seconds(0.5);  // the ticket swings into view
  }

  TicketOrder read_order() { return read_ticket(order_bowl()); }

  // --- the steps, by pointer ---
  void cook_noodle(const std::string& noodle) {
    drag(centre(control(noodle)), centre(pot));
    ASSERT_TRUE(wait_for([&] { return pot->serve_button()->is_visible_in_tree(); }, 5.0));
  }
  void serve_noodle() { click(pot->serve_button()); }
  void pour(const TicketOrder& o) {
    for (const auto& [soup, units] : o.soups) hold(control(soup), units);
  }
  void add_toppings(const TicketOrder& o) {
    for (const std::string& t : o.toppings) click(control(t));
    if (o.condiment) click(control(*o.condiment));
  }
  void pick_drink(const TicketOrder& o) { click(control(o.drink)); }
  void toggle_table() {
    click(table->show_hide_button());
    seconds(0.6);
  }

  // --- what the guide shows ---
  bool shown(const char* child) {
    auto* item = guide->find_as<fw::CanvasItem>(child);
    return item && item->is_visible_in_tree();
  }
  // The marker keeps a hidden hint apart from one that is shown with empty text, as in the closing
  // phase.
  std::string hint_text() { return shown("text") ? guide->hint()->text() : std::string("(hidden)"); }
  std::vector<fw::Rect2> rings() {
    auto* h = guide->find_as<game::WalkthroughHighlight>("phase" + std::to_string(guide->current_phase));
    return h && h->is_visible_in_tree() ? h->targets : std::vector<fw::Rect2>{};
  }
  // The controls ringed now, each as the player sees it.
  std::vector<fw::Control*> ringed() {
    std::vector<fw::Control*> out;
    for (fw::Control* c : guide->phase_targets())
      if (c->is_visible_in_tree()) out.push_back(c);
    return out;
  }
  // Strict comparisons mean touching edges do not count: a box ending at x = 100 and one starting
  // there do not overlap.
  static bool overlaps(const fw::Rect2& a, const fw::Rect2& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
  }
  // True when the rings sit on exactly `expected` and the hint card covers none of them.
  ::testing::AssertionResult points_at(std::vector<fw::Control*> expected) {
    // Lets the guide catch up with the step just made before it is read.
    frames(1);
    std::vector<fw::Control*> got = ringed();
    // Order matters as well as content, so callers list controls in the guide's own order. Past
    // this check expected holds no null, since ringed() never returns one.
    if (got != expected) {
      auto names = [](const std::vector<fw::Control*>& v) {
        std::string s;
        for (auto* c : v) s += (c ? c->name() : "null") + " ";
        return s;
      };
      return ::testing::AssertionFailure()
             << "rings on [" << names(got) << "], expected [" << names(expected) << "]";
    }
    // The targets can be right while the drawing is not, so the drawn rectangles are checked
    // separately; a hidden highlight counts as no rings.
    const std::vector<fw::Rect2> r = rings();
    if (r.size() != expected.size()) return ::testing::AssertionFailure() << r.size() << " rings drawn";
    for (std::size_t i = 0; i < r.size(); ++i) {
      if (r[i] != expected[i]->get_global_rect())
        return ::testing::AssertionFailure() << "ring off its control";
      if (overlaps(guide->hint()->card_rect(), r[i]))
        return ::testing::AssertionFailure() << "the hint covers " << expected[i]->name();
    }
    return ::testing::AssertionSuccess();
  }

  game::Prompt* prompt() { return guide ? guide->ending_prompt() : nullptr; }
  // Needs a screen with the guide on it. Either answer changes the scene, so call rebind() once
  // the new one is up.
  void answer(bool yes) {
    auto* button = prompt()->find_as<fw::Control>(yes ? "Root/Panel/Confirm" : "Root/Panel/Decline");
    ASSERT_NE(button, nullptr);
    click(button);
  }

  fw::Node* screen = nullptr;
  game::walkthrough* guide = nullptr;
  game::SpeechBox* speech = nullptr;
  game::ServingArea* serving = nullptr;
  game::Pot* pot = nullptr;
  game::TableContent* table = nullptr;
};

}  // namespace gametest
