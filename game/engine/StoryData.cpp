/*
 * Turns the bytes of a data file into a checked story, or into an empty one with a single error
 * message. Control runs from load, which reads the file, to parse, which decodes it, to
 * from_value, which checks it; a caller may enter at any of the three. Each arc is checked twice:
 * first the form of its entries, then the names its outcomes point to, since the second pass
 * relies on the first. One Refusal is shared by the checks and keeps the first problem it is
 * given.
 */
#include "game/engine/StoryData.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "framework/core/Log.h"
#include "framework/io/Records.h"
#include "framework/io/Resources.h"

namespace game {

namespace story_form {

std::optional<std::pair<std::string, std::string>> split_entry_key(std::string_view key) {
  // For "hall||v1", at is 4 and the variant starts at 6, giving "hall" and "v1". "||v1" fails
  // because at is 0, and "hall||" because 4 + 2 reaches its size of 6.
  const auto at = key.find(kSeparator);
  if (at == std::string_view::npos || at == 0 || at + kSeparator.size() >= key.size()) return std::nullopt;
  // The second search starts after the first separator, so "a||b||c" is refused, while "a|||b"
  // passes as "a" and "|b".
  if (key.find(kSeparator, at + kSeparator.size()) != std::string_view::npos) return std::nullopt;
  return std::make_pair(std::string(key.substr(0, at)), std::string(key.substr(at + kSeparator.size())));
}

int choice_slot(std::string_view field) {
  constexpr std::string_view prefix = "choice";
  if (field.size() <= prefix.size() || field.substr(0, prefix.size()) != prefix) return 0;
  const std::string_view digits = field.substr(prefix.size());
  // Refusing a leading zero keeps one spelling per slot: "choice1" gives 1 and "choice01" gives 0.
  // Six digits at most, so 999999 is the highest slot and the number fits an int.
  if (digits.front() == '0' || digits.size() > 6) return 0;
  int n = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // from_chars stops quietly at the first character that is no digit; comparing end with the end
  // of the field is what refuses "choice2b".
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  return n;
}

}  // namespace story_form

namespace {

// Collects the first problem found; every check after it is skipped.
struct Refusal {
  std::string message;
  bool failed() const { return !message.empty(); }
  void fail(const std::string& where, const std::string& problem) {
    // An empty message means no failure, so problem must never be empty. Later calls change
    // nothing, which lets callers go on checking after a failure without losing the first cause.
    if (message.empty()) message = where.empty() ? problem : where + ": " + problem;
  }
};

// An empty list passes. That suits a choice's response, which may have no lines; check_entry
// refuses empty content itself.
bool is_list_of_texts(const fw::Value& v) {
  if (!v.is_list()) return false;
  for (const fw::Value& line : v.as_list())
    if (!line.is_text()) return false;
  return true;
}

void check_choice(const fw::Value& choice, const std::string& where, Refusal& r) {
  if (!choice.is_table()) return r.fail(where, "a choice must be a table");
  for (const auto& [field, value] : choice.as_table()) {
    if (field == "choice") {
      if (!value.is_text()) return r.fail(where, "\"choice\" (the label) must be text");
    } else if (field == "response") {
      if (!is_list_of_texts(value)) return r.fail(where, "\"response\" must be a list of texts");
    } else if (field == "outcome") {
      if (!value.is_text() || value.as_text().empty())
        return r.fail(where, "\"outcome\" must be a non-empty text");
    } else {
      return r.fail(where, "unknown field \"" + field + "\"");
    }
  }
  // The loop above sees just the fields that are present, so absent ones need this pass. The label
  // may be an empty text, but the outcome may not.
  for (const char* needed : {"choice", "response", "outcome"})
    if (!choice.as_table().contains(needed)) return r.fail(where, std::string("missing \"") + needed + "\"");
}

// Checks one entry on its own, without looking at other entries; whether its outcomes lead
// anywhere is settled later in from_value. A new entry field must be added to this chain, or files
// that use it are refused.
void check_entry(const std::string& key, const fw::Value& entry, Refusal& r) {
  const std::string where = "entry \"" + key + "\"";
  if (!story_form::split_entry_key(key))
    return r.fail(where, "an entry key is a scene key, \"||\" once, and a variant key");
  if (!entry.is_table()) return r.fail(where, "an entry must be a table");
  for (const auto& [field, value] : entry.as_table()) {
    if (field == "content") {
      if (!is_list_of_texts(value)) return r.fail(where, "\"content\" must be a list of texts");
      if (value.as_list().empty()) return r.fail(where, "\"content\" holds no line");
    } else if (field == "outcome") {
      if (!value.is_text() || value.as_text().empty())
        return r.fail(where, "\"outcome\" must be a non-empty text");
    } else if (story_form::choice_slot(field) > 0) {
      check_choice(value, where + ", " + field, r);
      if (r.failed()) return;
    } else {
      return r.fail(where, "unknown field \"" + field + "\"");
    }
  }
  // Only content is required. An entry with neither choices nor outcome is accepted here.
  if (!entry.as_table().contains("content")) r.fail(where, "missing \"content\"");
}

}  // namespace

StoryData StoryData::from_value(const fw::Value& file, std::string source) {
  StoryData out;
  out.source = std::move(source);
  Refusal r;
  // Every return goes through here, so a failure always yields empty tables and a message that
  // starts with the source.
  auto finish = [&]() -> StoryData {
    if (r.failed()) {
      out.error = out.source + ": " + r.message;
      out.story = fw::Value::Table{};
      out.endings = fw::Value::Table{};
    }
    return out;
  };
  if (!file.is_table()) {
    r.fail("", "the file must hold a table with \"story\" and \"endings\"");
    return finish();
  }
  for (const auto& [field, value] : file.as_table())
    if (field != "story" && field != "endings") r.fail("", "unknown field \"" + field + "\"");
  const fw::Value& story = file["story"];
  const fw::Value& endings = file["endings"];
  if (!story.is_table() || story.as_table().empty()) r.fail("", "\"story\" must be a table of arcs");
  if (!endings.is_table()) r.fail("", "\"endings\" must be a table");
  // The loops below call as_table on both values, so a wrong type has to leave before them.
  if (r.failed()) return finish();

  for (const auto& [ending, about] : endings.as_table()) {
    const std::string where = "ending \"" + ending + "\"";
    // The table test comes first because the others index into it. Two valid named fields and a
    // size of exactly 2 together rule out any extra field.
    if (!about.is_table() || !about["title"].is_text() || about["title"].as_text().empty() ||
        !about["achievement"].is_bool() || about.as_table().size() != 2)
      r.fail(where, "an ending is {\"title\": text, \"achievement\": true or false}");
  }
  for (const auto& arc_entry : story.as_table()) {
    // Named, not bound, so the outcome check below can capture them.
    const std::string& arc = arc_entry.first;
    const fw::Value& entries = arc_entry.second;
    if (r.failed()) break;
    if (!entries.is_table() || entries.as_table().empty()) {
      r.fail("arc \"" + arc + "\"", "an arc must be a table of entries");
      break;
    }
    // The whole arc must pass this loop before the next one starts: that one dereferences
    // split_entry_key without a test and reads choices as tables.
    for (const auto& [key, entry] : entries.as_table()) {
      check_entry(key, entry, r);
      if (r.failed()) break;
    }
    if (r.failed()) break;
    // Every scene has "v1"; every outcome names a scene of the arc or a listed ending.
    for (const auto& [key, entry] : entries.as_table()) {
      const std::string scene = story_form::split_entry_key(key)->first;
      // "hall||v2" alone is refused, because "hall||v1" must be there too. That lets the outcome
      // check below find a scene by looking up its v1 key.
      if (!entries.as_table().contains(scene + "||v1")) {
        r.fail("entry \"" + key + "\"", "the scene \"" + scene + "\" has no variant \"v1\"");
        break;
      }
      auto check_outcome = [&](const fw::Value& outcome, const std::string& where) {
        // An entry's outcome is optional, and one that is absent is passed over here; one of the
        // wrong type was already refused by check_entry.
        if (!outcome.is_text()) return;
        const std::string& to = outcome.as_text();
        // The lookup stays within this arc, so an outcome cannot lead to a scene of another arc.
        // Endings are shared by all arcs.
        if (entries.as_table().contains(to + "||v1") || endings.as_table().contains(to)) return;
        r.fail(where, "the outcome \"" + to + "\" names neither a scene of \"" + arc + "\" nor an ending");
      };
      check_outcome(entry["outcome"], "entry \"" + key + "\"");
      for (const auto& [field, value] : entry.as_table())
        if (story_form::choice_slot(field) > 0)
          check_outcome(value["outcome"], "entry \"" + key + "\", " + field);
      if (r.failed()) break;
    }
  }
  // The tables are filled only once every arc has passed, so a caller never sees half a story.
  if (!r.failed()) {
    out.story = story;
    out.endings = endings;
  }
  return finish();
}

StoryData StoryData::parse(std::string_view text, std::string source) {
  std::string why;
  std::optional<fw::Value> value = fw::records::decode(text, &why);
  if (!value) {
    StoryData out;
    out.source = std::move(source);
    out.error = out.source + ": not a readable data file (" + why + ")";
    return out;
  }
  return from_value(*value, std::move(source));
}

StoryData StoryData::load(std::string_view resource_path) {
  // Binary mode hands the decoder the bytes as stored, with no line ending translation.
  std::ifstream in(fw::Resources::resolve(resource_path), std::ios::binary);
  StoryData out;
  if (!in) {
    out.source = std::string(resource_path);
    out.error = out.source + ": the file cannot be opened";
  } else {
    std::ostringstream text;
    text << in.rdbuf();
    out = parse(text.str(), std::string(resource_path));
  }
  // Logging happens here alone; callers of parse or from_value must look at error themselves.
  if (!out.ok()) fw::log::error("story data refused: " + out.error);
  return out;
}

}  // namespace game
