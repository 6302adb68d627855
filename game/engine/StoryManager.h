// StoryManager: runs one story scene at a time. It starts the scene with a random variant,
// steps its lines with NEXT and PREV, then shows the scene's choices or ends it with its
// direct outcome; a choice's response lines are played before the scene ends with the
// choice's outcome. What follows an ending scene is the host's decision (`scene_ended`).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class Choice;
class ContentManager;
class ContentParser;
class HUD;
class OutcomeManager;
class StoryReader;

class StoryManager : public fw::Node {
 public:
  // How a scene ended, as scene_ended reports it.
  static constexpr const char* kByContentDone = "_on_ContentManager_content_done()";
  static constexpr const char* kByChoice = "_on_Choice_clicked";
  static constexpr const char* kByNext = "_on_NEXT_pressed()";

  explicit StoryManager(std::string name = "StoryManager") : fw::Node(std::move(name)) {}

  // The element with its reader, line player and HUD laid out for the 1920x1080 canvas.
  static std::unique_ptr<StoryManager> build();

  std::string curr_class = "sofia";
  std::string curr_key = "prologue";
  // The scene key current before the last initialize; null before the first.
  fw::Value prev_key;
  bool initialized = false;
  fw::Value pending_outcome;
  fw::Value pending_response;
  // The response has been shown whole; the next NEXT ends the scene.
  bool pending_response_wait = false;

  StoryReader* reader() const;
  ContentManager* manager() const;
  ContentParser* parser() const;
  HUD* hud() const;
  OutcomeManager* outcome_manager() const;

  void ready() override;

  void initialize(const std::string& arc, const std::string& scene);
  void start_scene();
  void show_choices();
  void toggle_interface(bool visible);
  bool is_parser_done(bool reversed = false) const;
  bool is_valid_content() const;

  // The handlers, also called directly by hosts that drive the story without a pointer.
  // NEXT; the click is left out when the screen steps on by itself (skipping, auto-advance).
  void on_next_pressed(bool with_click = true);
  void on_prev_pressed();
  void on_choice_clicked(Choice* choice);
  void on_content_done();
  void on_single_done();

  // The index of the response line being shown, while a response plays.
  int response_index() const { return response_idx_; }
  // The response lines of the choice taken (a text is one line; empty texts are dropped).
  static fw::Value::List response_lines(const fw::Value& response);

  fw::Signal<const std::string&> scene_started;
  fw::Signal<> choices_shown;
  // (outcome, prev_key, origin)
  fw::Signal<const std::string&, const fw::Value&, const std::string&> scene_ended;

 private:
  void end_scene(const std::string& origin);

  int response_idx_ = -1;
  // Between two response lines: the last one is shown whole and NEXT plays the next.
  bool response_line_wait_ = false;
};

}  // namespace game
