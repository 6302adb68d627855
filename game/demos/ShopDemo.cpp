#include "game/demos/ShopDemo.h"

#include "framework/scene/SceneTree.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "framework/core/Rng.h"
#include "game/demos/DemoSeeds.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/TableContent/SauceLevel.h"
#include "game/system/Achievements.h"

namespace game {

namespace {

const char* kTable = "TableContent/Body/";

fw::Control* control_at(const fw::Node* screen, const std::string& path) {
  return screen ? dynamic_cast<fw::Control*>(screen->find(path)) : nullptr;
}

}  // namespace

ShopDemo::ShopDemo(Moment moment) : fw::Node("ShopDemo"), moment_(moment) {}

void ShopDemo::register_in(fw::SceneRegistry& registry) {
  const std::pair<const char*, Moment> demos[] = {{"game/demos/ShopDemo/later_stage", Moment::LaterStage},
                                                  {"game/demos/ShopDemo/ticket", Moment::Ticket},
                                                  {"game/demos/ShopDemo/toast", Moment::Toast},
                                                  {"game/demos/ShopDemo/pouring", Moment::Pouring},
                                                  {"game/demos/ShopDemo/dressed", Moment::Dressed},
                                                  {"game/demos/ShopDemo/rating", Moment::Rating},
                                                  {"game/demos/ShopDemo/bad_bowl", Moment::BadBowl}};
  for (const auto& [id, moment] : demos) {
    registry.add(id, [&registry, moment = moment] {
      demo_seeds_now();
      std::unique_ptr<fw::Node> map = registry.instance("game/Map");
      if (!map) return map;
      // First in the screen, so the state it sets is there before the customer arrives.
      auto* demo = map->add_child(std::make_unique<ShopDemo>(moment));
      map->move_child(demo, 0);
      return map;
    });
  }
}

void ShopDemo::enter_tree() {
  Globals& g = globals();
  if (moment_ == Moment::BadBowl) {
    // A forgiving difficulty, so it takes three slips to make the bowl a bad one.
    g.difficulty = "easy";
    g.game_mode("easy");
  }
  if (g.difficulty.is_null()) g.game_mode("normal");
  if (moment_ == Moment::LaterStage) {
    // Marumi back at the counter from a save, 51 orders and 22 minutes into her visit. Those
    // orders are replayed through the game's own rules (seven of them failed), so her stage,
    // mood, weight, growth, accuracy and the ingredients unlocked agree as in a real play.
    g.current_character = "Marumi";
    g.set_mood(static_cast<int>(g.characters["Marumi"]["mood"].as_int()));
    PlayerManager& pm = player_manager();
    GameProgram& gp = game_program();
    fw::Value& weight = g.character_weight;
    for (int i = 0; i < 51; ++i) {
      const bool satisfied = i % 7 != 3;
      pm.orders_result.push_back(satisfied);
      gp.mood_and_weight(satisfied);
      if (!satisfied) continue;
      gp.check_correct_order();
      weight["pounds"] =
          weight["pounds"].as_int() + static_cast<int64_t>(fw::Rng::global().randf_range(5, 10));
      // The growth a satisfied order gives the figure, carried in the weight.
      const fw::Vec2 scale = weight["scale"].as_vec2().is_zero() ? fw::Vec2{1, 1} : weight["scale"].as_vec2();
      weight["scale"] = scale + fw::Vec2{0.01, 0.01};
      weight["position"] = weight["position"].as_vec2() - fw::Vec2{5, 5};
    }
    g.characters["Marumi"]["mood"] = g.mood();
    g.order_accuracy = PlayerManager::check_order_accuracy(pm.orders_result);
    g.time = fw::Value::List{12, 22};
    // A player this far along has long since cooked her first noodle and seen the condiment
    // notice.
    g.notif_cond["noodle_notif"] = false;
    g.notif_cond["condiment_notif"] = true;
  }
}

void ShopDemo::ready() { plan(); }

void ShopDemo::then(std::function<bool()> ready, std::function<void()> act) {
  steps_.push_back({std::move(ready), std::move(act)});
}

void ShopDemo::pointer(bool down, const std::string& path) {
  fw::Control* c = control_at(parent(), path);
  if (!c || !tree()) return;
  tree()->push_input(fw::InputEvent::mouse_button(c->get_global_rect().center(), down));
}

void ShopDemo::move_to(const std::string& path) {
  fw::Control* c = control_at(parent(), path);
  if (!c || !tree()) return;
  tree()->push_input(fw::InputEvent::mouse_motion(c->get_global_rect().center()));
}

std::string ShopDemo::key_of_image(const std::string& image) const {
  for (const auto& [key, path] : ingredients_manager().ingredients.as_table())
    if (path.as_text() == image) return key;
  return {};
}

void ShopDemo::plan() {
  fw::Node* screen = parent();
  auto order = [this] { return tree()->first_tagged("bowl_order"); };
  auto wait = [this](int frames) {
    return [this, frames] { return ++wait_frames_ >= frames ? (wait_frames_ = 0, true) : false; };
  };
  auto click = [this](std::string path) {
    then([] { return true; }, [this, path] { move_to(path); });
    then([] { return true; }, [this, path] { pointer(true, path); });
    then([] { return true; }, [this, path] { pointer(false, path); });
  };

  if (moment_ == Moment::LaterStage) {
    then([order] { return order() != nullptr; });
    then(wait(50), [this] { tree()->set_paused(true); });
    return;
  }
  // The order line is skipped as soon as it shows.
  then([screen] {
    auto* box = control_at(screen, "SpeechBox");
    return box && box->visible();
  });
  then(wait(30));
  click("SpeechBox/MessageBox/DialogSkipButton");
  then([order] { return order() != nullptr; });
  then(wait(30));
  // The hand moves off the table so no tooltip shows, and the game holds with the fresh order.
  auto rest = [this, wait] {
    then([] { return true; }, [this] { tree()->push_input(fw::InputEvent::mouse_motion({1100, 560})); });
    then(wait(10), [this] { tree()->set_paused(true); });
  };
  if (moment_ == Moment::Ticket || moment_ == Moment::Toast) {
    if (moment_ == Moment::Toast)
      then([] { return true; },
           [] {
             const Achievements::Row& row = Achievements::achievements_static().front();
             globals().notify(row.content, fw::Value(row.title));
           });
    rest();
    return;
  }

  // The noodle of the order goes into the pot.
  auto noodle = std::make_shared<std::string>();
  then([] { return true; },
       [this, order, noodle] {
         auto* pic = dynamic_cast<fw::TextureRect*>(order()->find("Card/NoodleAreaOrder/Anchor")->child(0));
         *noodle = pic ? key_of_image(pic->texture()) : "Noodle_1";
       });
  then(
      [] { return true; },
      [this, noodle] { move_to(std::string(kTable) + "NoodleArea/CookingArea/NoodleContainer/" + *noodle); });
  then([] { return true; },
       [this, noodle] {
         pointer(true, std::string(kTable) + "NoodleArea/CookingArea/NoodleContainer/" + *noodle);
       });
  for (int i = 1; i <= 10; ++i)
    then([] { return true; },
         [this, i, noodle] {
           auto* from = control_at(parent(),
                                   std::string(kTable) + "NoodleArea/CookingArea/NoodleContainer/" + *noodle);
           auto* to = control_at(parent(), std::string(kTable) + "NoodleArea/CookingArea/Pot");
           if (from && to)
             tree()->push_input(fw::InputEvent::mouse_motion(
                 fw::lerp(from->get_global_rect().center(), to->get_global_rect().center(), i / 10.0)));
         });
  then([] { return true; }, [this] { pointer(false, std::string(kTable) + "NoodleArea/CookingArea/Pot"); });
  then([screen] {
    auto* serve = control_at(screen, std::string(kTable) + "NoodleArea/CookingArea/Pot/PotImage/Serve");
    return serve && serve->is_visible_in_tree();
  });
  click(std::string(kTable) + "NoodleArea/CookingArea/Pot/PotImage/Serve");

  // The soups of the chart, each held for its units.
  auto soups = std::make_shared<std::vector<std::pair<std::string, int>>>();
  then([] { return true; },
       [order, soups] {
         if (auto* chart = order()->find_as<SauceLevel>("Card/sauce_level/SauceLevel"))
           for (const auto& band : chart->bands()) soups->push_back({band.soup, band.units()});
       });
  auto held = std::make_shared<int>(0);
  auto soup_index = std::make_shared<std::size_t>(0);
  auto soup_path = [soups, soup_index] {
    return std::string(kTable) + "SauceArea/Grid/" +
           (*soup_index < soups->size() ? (*soups)[*soup_index].first : "");
  };
  then([] { return true; }, [this, soup_path] { move_to(soup_path()); });
  then([] { return true; }, [this, soup_path] { pointer(true, soup_path()); });
  if (moment_ == Moment::Pouring) {
    // Half way down the second soup, the hand stays on the button.
    then([soups, soup_index, held] { return ++*held >= (*soups)[0].second; },
         [this, soup_path, soup_index, held] {
           pointer(false, soup_path());
           ++*soup_index;
           *held = 0;
         });
    then([] { return true; }, [this, soup_path] { move_to(soup_path()); });
    then([] { return true; }, [this, soup_path] { pointer(true, soup_path()); });
    then([soups, held] { return ++*held >= (*soups)[1].second / 2; }, [this] { tree()->set_paused(true); });
    return;
  }
  // The bad bowl gets too much of the first soup, which leaves too little room for the second.
  const int overpour = moment_ == Moment::BadBowl ? 25 : 0;
  then([soups, soup_index, held, overpour] { return ++*held >= (*soups)[0].second + overpour; },
       [this, soup_path, soup_index, held] {
         pointer(false, soup_path());
         ++*soup_index;
         *held = 0;
       });
  then([] { return true; }, [this, soup_path] { move_to(soup_path()); });
  then([] { return true; }, [this, soup_path] { pointer(true, soup_path()); });
  then([soups, held] { return ++*held >= (*soups)[1].second; },
       [this, soup_path] { pointer(false, soup_path()); });

  // Toppings, condiment and drink, as the ticket shows them.
  auto picks = std::make_shared<std::vector<std::string>>();
  then([] { return true; },
       [this, order, picks] {
         for (const char* slot :
              {"Card/FoodsAreaOrder/Food1", "Card/FoodsAreaOrder/Food2", "Card/FoodsAreaOrder/Food3",
               "Card/CondimentsAreaOrder/Condiments1", "Card/DrinkAreaOrder/Anchor"}) {
           fw::Node* s = order()->find(slot);
           if (auto* pic = s && s->child_count() ? dynamic_cast<fw::TextureRect*>(s->child(0)) : nullptr)
             picks->push_back(key_of_image(pic->texture()));
         }
         // The bad bowl gets the drink beside the one ordered.
         if (moment_ == Moment::BadBowl && !picks->empty() && picks->back().rfind("Drink_", 0) == 0)
           picks->back() = "Drink_" + std::to_string(std::stoi(picks->back().substr(6)) % 5 + 1);
       });
  for (int i = 0; i < 5; ++i) {
    auto path = [picks, i] {
      if (i >= static_cast<int>(picks->size())) return std::string();
      const std::string& key = (*picks)[i];
      const char* area = key.find("Foods") != std::string::npos       ? "FoodsArea/FoodArea/"
                         : key.find("Condiment") != std::string::npos ? "CondimentsArea/Grid/"
                                                                      : "DrinksArea/Drinks/";
      if (key.find("Foods") != std::string::npos)
        return std::string(kTable) + area + "Slot" + key.substr(6) + "/" + key;
      if (key.find("Drink") != std::string::npos)
        return std::string(kTable) + area + "Drink" + key.substr(6) + "/" + key;
      return std::string(kTable) + area + key;
    };
    then([] { return true; }, [this, path] { move_to(path()); });
    then([] { return true; }, [this, path] { pointer(true, path()); });
    then([] { return true; }, [this, path] { pointer(false, path()); });
  }
  if (moment_ == Moment::Dressed) {
    rest();
    return;
  }
  click(std::string(kTable) + "ServingArea/ServeBtn");
  // Held while the stamp is fresh on the ticket.
  then(wait(40), [this] { tree()->set_paused(true); });
}

void ShopDemo::process(double dt) {
  while (next_ < steps_.size()) {
    Step& s = steps_[next_];
    if (!s.ready()) return;
    if (s.act) s.act();
    ++next_;
    return;  // one step a frame, as a hand moves
  }
}

}  // namespace game
