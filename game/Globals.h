// Globals: the state of the running play-through (difficulty, roster, the current customer's
// mood, stage and weight, the overall accuracy, the play clock, one-time notices), the player's
// settings, the mapping between that state and a save record, and the change of screens.
// Created once, first of the global services; its fields survive every change of screen.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/io/Capture.h"
#include "framework/io/RecordLayout.h"
#include "framework/scene/Node.h"
#include "game/Roster.h"

namespace game {

class Achievements;
class Assists;
class SceneTransition;
class Notification;

class Globals : public fw::Node {
 public:
  // Screens the game moves between.
  static constexpr const char* path_menu = "game/Menu";
  static constexpr const char* path_ending = "game/scenes/GameEnding";
  static constexpr const char* path_tutorial = "game/Tutorial";
  static constexpr const char* path_main_game = "game/Map";
  static constexpr const char* path_walkthrough = "walkthrough/Map_walkthrough";
  static constexpr const char* path_tutorial_option = "game/tutorial_option";
  static constexpr const char* cursor_path = "assets/cursor.png";
  // Name of the settings record.
  static constexpr const char* config = "config";

  Globals();

  // --- the play-through ---
  // "easy", "normal" or "hard"; "tutorial" while the difficulty panel has it selected; null
  // until one is chosen.
  fw::Value difficulty;
  // Wrong comparisons one order may hold and still satisfy the customer.
  int number_of_mistake_per_order = 0;
  // Seconds per order: "original" from the difficulty, "current" for the next order at the
  // current body stage (an integer or a real).
  fw::Value order_time_out;
  // Key of the customer now served, or null before the first walks in.
  fw::Value current_character;
  // The customers' keys, in visiting order (game/Roster.h).
  const std::vector<std::string> ordered_characters_keys;
  // Per roster key, {"mood": stored mood}.
  fw::Value characters;
  std::string current_body_type = roster::stage_key(0);
  // The current customer's satisfied orders.
  int correct_orders = 0;
  // {"pounds": integer, "scale": vec2, "position": vec2}; a zero scale means no saved growth.
  fw::Value character_weight;
  // Overall percentage of satisfied orders: the integer 0 until an order is judged, then a real.
  fw::Value order_accuracy = 0;
  // The play clock [seconds, minutes], or null before the first play-through reset.
  fw::Value time;
  // {"noodle_notif": pot hint still to show, "condiment_notif": condiment notice shown}.
  fw::Value notif_cond;
  bool walkthrough_mode = false;
  // A slot was just written for a new game, so loading it leads to the walkthrough offer.
  bool is_new_game = false;

  // --- story position, carried by the save record ---
  fw::Value current_scene;
  fw::Value current_arc;
  fw::Value progress;

  // --- bowl-pattern tables carried by the save record ---
  fw::Value save_bowl_pattern = fw::Value::Table{};
  fw::Value load_bowl_pattern = fw::Value::Table{};
  fw::Value save_serving_bowl_pattern = fw::Value::Table{};
  fw::Value load_serving_bowl_pattern = fw::Value::Table{};

  // --- ending ---
  std::string end_text;
  std::string end_code;

  // --- build, set by the boot screen ---
  std::string version = "0.0.00";
  std::string version_name;
  bool developer_version = false;
  fw::Value starting_scene;
  fw::Value starting_arc;

  // --- settings ---
  double text_speed = 0.05;
  bool full_screen = false;
  // Bus name to linear volume (1.0 is the bus's unchanged level), for the buses set so far.
  fw::Value audio_data = fw::Value::Table{};
  bool patreon_popup = true;

  // The screen that was last asked for, or null.
  fw::Value next_scene;
  // Globals also hosts, as its own children, the transition overlay and the toast (made
  // here) and the achievements tracker (created at start-up).
  SceneTransition* transition() const { return transition_; }
  Achievements* ACHIEVEMENTS = nullptr;
  // The player's assists (their own record), read at start-up.
  Assists* ASSISTS = nullptr;
  // The toast, on its layer above every screen (made with Globals, so it is always there).
  Notification* toast = nullptr;

  // The current frame of the main view, as the window shows it; set by the executable (tests
  // set their own). Without it a screenshot is skipped with a log line.
  std::function<std::optional<fw::Image>()> capture_frame;

  // --- events ---
  // (gain, size): raised by an outside assignment to the mood, after storing and before
  // limiting, so subscribers read the unlimited value. A change of 0 counts as a gain.
  fw::Signal<bool, int> mood_added_value;
  // True when the preparation table is being put away, false when it comes back.
  fw::Signal<bool> hide_ui;
  // The game's window lost the keyboard focus (the player switched away).
  fw::Signal<> focus_lost;
  // The player asked to quit the program; the executable ends the main loop.
  fw::Signal<> quit_requested;
  // The full-screen key switched the window (the new state), so a settings panel's box follows.
  fw::Signal<bool> full_screen_toggled;

  // --- the mood property ---
  int mood() const { return mood_; }
  // An assignment from outside Globals: store, raise mood_added_value, then limit to 0..100.
  void set_mood(int value);

  // --- operations ---
  // Runs once when the services are created: re-seeds the random generator, reads (or first
  // writes) the settings, applies full screen and installs the cursor.
  void start_up();
  // Sets up "easy", "normal" or "hard"; anything else keeps the last setup.
  void game_mode(const fw::Value& mode);
  void set_up_game_mode(int seconds_per_order, int mistakes_tolerated);
  // Raises hide_ui with `hidden`.
  void show_player(bool hidden);
  // Returns the play-through fields of Globals to their start (not the difficulty).
  void reset();
  // Resets the whole play-through across the services.
  void reset_global();
  // Reports that the ending `key` was reached: counts it in the progress record (announcing
  // a newly reached achievement) and in the current slot's story block.
  void update_progress(const std::string& key);
  // Asks for the screen `id` with the fade and unpauses the game at once. The veil closes
  // ("outro"), the screen is switched as it opens again ("intro"), so the new screen is already
  // in place while it lifts. A request while closing goes on closing toward the new target; one
  // while opening closes again from the start. The last request is the screen finally shown.
  void change_scene(const std::string& id);
  // Overlay callbacks: an animation of the overlay's Anim has finished / started.
  void on_transition_finished(const std::string& animation);
  void on_transition_started(const std::string& animation);
  // Writes the current frame as NUMBER.png in the data directory (NUMBER a random 32-bit
  // value). A failed write is only logged. The file written, or empty when none was.
  std::filesystem::path screenshot();
  // Full screen on or off, kept in the settings record.
  void toggle_full_screen();

  // "screenshot" on any screen, paused or not; F11 or Alt+Enter for full screen.
  void handle_key(const fw::InputEvent& event);

  // Quits the program at once (nothing is saved).
  void quit_game() { quit_requested.emit(); }
  // Shows a toast (or queues it behind the one playing): the text, a title (null for none),
  // the placement's animation and an icon image (kept as it was when the file is missing).
  void notify(const std::string& text, const fw::Value& title = fw::Value(),
              const std::string& animation = "top-right-slide",
              const std::string& icon = "assets/test_icon.png");

  // --- settings ---
  // The settings record's keys, each with its field, what it may hold and the value Default
  // restores: get_setting, load_settings and default_settings all walk it.
  static const fw::records::Layout<Globals>& settings_record();
  // Reads the settings record into the fields, writing it first when it is missing. A key that
  // is missing or holds what its field cannot take keeps the field's value.
  void load_settings();
  // A new table {"text_speed", "full_screen", "audio_data", "patreon_popup"} of the values now.
  fw::Value get_setting() const;
  // Writes the settings record and applies full screen to the window.
  void update_settings();
  // Back to the default text speed, windowed mode and unchanged volumes; writes nothing.
  void default_settings();
  // Sets the bus `bus` to the linear volume `linear` at once and keeps it in audio_data.
  void set_bus_volume(const std::string& bus, double linear);

  // --- save-slot mapping ---
  // The save record's keys in the order a save writes them, each with where its value comes
  // from, what a load accepts, where a load puts it and what a new play-through starts it at.
  // Save fills the record from it, a load checks and reads through it and reset() restores it.
  static const fw::records::Layout<Globals>& save_record();
  // Starts a fresh story block from the boot screen's starting scene and arc.
  void reset_game_data();
  // A new table {"current_scene", "current_arc", "progress"}.
  fw::Value get_game_data() const;
  // Makes the save record the game state and moves to the screen that follows a load. A record
  // that is not loadable changes nothing and gives false.
  bool load_game_data(const fw::Value& record);
  // From the main menu: the walkthrough offer for a new game, the shop otherwise. Elsewhere:
  // rebuild the current screen from the loaded state.
  void load_the_bowls_content();

  // Fresh copies of the start values of the per-customer tables.
  static fw::Value fresh_characters();
  static fw::Value fresh_character_weight();
  static fw::Value fresh_notif_cond();

 private:
  static fw::records::Layout<Globals> make_save_record();

  int mood_ = 0;
  SceneTransition* transition_ = nullptr;
};

}  // namespace game
