#include "game/Globals.h"

#include <algorithm>
#include <climits>
#include <iostream>

#include "framework/app/DisplayServer.h"
#include "framework/audio/AudioServer.h"
#include "framework/core/Log.h"
#include "framework/core/Rng.h"
#include "framework/scene/InputMap.h"
#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Roster.h"
#include "game/SceneTransition.h"
#include "game/Services.h"
#include "game/debug/Debug.h"
#include "game/system/Achievements.h"
#include "game/system/Assists.h"
#include "game/system/Save.h"
#include "game/ui/Notification.h"

namespace game {

using fw::Value;

namespace {

// Hands the keys Globals answers to it on every screen, paused or not (a screenshot of the
// pause menu is a screenshot too).
class GlobalKeys : public fw::Node {
 public:
  explicit GlobalKeys(Globals& owner) : fw::Node("GlobalKeys"), owner_(owner) {
    set_pause_mode(fw::PauseMode::Always);
  }
  void input(const fw::InputEvent& event) override { owner_.handle_key(event); }

 private:
  Globals& owner_;
};

}  // namespace

namespace {

std::vector<std::string> roster_keys() {
  std::vector<std::string> keys;
  for (const roster::Customer& c : roster::customers()) keys.emplace_back(c.key);
  return keys;
}

}  // namespace

Globals::Globals() : fw::Node("Globals"), ordered_characters_keys(roster_keys()) {
  order_time_out = Value::Table{{"original", 30}, {"current", 30}};
  characters = fresh_characters();
  character_weight = fresh_character_weight();
  notif_cond = fresh_notif_cond();
  transition_ = add<SceneTransition>();
  add<GlobalKeys>(*this);
  transition_->anim()->animation_finished.connect(
      [this](const std::string& name) { on_transition_finished(name); }, this);
  transition_->anim()->animation_started.connect(
      [this](const std::string& name) { on_transition_started(name); }, this);
  toast = add_child(Notification::build());
}

void Globals::notify(const std::string& text, const Value& title, const std::string& animation,
                     const std::string& icon) {
  if (toast) toast->show_notification(text, title, animation, icon);
}

Value Globals::fresh_characters() {
  // Every customer comes to her first visit halfway content.
  Value::Table t;
  for (const roster::Customer& c : roster::customers()) t.set(c.key, Value::Table{{"mood", 50}});
  return t;
}

Value Globals::fresh_character_weight() {
  return Value::Table{{"pounds", 120}, {"scale", fw::Vec2{0, 0}}, {"position", fw::Vec2{0, 0}}};
}

Value Globals::fresh_notif_cond() { return Value::Table{{"noodle_notif", true}, {"condiment_notif", false}}; }

void Globals::set_mood(int value) {
  const int previous = mood_;
  mood_ = value;
  // The size of the change is worked out wide: far-apart values would overflow an int.
  const int64_t change = int64_t{value} - previous;
  const int size = static_cast<int>(std::min<int64_t>(change < 0 ? -change : change, INT_MAX));
  mood_added_value.emit(change >= 0, size);
  // A subscriber may have assigned again; the limit applies to whatever is stored now.
  if (mood_ > 100) mood_ = 100;
  if (mood_ < 0) mood_ = 0;
}

void Globals::start_up() {
  fw::Rng::global().randomize();
  load_settings();
  fw::display_server().set_fullscreen(full_screen);
  fw::display_server().set_cursor_image(cursor_path, fw::Vec2{0, 0});
  if (!ACHIEVEMENTS) ACHIEVEMENTS = add<Achievements>();
  ACHIEVEMENTS->load_achievements();
  if (!ASSISTS) ASSISTS = add<Assists>();
  ASSISTS->load();
}

void Globals::update_progress(const std::string& key) {
  if (ACHIEVEMENTS) ACHIEVEMENTS->update_achievements(key);
  Value& slot = save().data;
  Value* story = slot.is_table() ? slot.as_table().find("progress") : nullptr;
  if (!story || !story->is_table()) {
    static constexpr const char* kNotFound = "save progress not found @ Globals";
    std::cout << kNotFound << std::endl;
    fw::log::debug(kNotFound);
    dprint(kNotFound);
    return;
  }
  // Counted beside the scene and arc of the story block; the next save rebuilds the block.
  if (key == "current_scene" || key == "current_arc" || key == "progress") return;
  Value& count = (*story)[key];
  count = count.is_int() ? Value(count.as_int() + 1) : Value(1);
}

void Globals::game_mode(const Value& mode) {
  if (!mode.is_text()) return;
  const std::string& m = mode.as_text();
  if (m == "easy")
    set_up_game_mode(90, 2);
  else if (m == "normal")
    set_up_game_mode(60, 1);
  else if (m == "hard")
    set_up_game_mode(45, 0);
}

void Globals::set_up_game_mode(int seconds_per_order, int mistakes_tolerated) {
  order_time_out["original"] = seconds_per_order;
  number_of_mistake_per_order = mistakes_tolerated;
}

void Globals::show_player(bool hidden) { hide_ui.emit(hidden); }

void Globals::reset() {
  mood_ = 0;
  current_body_type = roster::stage_key(0);
  character_weight = fresh_character_weight();
  correct_orders = 0;
  characters = fresh_characters();
  notif_cond = fresh_notif_cond();
  current_character = Value();
  time = Value::List{0, 0};
  player_manager().orders_result.clear();
}

void Globals::reset_global() {
  reset();
  game_program().reset();
  bowl_manager().reset();
  player_manager().reset();
  ingredients_manager().reset();
}

void Globals::change_scene(const std::string& id) {
  if (auto* t = tree()) t->set_paused(false);
  next_scene = id;
  // Already closing: it goes on from where it is. Opening: it closes again from the start.
  transition_->anim()->play("outro");
  // While the veil closes, the next screen's images are decoded, so the swap stays cheap.
  if (auto* t = tree()) t->prepare_scene(id);
}

void Globals::on_transition_finished(const std::string& animation) {
  if (animation == "outro") transition_->anim()->play("intro");
}

void Globals::on_transition_started(const std::string& animation) {
  if (animation != "intro" || !next_scene.is_text()) return;
  if (auto* t = tree()) t->change_scene_to(next_scene.as_text());
}

std::filesystem::path Globals::screenshot() {
  if (!capture_frame) {
    fw::log::warn("no frame to capture for a screenshot");
    return {};
  }
  std::optional<fw::Image> frame = capture_frame();
  if (!frame) {
    fw::log::warn("the frame could not be captured for a screenshot");
    return {};
  }
  // A name already taken is drawn again, so an earlier picture is never overwritten.
  const std::filesystem::path dir = save().data_dir();
  std::filesystem::path file;
  for (int attempt = 0; attempt < 8; ++attempt) {
    file = dir / (std::to_string(fw::Rng::global().randi()) + ".png");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) break;
  }
  if (!fw::save_png(*frame, file.string())) {
    fw::log::warn("could not write the screenshot " + file.string());
    return {};
  }
  return file;
}

void Globals::toggle_full_screen() {
  full_screen = !fw::display_server().fullscreen();
  update_settings();
  full_screen_toggled.emit(full_screen);
}

void Globals::handle_key(const fw::InputEvent& event) {
  fw::SceneTree* t = tree();
  if (!t || event.type != fw::InputEvent::Type::Key || !event.pressed || event.echo) return;
  const fw::InputMap& actions = t->input_map();
  if (actions.event_matches(event, "screenshot")) {
    screenshot();
    t->set_input_as_handled();
  } else if (actions.event_matches(event, "toggle_fullscreen") ||
             (event.alt && (event.key == fw::keys::Return || event.key == fw::keys::KpEnter))) {
    toggle_full_screen();
    t->set_input_as_handled();
  }
}

// --- settings ---

void Globals::load_settings() {
  std::optional<Value> record = save().load_database(config);
  // A record that holds nothing is as good as missing: it is written afresh.
  if (!record || record->is_null()) {
    save().save_database(config, get_setting());
    record = save().load_database(config);
  }
  if (!record || !record->is_table()) {
    // Neither readable nor creatable (a read-only data directory): play on with the values in
    // memory; the next Apply tries to write them again.
    fw::log::warn("the settings record cannot be read; using the current settings");
    return;
  }
  const Value& r = *record;
  // A field of the wrong type in a damaged record keeps its current value rather than
  // becoming 0 or false.
  if (r["text_speed"].is_number()) text_speed = r["text_speed"].as_real();
  if (r["full_screen"].is_bool()) full_screen = r["full_screen"].as_bool();
  if (r["audio_data"].is_table()) audio_data = r["audio_data"];
  if (r["patreon_popup"].is_bool()) patreon_popup = r["patreon_popup"].as_bool();
}

Value Globals::get_setting() const {
  return Value::Table{{"text_speed", text_speed},
                      {"full_screen", full_screen},
                      {"audio_data", audio_data},
                      {"patreon_popup", patreon_popup}};
}

void Globals::update_settings() {
  save().save_database(config, get_setting());
  fw::display_server().set_fullscreen(full_screen);
}

void Globals::default_settings() {
  text_speed = 0.05;
  full_screen = false;
  audio_data = Value::Table{{"Master", 1.0}, {"background", 1.0}, {"effects", 1.0}};
}

void Globals::set_bus_volume(const std::string& bus, double linear) {
  fw::AudioServer& audio = fw::audio_server();
  const int index = audio.bus_index(bus);
  if (index >= 0) audio.set_bus_volume_db(index, fw::AudioServer::linear_to_db(linear));
  audio_data[bus] = linear;
}

// --- save-slot mapping ---

void Globals::reset_game_data() {
  current_scene = starting_scene;
  current_arc = starting_arc;
  progress = Value::Table{};
}

Value Globals::get_game_data() const {
  return Value::Table{{"current_scene", current_scene}, {"current_arc", current_arc}, {"progress", progress}};
}

namespace {

bool is_text_or_null(const Value& v) { return v.is_text() || v.is_null(); }
bool is_small_int(const Value& v) { return v.is_int() && v.as_int() >= INT_MIN && v.as_int() <= INT_MAX; }
bool is_int_in(const Value& v, int64_t lo, int64_t hi) {
  return v.is_int() && v.as_int() >= lo && v.as_int() <= hi;
}

// What a play-through can reach, for telling a crafted or damaged slot from a real one. Every
// 13 satisfied orders are a body stage; at the last stage (the 65th order) the customer leaves
// and the count starts again. A visit starts at 120 pounds and each satisfied order adds 5 to 9.
constexpr int64_t kMostSatisfiedOrders = int64_t{GameProgram::kOrdersPerStage} * roster::kLastStage;
constexpr int64_t kMostPounds = 120 + 9 * kMostSatisfiedOrders;

// The mood is limited to 0..100 by every change the rules make, so a loaded one is limited the
// same way rather than refused.
int limited_mood(const Value& v) { return static_cast<int>(std::clamp<int64_t>(v.as_int(), 0, 100)); }

}  // namespace

bool Globals::is_loadable_game_data(const Value& r) const {
  if (!r.is_table()) return false;
  // Keys that may hold null must still be present: a missing one is a damaged record.
  for (const char* key : {"progress", "characters", "current_character", "time", "difficulty", "mood",
                          "bowl_pattern", "serving_bowl", "unclock_foods_menu", "current_body_type",
                          "correct_orders", "notif_cond", "character_weight", "order_accuracy"})
    if (!r.as_table().contains(key)) return false;
  const Value& story = r["progress"];
  if (!story.is_table()) return false;
  for (const char* key : {"current_scene", "current_arc", "progress"})
    if (!story.as_table().contains(key)) return false;
  if (!is_text_or_null(story["current_scene"]) || !is_text_or_null(story["current_arc"]) ||
      !(story["progress"].is_table() || story["progress"].is_null()))
    return false;

  const Value& moods = r["characters"];
  if (!moods.is_table()) return false;
  for (const std::string& key : ordered_characters_keys)
    if (!moods[key].is_table() || !is_small_int(moods[key]["mood"])) return false;

  if (!is_text_or_null(r["current_character"]) || !is_text_or_null(r["difficulty"])) return false;
  // A customer the roster does not know cannot be served.
  if (r["current_character"].is_text() && !roster::find(r["current_character"].as_text())) return false;
  // The play clock: seconds 0..59 and minutes that can still count on.
  const Value& clock = r["time"];
  if (!clock.is_null() && !(clock.is_list() && clock.size() == 2 && is_int_in(clock.at(0), 0, 59) &&
                            is_int_in(clock.at(1), 0, INT_MAX - 1)))
    return false;
  if (!is_small_int(r["mood"]) || !is_int_in(r["correct_orders"], 0, kMostSatisfiedOrders)) return false;
  if (!r["bowl_pattern"].is_table() || !r["serving_bowl"].is_table()) return false;

  const Value& unlocked = r["unclock_foods_menu"];
  if (!unlocked.is_list()) return false;
  for (const Value& key : unlocked.as_list())
    if (!key.is_text()) return false;

  if (!r["current_body_type"].is_text() || !roster::stage_of(r["current_body_type"].as_text())) return false;
  const Value& notes = r["notif_cond"];
  if (!notes.is_table() || !notes["noodle_notif"].is_bool() || !notes["condiment_notif"].is_bool())
    return false;
  const Value& weight = r["character_weight"];
  if (!weight.is_table() || !is_int_in(weight["pounds"], 0, kMostPounds) || !weight["scale"].is_vec2() ||
      !weight["position"].is_vec2())
    return false;
  const Value& accuracy = r["order_accuracy"];
  return accuracy.is_number() && accuracy.as_real() >= 0 && accuracy.as_real() <= 100;
}

bool Globals::load_game_data(const Value& r) {
  if (!is_loadable_game_data(r)) return false;
  const Value& story = r["progress"];
  progress = story["progress"];
  current_scene = story["current_scene"];
  current_arc = story["current_arc"];

  characters = r["characters"];
  for (const std::string& key : ordered_characters_keys)
    characters[key]["mood"] = limited_mood(characters[key]["mood"]);
  current_character = r["current_character"];
  time = r["time"];
  difficulty = r["difficulty"];
  mood_ = limited_mood(r["mood"]);  // directly: no event

  load_bowl_pattern = r["bowl_pattern"];
  load_serving_bowl_pattern = r["serving_bowl"];
  ingredients_manager().unclock_foods_menu = r["unclock_foods_menu"];

  current_body_type = r["current_body_type"].as_text();
  correct_orders = static_cast<int>(r["correct_orders"].as_int());
  notif_cond = r["notif_cond"];
  character_weight = r["character_weight"];
  order_accuracy = r["order_accuracy"];

  update_settings();
  game_mode(difficulty);
  load_the_bowls_content();
  return true;
}

void Globals::load_the_bowls_content() {
  fw::SceneTree* t = tree();
  if (!t) return;
  // The order and the bowl on the counter belong to the screen being left; the loaded slot's
  // screen draws its own order, which would otherwise be judged together with the old one.
  if (Services::running()) {
    player_manager().new_order();
    bowl_manager().reset();
    game_program().turn_exist_ingredient_to_false();
  }
  Node* screen = t->current_scene();
  if (screen && screen->name() == "Menu")
    change_scene(is_new_game ? path_tutorial_option : path_main_game);
  else
    t->reload_current_scene();
}

}  // namespace game
