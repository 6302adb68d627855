// ContentManager: steps through a scene's lines with its child ContentParser (PARSER): the next
// line, the previous one, and the end of the content, which it reports once.
#pragma once

#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class ContentParser;

class ContentManager : public fw::Node {
 public:
  explicit ContentManager(std::string name = "MANAGER");

  // The lines being played.
  fw::Value::List act_content_arr;
  int idx = 0;
  // True while the content can still be stepped.
  bool active = true;
  // True once content_done has been raised for this content.
  bool emit_done = false;

  ContentParser* parser() const { return parser_; }

  // Starts `lines` at line 0 and plays it, dropping a line still being revealed. An empty list is refused
  // (false, a log line) and nothing changes: there would be no line to show and no end to report.
  bool init_content(const fw::Value& lines);
  void clear();
  // Plays the line at idx and returns it ("" when there is none).
  std::string play_content();
  void next_dialogue();
  void prev_dialogue();

  fw::Signal<> content_done;

 private:
  ContentParser* parser_ = nullptr;
};

}  // namespace game
