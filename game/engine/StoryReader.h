// StoryReader: reads one scene at a time from a story table. `init_read` picks the entry (one
// of the scene's variants at random, or "v1"); the queries then answer for that entry: its
// lines, its choices and its direct outcome.
#pragma once

#include <optional>
#include <string>

#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class StoryReader : public fw::Node {
 public:
  explicit StoryReader(std::string name = "READER") : fw::Node(std::move(name)) {}

  // Choice slots read: "choice1" up to "choice<choices_size>".
  int choices_size = 5;
  // Kept for the data's hosts; every read draws its variant afresh.
  bool remember_variant = true;
  // The story table to read, assigned by the host before the first read.
  fw::Value story = fw::Value::Table{};
  // Arc and entry key being read, the scene key and the variant of the last read.
  std::string init_class;
  std::string init_key;
  std::string og_key;
  std::string curr_variant = "v1";

  void enter_tree() override;

  void init_read(const std::string& arc, const std::string& scene, bool random = true);
  // The entry's "content" list itself (an empty list, with a log line, when there is no entry).
  const fw::Value& get_story_content() const { return get_story_content(init_class, init_key); }
  const fw::Value& get_story_content(const std::string& arc, const std::string& key) const;
  // {"title", "text", "resp", "outcome"} of the slot, or null when the entry has no such choice.
  fw::Value get_choice_content(int slot) const;
  // The labelled choices of slots 1 to choices_size, in slot order.
  fw::Value::List get_choices() const;
  // The direct outcome, when no labelled choice is offered; else nullopt.
  std::optional<std::string> get_outcome() const;
  // The entry being read, or null when there is none.
  const fw::Value* entry() const;
};

}  // namespace game
