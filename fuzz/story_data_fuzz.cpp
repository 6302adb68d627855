// libFuzzer target for story data files: any input must be read or refused without a crash, a
// hang or a leak. A refusal names the file and says why, and leaves no story behind. Whatever
// is accepted must hold up to what the engine assumes of it: every entry key splits at "||",
// every entry has lines, every scene has "v1", every way out of an entry names a scene of its
// arc or a listed ending. The checker must finish on it (loops and all) and agree with the
// loader, and the accepted data must be written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/core/Log.h"
#include "framework/io/Records.h"
#include "game/engine/StoryCheck.h"
#include "game/engine/StoryData.h"

namespace {

constexpr const char* kSource = "fuzzed.json";

void require(bool ok) {
  if (!ok) std::abort();
}

// The loader's promises about an accepted story, checked on their own terms.
void check_accepted(const game::StoryData& data) {
  require(data.error.empty());
  require(data.story.is_table() && !data.story.as_table().empty());
  require(data.endings.is_table());
  for (const auto& arc : data.story.as_table()) {
    const fw::Value& entries = arc.second;
    require(entries.is_table() && !entries.as_table().empty());
    auto leads_somewhere = [&](const fw::Value& outcome) {
      if (!outcome.is_text()) return false;
      return entries.as_table().contains(outcome.as_text() + "||v1") ||
             data.endings.as_table().contains(outcome.as_text());
    };
    for (const auto& [key, entry] : entries.as_table()) {
      const auto parts = game::story_form::split_entry_key(key);
      require(parts.has_value());
      require(entries.as_table().contains(parts->first + "||v1"));
      require(entry.is_table());
      const fw::Value& content = entry["content"];
      require(content.is_list() && !content.as_list().empty());
      for (const fw::Value& line : content.as_list()) require(line.is_text());
      if (entry.as_table().contains("outcome")) require(leads_somewhere(entry["outcome"]));
      for (const auto& [field, value] : entry.as_table()) {
        if (field == "content" || field == "outcome") continue;
        require(game::story_form::choice_slot(field) > 0);
        require(value["choice"].is_text() && value["response"].is_list());
        require(leads_somewhere(value["outcome"]));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::log::set_stderr_level(fw::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const game::StoryData data = game::StoryData::parse(text, kSource);

  const game::StoryReport report = game::check_story(data);
  if (!data.ok()) {
    const std::string head = std::string(kSource) + ": ";
    require(data.error.rfind(head, 0) == 0 && data.error.size() > head.size());
    require(data.story.as_table().empty() && data.endings.as_table().empty());
    // The checker reports the refusal and nothing else.
    require(report.problems.size() == 1 && report.problems.front() == data.error);
    return 0;
  }
  check_accepted(data);
  // Outcomes into nowhere are the loader's to refuse; the checker never finds one it let by.
  for (const std::string& p : report.problems) require(p.find("names neither") == std::string::npos);
  require(!report.text().empty());

  // Written out as a data file and read back, the story is the same.
  fw::Value::Table file;
  file["story"] = data.story;
  file["endings"] = data.endings;
  std::string why;
  const std::string again = fw::records::encode(fw::Value(file), &why);
  require(!again.empty());
  const game::StoryData back = game::StoryData::parse(again, kSource);
  require(back.ok() && back.story == data.story && back.endings == data.endings);
  return 0;
}
