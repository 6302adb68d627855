// Resident memory over a long session in the shop: a seeded player serves order after order
// through the pointer alone (the noodles dragged to the pot, the soups poured by holding their
// buttons, the toppings, condiment and drink clicked, the bowl served), in a real window of
// the given size, with every frame drawn. Game time runs `RC_PLAY_SPEED` times faster than
// the frames (4 by default), so an hour of play takes a quarter of the frames. Customers come
// and go, notices are answered, play-throughs end and start again from the menu.
//
// Counters: resident memory (MB) after 1, 10 and 60 minutes of game time, the orders served
// and how many of them were perfect. One size per process gives figures of that size alone:
//
//   bench/shop_play.sh [BUILD_DIR]
//   build/release/bench_shop_play --benchmark_filter='/1920/1080'
//
// RC_PLAY_MINUTES shortens the session (the last checkpoint is then that many minutes).
#include <SDL_keycode.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/App.h"
#include "framework/app/WindowedBackend.h"
#include "framework/core/Rng.h"
#include "framework/render/AssetMetrics.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Control.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Label.h"
#include "game/Globals.h"
#include "game/IngredientButton.h"
#include "game/PlayerManager.h"
#include "game/Registry.h"
#include "game/Services.h"
#include "game/harness/Window.h"
#include "game/SpeechBox.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/ui/HouseStyle.h"

namespace {

double resident_mb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double env_number(const char* name, double fallback) {
  const char* v = ::getenv(name);
  if (!v || !*v) return fallback;
  char* end = nullptr;
  const double d = std::strtod(v, &end);
  return end && *end == '\0' && d > 0 ? d : fallback;
}

// The player: reads the order off the order record, works the table with the pointer and
// serves; now and then it forgets an item or pours carelessly, as players do.
class Player {
 public:
  Player(fw::App& app, double speed, std::vector<double> checkpoints)
      : app_(app), speed_(speed), checkpoints_(std::move(checkpoints)) {
    app_.tree().set_time_scale(speed_);
  }

  // Plays until the last checkpoint; the resident memory at each one, in order.
  std::vector<double> play() {
    while (readings_.size() < checkpoints_.size()) turn();
    return readings_;
  }

  int orders = 0, perfect = 0, play_throughs = 1;

 private:
  fw::SceneTree& tree() { return app_.tree(); }
  double minutes() const { return static_cast<double>(frames_) * speed_ / 60.0 / 60.0; }

  void frame() {
    app_.step();
    ++frames_;
    while (readings_.size() < checkpoints_.size() && minutes() >= checkpoints_[readings_.size()])
      readings_.push_back(resident_mb());
  }
  void frames(int n) {
    for (int i = 0; i < n && !done(); ++i) frame();
  }
  bool done() const { return readings_.size() >= checkpoints_.size(); }

  // --- the pointer, one event a frame ---
  fw::Vec2 centre(const fw::Control* c) {
    fw::Gui::update_layout(tree().root());
    return c->get_global_rect().center();
  }
  void move(fw::Vec2 to) {
    tree().push_input(fw::InputEvent::mouse_motion(to, to - pointer_));
    pointer_ = to;
    frame();
  }
  void button(fw::Vec2 at, bool down) {
    move(at);
    tree().push_input(fw::InputEvent::mouse_button(at, down));
    frame();
  }
  void click(const fw::Control* c) {
    const fw::Vec2 at = centre(c);
    button(at, true);
    button(at, false);
  }
  void hold(const fw::Control* c, int held_frames) {
    const fw::Vec2 at = centre(c);
    move(at);
    tree().push_input(fw::InputEvent::mouse_button(at, true));
    frames(held_frames);
    tree().push_input(fw::InputEvent::mouse_button(at, false));
    frame();
  }
  void drag(fw::Vec2 from, fw::Vec2 to) {
    button(from, true);
    for (int i = 1; i <= 12; ++i) move(fw::lerp(from, to, i / 12.0));
    button(to, false);
  }

  // --- what is on the screen ---
  fw::Node* map() {
    return tree().current_scene_id() == game::Globals::path_main_game ? tree().current_scene() : nullptr;
  }
  fw::Control* ticket() { return dynamic_cast<fw::Control*>(tree().first_tagged("bowl_order")); }
  std::string rating() {
    auto* l = ticket() ? ticket()->find_as<fw::Label>("Card/Accuracy") : nullptr;
    return l ? l->text() : "";
  }
  template <typename T>
  T* on_map(const std::string& path) {
    fw::Node* m = map();
    return m ? dynamic_cast<T*>(m->find(path)) : nullptr;
  }
  // The table's button for `key` (a soup, topping, condiment or drink).
  fw::Control* ingredient(const std::string& key) {
    fw::Node* m = map();
    return m ? find_button(m, key) : nullptr;
  }
  static game::IngredientButton* find_button(fw::Node* n, const std::string& key) {
    for (const auto& c : n->children()) {
      if (c->name() == key)
        if (auto* b = dynamic_cast<game::IngredientButton*>(c.get())) return b;
      if (auto* b = find_button(c.get(), key)) return b;
    }
    return nullptr;
  }
  static bool usable(const fw::BaseButton* b) { return b && b->is_visible_in_tree() && !b->disabled(); }

  void key(int code) {
    tree().push_input(fw::InputEvent::key_event(code, true));
    frame();
    tree().push_input(fw::InputEvent::key_event(code, false));
    frame();
  }
  // Whether `t` is the ticket served last (a new ticket may take the old one's address).
  bool already_served(const fw::Control* t) const { return t == served_ && !served_life_.expired(); }
  // The button that answers a notice holding the game (a new condiment, the pause menu).
  static fw::BaseButton* answer(fw::Node* n) {
    for (const auto& c : n->children()) {
      if (auto* b = dynamic_cast<fw::BaseButton*>(c.get());
          b && usable(b) && (c->name() == "Ok" || c->name() == "Resume"))
        return b;
      if (auto* b = answer(c.get())) return b;
    }
    return nullptr;
  }

  // One thing the player does, or one frame of waiting.
  void turn() {
    if (tree().paused()) {
      // A notice holds the game: it is read and answered, with its button, else with Enter,
      // else backed out of with Escape.
      frames(60);
      if (fw::BaseButton* ok = answer(tree().root())) click(ok);
      frames(30);
      if (tree().paused()) key(SDLK_RETURN);
      frames(30);
      if (tree().paused()) key(SDLK_ESCAPE);
      frames(30);
      return;
    }
    if (!map()) {
      // The ending plays out to the menu; from there a fresh play-through.
      if (tree().current_scene_id() == game::Globals::path_menu && !tree().has_pending_scene_change()) {
        game::Globals& g = game::globals();
        g.reset_global();
        g.difficulty = "normal";
        g.game_mode("normal");
        g.change_scene(game::Globals::path_main_game);
        ++play_throughs;
      }
      frame();
      return;
    }
    auto* speech = on_map<game::SpeechBox>("SpeechBox");
    if (speech && speech->is_visible_in_tree() && usable(speech->skip_button())) {
      frames(20 + static_cast<int>(rng_.randi_range(0, 40)));  // reads a little of the line
      if (map() && usable(speech->skip_button())) click(speech->skip_button());
      return;
    }
    auto* serving = on_map<game::ServingArea>("TableContent/Body/ServingArea");
    fw::Control* t = ticket();
    if (t && !already_served(t) && rating().empty() && serving && usable(serving->serve_button())) {
      frames(30);  // the ticket swings into view and is read
      if (map() && ticket() == t && !tree().paused()) serve(t, serving);
      return;
    }
    frame();
  }

  void serve(fw::Control* t, game::ServingArea* serving) {
    served_ = t;
    served_life_ = t->life_token();
    const game::PlayerManager& pm = game::player_manager();
    std::vector<std::string> items = pm.customer_order_item;
    std::vector<std::pair<std::string, int>> soups;
    for (const auto& [soup, entry] : pm.customer_sauce_fill_dict.as_table())
      if (const int units = static_cast<int>(entry["amount"].as_int()); units > 0)
        soups.push_back({soup, units});
    const bool careful = rng_.randf() < 0.8;
    if (!careful && !items.empty()) items.erase(items.begin() + rng_.randi() % items.size());

    for (const std::string& key : items) {
      if (key.rfind("Noodle", 0) != 0) continue;
      auto* noodle = on_map<fw::Control>("TableContent/Body/NoodleArea/CookingArea/NoodleContainer/" + key);
      auto* pot = on_map<game::Pot>("TableContent/Body/NoodleArea/CookingArea/Pot");
      if (!noodle || !pot) continue;
      drag(centre(noodle), centre(pot));
      for (int i = 0; i < 6 * 60 && map() && !usable(pot->serve_button()); ++i) frame();
      if (map() && usable(pot->serve_button())) click(pot->serve_button());
    }
    for (const auto& [soup, units] : soups) {
      if (fw::Control* b = ingredient(soup))
        hold(b, careful ? units : units + static_cast<int>(rng_.randi_range(-15, 15)));
    }
    for (const std::string& key : items) {
      if (key.rfind("Noodle", 0) == 0) continue;
      if (!map()) return;
      if (fw::Control* b = ingredient(key)) click(b);
    }
    if (!map() || !usable(serving->serve_button())) return;
    click(serving->serve_button());
    ++orders;
    if (rating().rfind("100%", 0) == 0) ++perfect;
  }

  fw::App& app_;
  double speed_;
  std::vector<double> checkpoints_;
  std::vector<double> readings_;
  long frames_ = 0;
  fw::Vec2 pointer_{960, 540};
  fw::Rng rng_{2024};
  const fw::Control* served_ = nullptr;
  std::weak_ptr<void> served_life_;
};

void BM_ShopPlayMemory(benchmark::State& state) {
  const double last = env_number("RC_PLAY_MINUTES", 60);
  std::vector<double> checkpoints;
  for (double m : {1.0, 10.0, 60.0})
    if (m < last) checkpoints.push_back(m);
  checkpoints.push_back(last);
  for (auto _ : state) {
    // The window as the game opens it (its identity, so RAMEN_COUNTER_RENDERER is heard), with
    // the services over a temporary folder and the controls' input handler.
    game::harness::WindowOptions options;
    options.window.width = static_cast<int>(state.range(0));
    options.window.height = static_cast<int>(state.range(1));
    options.game = {.seed = 7, .folder = "rc-play", .gui = true};
    game::harness::Window window(options);
    if (!window.ok()) {
      state.SkipWithError("no window");
      break;
    }
    game::Globals& g = game::globals();
    g.reset_global();
    g.difficulty = "normal";
    g.game_mode("normal");
    window.tree().set_current_scene(game::Globals::path_main_game);
    Player player(window.app(), env_number("RC_PLAY_SPEED", 4), checkpoints);
    const std::vector<double> readings = player.play();
    for (std::size_t i = 0; i < readings.size(); ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "rss_mb_%gmin", checkpoints[i]);
      state.counters[name] = readings[i];
    }
    state.counters["orders"] = player.orders;
    state.counters["perfect"] = player.perfect;
    state.counters["play_throughs"] = player.play_throughs;
    state.SetLabel(window.backend().describe());
  }
}
BENCHMARK(BM_ShopPlayMemory)
    ->Args({1280, 720})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->ArgNames({"w", "h"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
