// StoryScreen: where the player reads the main story. It hosts the StoryManager in the house
// look: lines typed out in the dialogue box, NEXT and PREV as buttons and keys, the choices as
// large buttons (also the number keys). The first time, the player names the shop's owner; the
// name, the scene last started, the lines already read, the backlog and the endings found are
// kept in the record "story". An outcome naming a scene starts it; an ending is reported to the
// game's progress, shown on an ending card, and leads back to the menu. A backlog of the lines
// read, skipping of lines already read and auto-advance at the settings' text speed are there
// as readers of story games expect.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "framework/ui/Control.h"
#include "game/engine/StoryData.h"

namespace fw {
class Button;
class Label;
class RichTextLabel;
class SceneRegistry;
class TextEdit;
}  // namespace fw

namespace game {

class StoryManager;

class StoryScreen : public fw::Control {
 public:
  static constexpr const char* kId = "game/engine/StoryScreen";
  static constexpr const char* kRecord = "story";
  static constexpr const char* kArc = "sofia";
  static constexpr const char* kStart = "prologue";
  // The longest name the owner may have, in characters.
  static constexpr std::size_t kNameLength = 16;
  // Backlog entries kept, and shown per page.
  static constexpr int kBacklogKept = 200;
  static constexpr int kBacklogPage = 6;
  // Seconds between two lines while skipping.
  static constexpr double kSkipStep = 0.08;

  explicit StoryScreen(std::string name = "StoryScreen") : fw::Control(std::move(name)) {}
  static std::unique_ptr<fw::Node> build_scene();
  static void register_in(fw::SceneRegistry& registry);

  // The record as it stands: {"owner", "scene", "read", "backlog", "endings"}.
  const fw::Value& record() const { return record_; }
  const StoryData& data() const { return data_; }
  StoryManager* manager() const { return manager_; }
  bool skipping() const;
  bool auto_advancing() const;
  bool backlog_open() const;
  bool naming() const;
  bool choosing_start() const;
  bool ending_shown() const;
  // The story's data file was refused: a card says so and leads back to the menu.
  bool unreadable() const;
  // True while a scene is being read: no panel over it.
  bool reading() const;
  // The first backlog entry on the page shown.
  int backlog_top() const { return backlog_top_; }
  int backlog_size() const;
  // Seconds a fully shown line of `length` counted characters stays before auto-advance
  // moves on, at the settings' text speed.
  static double auto_wait(int length, double text_speed);

  // The name as it would be kept: brackets, bars and percent signs removed (they would be read
  // as markup, a speaker or a placeholder), control characters dropped, runs of spaces made
  // one, spaces trimmed, at most kNameLength characters.
  static std::string clean_name(const std::string& typed);

  void ready() override;
  void exit_tree() override;
  void process(double dt) override;
  void input(const fw::InputEvent& event) override;

  // --- what the panels' buttons and keys do ---
  void submit_name();
  void begin(bool from_start);
  void open_backlog();
  void close_backlog();
  void scroll_backlog(int entries);
  void take_choice(int number);
  void set_skipping(bool on);
  void set_auto(bool on);
  void back_to_menu();

 private:
  void load_record();
  void save_record();
  void on_scene_started(const std::string& key);
  void on_scene_ended(const std::string& outcome);
  void on_choice_taken(const std::string& slot, const std::string& label);
  void show_panel(fw::Control* panel);
  void show_start();
  void show_ending(const std::string& key);
  // Notes the line now in the dialogue box in the backlog and among the lines read.
  void note_line();
  std::string line_id() const;
  void log_entry(const std::string& text);
  void layout_backlog();
  void number_choices();
  void step_quietly();
  void install_owner();
  void click() const;

  StoryData data_;
  fw::Value record_ = fw::Value::Table{};
  std::set<std::string> read_;
  StoryManager* manager_ = nullptr;

  fw::Control* name_panel_ = nullptr;
  fw::TextEdit* name_field_ = nullptr;
  fw::Button* name_ok_ = nullptr;
  fw::Control* start_panel_ = nullptr;
  fw::Label* start_title_ = nullptr;
  fw::Button* continue_ = nullptr;
  fw::Control* backlog_ = nullptr;
  std::vector<fw::RichTextLabel*> backlog_rows_;
  fw::Label* backlog_where_ = nullptr;
  fw::Control* ending_panel_ = nullptr;
  fw::Label* ending_title_ = nullptr;
  fw::Label* ending_text_ = nullptr;
  fw::Button* ending_ok_ = nullptr;
  fw::Control* unreadable_panel_ = nullptr;
  fw::Label* unreadable_detail_ = nullptr;
  fw::Button* unreadable_ok_ = nullptr;
  fw::Control* choice_veil_ = nullptr;
  fw::Button* skip_ = nullptr;
  fw::Button* auto_ = nullptr;

  // The line last noted, the choice taken in this scene, and the lines of this scene already
  // in the backlog (stepping back and forth does not log a line twice).
  std::string noted_;
  std::string taken_;
  std::set<std::string> logged_here_;
  // The line now shown had been read before it was shown this time.
  bool seen_before_ = false;
  std::string next_scene_;
  int backlog_top_ = 0;
  double shown_for_ = 0.0;
  double skip_wait_ = 0.0;
  bool playing_ = false;
};

}  // namespace game
