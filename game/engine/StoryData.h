// Story data: a story table (arc key -> arc table -> entry key "scene||variant" -> entry) with
// the endings it may reach, read from a data file in the resource folder. A file is refused
// whole, with one message naming the file, the entry and the problem, when it does not have
// the story's form; the game then plays nothing from it rather than crash on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace game {

class StoryData {
 public:
  // The story table: arc -> {"scene||vN": {"content": [...], "choiceN": {...}, "outcome": ...}}.
  fw::Value story = fw::Value::Table{};
  // Ending key -> {"title": text, "achievement": bool}: the outcomes that name no scene.
  fw::Value endings = fw::Value::Table{};
  // The resource path it was read from, or a name given by the caller.
  std::string source;
  // Empty when the data was read and has the story's form; otherwise why it was refused.
  std::string error;

  bool ok() const { return error.empty(); }

  // Reads the data file at `resource_path` (relative to the resource root, or absolute).
  static StoryData load(std::string_view resource_path);
  // Reads data from the text of a file; `source` names it in messages.
  static StoryData parse(std::string_view text, std::string source);
  // Checks a decoded value; on success the result holds it.
  static StoryData from_value(const fw::Value& file, std::string source);
};

// The form's small rules, shared by the reader, the checker and the loader.
namespace story_form {
inline constexpr std::string_view kSeparator = "||";
// The scene part and the variant part of an entry key; nullopt unless it holds "||" exactly
// once with text on both sides.
std::optional<std::pair<std::string, std::string>> split_entry_key(std::string_view key);
// "choice" followed by a slot number from 1 up: the number, else 0.
int choice_slot(std::string_view field);
}  // namespace story_form

}  // namespace game
