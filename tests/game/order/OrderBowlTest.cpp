// Order tickets on the counter: what a ticket draws when it hangs, how it closes on a judged
// order and brings the next one, and the condiment notice it asks for once per play-through.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/IngredientsManager.h"
#include "game/TableContent/SauceLevel.h"
#include "game/foods/food_visual.h"
#include "game/system/Assists.h"
#include "game/ui/CondimentNotice.h"
#include "game/order/OrderFixture.h"

namespace gametest {
namespace {

using OrderBowlTest = OrderTest;

std::string dn(const std::string& key) { return game::IngredientsManager::display_name(key); }

int count_with(const std::vector<std::string>& items, const char* word) {
  return static_cast<int>(std::count_if(items.begin(), items.end(), [word](const std::string& k) {
    return k.find(word) != std::string::npos;
  }));
}

// The images shown in a ticket's slots under `part`, in slot order.
std::vector<std::string> shown(const fw::Node& order, const std::string& part,
                               std::initializer_list<const char*> slots) {
  std::vector<std::string> out;
  for (const char* slot : slots) {
    const fw::Node* s = order.find("Card/" + part + "/" + slot);
    if (!s) {
      ADD_FAILURE() << "no slot " << part << "/" << slot;
      continue;
    }
    for (const auto& child : s->children())
      if (auto* v = dynamic_cast<const game::food_visual*>(child.get())) out.push_back(v->texture());
  }
  return out;
}

TEST_F(OrderBowlTest, ATicketDrawsAWholeOrderAsItHangs) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    pm().new_order();
    game::OrderBowlPattern* order = start_order();
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order_bowls().size(), 1u);
    EXPECT_EQ(order->parent(), at("OrderArea/Anchor"));

    // The record: one noodle, one drink, one to three toppings, and no condiment while none is
    // unlocked.
    const std::vector<std::string>& items = pm().customer_order_item;
    const int toppings = count_with(items, "Foods");
    EXPECT_EQ(count_with(items, "Noodle"), 1);
    EXPECT_EQ(count_with(items, "Drink"), 1);
    EXPECT_GE(toppings, 1);
    EXPECT_LE(toppings, 3);
    EXPECT_EQ(count_with(items, "Condiment"), 0);
    EXPECT_EQ(items.size(), static_cast<std::size_t>(toppings + 2));

    // The ticket shows each item in its place.
    const std::vector<std::string> foods = shown(*order, "FoodsAreaOrder", {"Food1", "Food2", "Food3"});
    EXPECT_EQ(foods, std::vector<std::string>(toppings, "assets/Foods/carrots.png"));
    EXPECT_EQ(shown(*order, "FoodsAreaOrder", {"Food1"}).size(), 1u) << "the first slot fills first";
    EXPECT_EQ(shown(*order, "NoodleAreaOrder", {"Anchor"}).size(), 1u);
    EXPECT_EQ(shown(*order, "DrinkAreaOrder", {"Anchor"}).size(), 1u);
    EXPECT_TRUE(shown(*order, "CondimentsAreaOrder", {"Condiments1"}).empty());

    // Every item names itself on hover as its button on the table does, and the noodle's
    // thickness is written under it.
    auto key_of = [&](const char* word) {
      return *std::find_if(items.begin(), items.end(),
                           [word](const std::string& k) { return k.find(word) != std::string::npos; });
    };
    auto visual = [&](const std::string& slot) {
      const fw::Node* s = order->find("Card/" + slot);
      return s && s->child_count() ? dynamic_cast<game::food_visual*>(s->child(0)) : nullptr;
    };
    const std::pair<const char*, std::string> named[] = {{"FoodsAreaOrder/Food1", "Carrots"},
                                                         {"NoodleAreaOrder/Anchor", dn(key_of("Noodle"))},
                                                         {"DrinkAreaOrder/Anchor", dn(key_of("Drink"))}};
    for (const auto& [slot, name] : named) {
      game::food_visual* v = visual(slot);
      ASSERT_NE(v, nullptr) << slot;
      EXPECT_EQ(v->tooltip(), name) << slot;
    }
    EXPECT_EQ(order->find_as<fw::Label>("Card/NoodleAreaOrder/Thickness/Text")->text(),
              game::IngredientsManager::thickness(key_of("Noodle")));
    EXPECT_TRUE(order->find_as<fw::Control>("Card/NoodleAreaOrder/Thickness")->visible());
    seconds(0.5);  // the ticket has dropped into place
    game::food_visual* drink = visual("DrinkAreaOrder/Anchor");
    tree->push_input(fw::InputEvent::mouse_motion(drink->get_global_rect().center()));
    frames(1);
    EXPECT_EQ(gui->hovered(), drink) << "the pointer finds the item under it";

    // Two soups that share the bar, and the chart shows each with its ordered units.
    const fw::Value& soups = pm().customer_sauce_fill_dict;
    const int dashi = static_cast<int>(soups["Sauce_dashi_stock"]["amount"].as_int());
    const int chicken = static_cast<int>(soups["Sauce_chicken_stock"]["amount"].as_int());
    EXPECT_EQ(dashi + chicken, 100);
    EXPECT_GE(std::min(dashi, chicken), 10);
    auto* chart = order->find_as<game::SauceLevel>("Card/sauce_level/SauceLevel");
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->bands().size(), 2u);
    for (const auto& band : chart->bands())
      EXPECT_EQ(band.units(), soups[band.soup]["amount"].as_int()) << band.soup;

    for (const char* key : {"food", "condiments", "drink"})
      EXPECT_EQ(g().save_bowl_pattern[key], fw::Value(fw::Value::List{})) << key;

    bowl().cancel_order();
    frames(1);
    ASSERT_TRUE(order_bowls().empty());
  }
}

TEST_F(OrderBowlTest, TheSoupTagsStayReadableWhereTheyReachThePictures) {
  game::set_assist("large_text", true);
  pm().new_order();
  game::OrderBowlPattern* order = start_order();
  ASSERT_NE(order, nullptr);
  seconds(0.5);  // the ticket has dropped into place
  auto* chart = order->find_as<game::SauceLevel>("Card/sauce_level/SauceLevel");
  ASSERT_NE(chart, nullptr);
  // The longest soup names.
  const fw::Value colour = game::SauceLevel::color_value({0.5, 0.4, 0.3, 1});
  chart->display_value(fw::Value::Table{
      {"Sauce_unseasoned_rice_vinegar", fw::Value::Table{{"amount", 90}, {"color", colour}}},
      {"Sauce_chicken_broth", fw::Value::Table{{"amount", 10}, {"color", colour}}},
  });
  const std::vector<game::SauceLevel::Tag> tags = chart->tags();
  ASSERT_EQ(tags.size(), 2u);
  // Whatever a tag reaches into is drawn before it, so it never covers a name or its units.
  const fw::Node* card = order->find("Card");
  auto drawn_at = [card](const fw::Node* n) {
    while (n && n->parent() != card) n = n->parent();
    return n ? n->index_in_parent() : -1;
  };
  const fw::Vec2 at = chart->get_global_rect().position;
  int reached = 0;
  for (const char* slot : {"Card/FoodsAreaOrder/Food1", "Card/OrderBowlImage", "Card/NoodleAreaOrder/Anchor",
                           "Card/CondimentsAreaOrder/Condiments1", "Card/DrinkAreaOrder/Anchor"}) {
    const auto* picture = order->find_as<fw::Control>(slot);
    ASSERT_NE(picture, nullptr) << slot;
    const fw::Rect2 p = picture->get_global_rect();
    for (const auto& tag : tags) {
      const fw::Rect2 r{at + tag.rect.position, tag.rect.size};
      if (r.end().x <= p.position.x || p.end().x <= r.position.x || r.end().y <= p.position.y ||
          p.end().y <= r.position.y)
        continue;
      ++reached;
      EXPECT_GT(drawn_at(chart), drawn_at(picture)) << tag.text << " lies under " << slot;
    }
  }
  EXPECT_GT(reached, 0) << "the case no longer shows the fault: the tags reach no picture";
  // The rating's stamp still lands over everything.
  EXPECT_GT(drawn_at(order->find("Card/Stamp")), drawn_at(chart));
  bowl().cancel_order();
  frames(1);
}

TEST_F(OrderBowlTest, WalkthroughOrdersHaveOneTopping) {
  g().walkthrough_mode = true;
  im().unclock_foods_menu.as_list().push_back("Foods_2");
  for (int round = 0; round < 8; ++round) {
    pm().new_order();
    start_order();
    EXPECT_EQ(count_with(pm().customer_order_item, "Foods"), 1) << round;
    bowl().cancel_order();
    frames(1);
  }
}

TEST_F(OrderBowlTest, ClosingStampsTheRatingThenBringsTheNextOrder) {
  g().set_mood(50);
  int next_orders = 0;
  bowl().reset_serving_bowl.connect([&] { ++next_orders; });
  game::OrderBowlPattern* order = start_order();
  fw::Node* first_serving_bowl = tree->first_tagged("serving_bowl");
  seconds(1);
  game::TimeOut* bar = timer_bar();
  ASSERT_NE(bar, nullptr);

  // Serve exactly what was ordered; the visit cycle would clear the record in its reaction.
  std::vector<std::pair<std::string, int>> soups;
  for (const auto& [soup, entry] : pm().customer_sauce_fill_dict.as_table())
    if (entry["amount"].as_int() > 0) soups.emplace_back(soup, static_cast<int>(entry["amount"].as_int()));
  serve(pm().customer_order_item, soups);
  pm().check_the_order();
  pm().new_order();

  EXPECT_TRUE(bar->timer()->paused());
  EXPECT_TRUE(bar->is_queued_for_deletion());
  EXPECT_EQ(order->find_as<fw::Label>("Card/Accuracy")->text(), "100% Perfect");
  auto* anim = order->find_as<fw::AnimationPlayer>("AnimationPlayer");
  EXPECT_EQ(anim->current_animation(), "close");
  frames(1);
  EXPECT_EQ(order->find("Card/TimeOut"), nullptr);

  // Nothing new while the stamp is read.
  seconds(anim->current_length() - 0.1);
  EXPECT_EQ(next_orders, 0);
  EXPECT_EQ(order_bowl(), order);
  EXPECT_TRUE(pm().customer_order_item.empty());

  seconds(0.2);
  EXPECT_EQ(next_orders, 1);
  ASSERT_EQ(order_bowls().size(), 1u);
  EXPECT_NE(order_bowl(), order);
  EXPECT_NE(timer_bar(), nullptr);
  EXPECT_FALSE(pm().customer_order_item.empty()) << "the next ticket drew the next order";
  ASSERT_EQ(tree->nodes_tagged("serving_bowl").size(), 1u);
  EXPECT_NE(tree->first_tagged("serving_bowl"), first_serving_bowl);
}

// The stamp says whether the customer is pleased: a high percentage can still be a bad bowl on
// hard, and a low one a good bowl on easy. Under it the ticket says what was wrong; a perfect
// bowl shows its rating alone.
TEST_F(OrderBowlTest, TheStampsColourFollowsTheVerdictAndItsNotesSayWhatWasWrong) {
  struct Case {
    const char* difficulty;
    int left_out;  // ordered items missing from the bowl
    const char* rating;
    bool satisfied;
    const char* notes;
  };
  const Case cases[] = {
      {"hard", 1, "83% Bad", false, "\u2022 Carrots missing"},
      {"easy", 2, "67% Good", true, "\u2022 Carrots missing\n\u2022 Chashu pork missing"},
      {"normal", 2, "67% Awful", false, "\u2022 Carrots missing\n\u2022 Chashu pork missing"},
      {"normal", 0, "100% Perfect", true, ""}};
  g().set_mood(50);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rating);
    g().difficulty = c.difficulty;
    g().game_mode(c.difficulty);
    game::OrderBowlPattern* ticket = start_order();
    pm().new_order();
    bowl().reset();
    const std::vector<std::string> items{"Foods_1", "Foods_2", "Drink_1", "Noodle_1"};
    order(items, {{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}});
    serve(std::vector<std::string>(items.begin() + c.left_out, items.end()),
          {{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}});
    pm().check_bowl();
    pm().order_accuracy.emit(pm().display_accuracy_per_order());

    auto* label = ticket->find_as<fw::Label>("Card/Accuracy");
    EXPECT_EQ(label->text(), c.rating);
    const fw::Color ink =
        c.satisfied ? game::OrderBowlPattern::kStampSatisfied : game::OrderBowlPattern::kStampUnsatisfied;
    EXPECT_EQ(label->font_color_override(), std::optional<fw::Color>(ink));
    auto* notes = ticket->find_as<fw::Control>("Card/Notes");
    EXPECT_EQ(notes->visible(), *c.notes != '\0');
    EXPECT_EQ(ticket->find_as<fw::Label>("Card/Notes/Text")->text(), c.notes);
    if (notes->visible()) {
      EXPECT_GE(notes->position().y, label->position().y + label->size().y)
          << "the notes sit under the stamp";
      EXPECT_LE(notes->position().y + notes->size().y, ticket->size().y) << "and on the ticket";
    }
    bowl().cancel_order();
    pm().new_order();
    frames(1);
  }
}

TEST_F(OrderBowlTest, LongNotesAreSummedUpInALastLine) {
  using Lines = std::vector<std::string>;
  const Lines four{"a", "b", "c", "d"};
  EXPECT_EQ(game::OrderBowlPattern::note_lines(four), four);
  EXPECT_EQ(game::OrderBowlPattern::note_lines({"a", "b", "c", "d", "e", "f"}),
            (Lines{"a", "b", "c", "and 3 more"}));
}

// At an order change the old ticket lifts off and the new one drops in; the bowl meanwhile
// stays in view, so the counter never stands bare.
TEST_F(OrderBowlTest, AtAnOrderChangeTheBowlOrTheTicketIsAlwaysInView) {
  g().set_mood(50);
  game::OrderBowlPattern* first = start_order();
  seconds(1);
  pm().check_the_order();
  pm().new_order();
  double least = 1.0;
  for (int i = 0; i < 4 * 60; ++i) {
    frames(1);
    auto alpha = [](fw::Node* n) {
      auto* c = dynamic_cast<fw::CanvasItem*>(n);
      return c && c->is_visible_in_tree() ? c->modulate().a : 0.0;
    };
    game::OrderBowlPattern* ticket = order_bowl();
    const double ticket_alpha = ticket ? alpha(ticket->find("Card")) : 0.0;
    least = std::min(least, std::max(ticket_alpha, alpha(tree->first_tagged("serving_bowl"))));
  }
  EXPECT_NE(order_bowl(), first) << "the next order came";
  EXPECT_GE(least, 0.9);
}

// A customer who leaves takes the ticket down mid-close: no next order may follow.
TEST_F(OrderBowlTest, ATicketTakenDownBeforeItClosesDrawsNoNextOrder) {
  g().set_mood(50);
  int next_orders = 0;
  bowl().reset_serving_bowl.connect([&] { ++next_orders; });
  start_order();
  pm().order_accuracy.emit("0% Terrible");
  seconds(0.5);
  pm().new_order();
  bowl().cancel_order();
  seconds(3);
  EXPECT_EQ(next_orders, 0);
  EXPECT_TRUE(order_bowls().empty());
  EXPECT_TRUE(pm().customer_order_item.empty());
}

TEST_F(OrderBowlTest, TheFirstCondimentOrderOfAPlayThroughAsksForTheNotice) {
  im().unclock_foods_menu.as_list().push_back("Condiment_1");
  int asked = 0;
  gp().display_condiment_notif.connect([&] { ++asked; });
  auto* notice = at<game::CondimentNotice>("CondimentNotice");
  ASSERT_NE(notice, nullptr);

  auto order_round = [&] {
    pm().new_order();
    game::OrderBowlPattern* order = start_order();
    const bool with_condiment = count_with(pm().customer_order_item, "Condiment") == 1;
    EXPECT_EQ(shown(*order, "CondimentsAreaOrder", {"Condiments1"}).size(), with_condiment ? 1u : 0u);
    if (notice->showing()) click(notice->find_as<fw::Control>("Root/Card/Ok"));
    bowl().cancel_order();
    frames(1);
    return with_condiment;
  };

  int condiment_orders = 0;
  for (int round = 0; round < 16; ++round) condiment_orders += order_round() ? 1 : 0;
  ASSERT_GE(condiment_orders, 2) << "the draw should ask for a condiment about every second order";
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(g().notif_cond["condiment_notif"].as_bool());

  // A new play-through explains condiments again.
  g().reset_global();
  im().unclock_foods_menu.as_list().push_back("Condiment_1");
  bool with_condiment = false;
  for (int round = 0; round < 40 && !with_condiment; ++round) with_condiment = order_round();
  ASSERT_TRUE(with_condiment);
  EXPECT_EQ(asked, 2);
}

TEST_F(OrderBowlTest, TheCondimentNoticeHoldsThePauseUntilOk) {
  auto* notice = at<game::CondimentNotice>("CondimentNotice");
  auto* root = notice->find_as<fw::Control>("Root");
  auto* ok = notice->find_as<fw::Control>("Root/Card/Ok");
  EXPECT_FALSE(root->visible());

  gp().display_notif("condiment_notif");
  EXPECT_TRUE(notice->showing());
  EXPECT_TRUE(tree->paused());
  EXPECT_TRUE(root->visible());
  EXPECT_TRUE(g().notif_cond["condiment_notif"].as_bool());
  frames(30);  // the notice plays and takes input while the game is paused
  click(ok);
  EXPECT_FALSE(notice->showing());
  EXPECT_FALSE(tree->paused());
  frames(30);
  EXPECT_FALSE(root->visible());

  // Over a game someone else paused, OK leaves the pause to them. Enter answers it as well.
  tree->set_paused(true);
  gp().display_notif("condiment_notif");
  frames(30);
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, true));
  frames(1);
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, false));
  frames(1);
  EXPECT_FALSE(notice->showing());
  EXPECT_TRUE(tree->paused());
}

}  // namespace
}  // namespace gametest
