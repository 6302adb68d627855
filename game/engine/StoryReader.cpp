/*
 * Answers questions about one entry of the story table, the one init_read last chose. init_read
 * only builds the arc and the key; the queries look the entry up afresh on each call, so they
 * follow a changed table and answer null or empty when the key isn't there.
 */
#include "game/engine/StoryReader.h"

#include "framework/core/Log.h"
#include "framework/core/Rng.h"
#include "game/engine/StoryData.h"

namespace game {

// Makes the draws differ from run to run; a caller that wants repeatable variants must seed the
// generator after this.
void StoryReader::enter_tree() { fw::Rng::global().randomize(); }

void StoryReader::init_read(const std::string& arc, const std::string& scene, bool random) {
  std::string variant = "v1";
  if (random) {
    std::vector<std::string> variants;
    if (const fw::Value* entries = story.as_table().find(arc); entries && entries->is_table()) {
      for (const auto& [key, _] : entries->as_table()) {
        const auto parts = story_form::split_entry_key(key);
        if (parts && parts->first == scene) variants.push_back(parts->second);
      }
    }
    // The remainder maps the draw onto a position: 7 with 3 variants gives index 1. With no
    // variant found, "v1" stays and the later queries find no entry.
    if (!variants.empty())
      variant = variants[fw::Rng::global().randi() % static_cast<uint32_t>(variants.size())];
  }
  init_key = scene + std::string(story_form::kSeparator) + variant;
  init_class = arc;
  og_key = scene;
  curr_variant = variant;
}

const fw::Value* StoryReader::entry() const {
  const fw::Value* entries = story.as_table().find(init_class);
  if (!entries || !entries->is_table()) return nullptr;
  const fw::Value* e = entries->as_table().find(init_key);
  return e && e->is_table() ? e : nullptr;
}

const fw::Value& StoryReader::get_story_content(const std::string& arc, const std::string& key) const {
  // Static because the function returns a reference, which must outlive the call.
  static const fw::Value kNoLines = fw::Value::List{};
  const fw::Value* entries = story.as_table().find(arc);
  const fw::Value* e = entries && entries->is_table() ? entries->as_table().find(key) : nullptr;
  if (!e || !e->is_table() || !(*e)["content"].is_list()) {
    fw::log::warn("story: no entry \"" + key + "\" in the arc \"" + arc + "\"");
    return kNoLines;
  }
  return (*e)["content"];
}

fw::Value StoryReader::get_choice_content(int slot) const {
  const fw::Value* e = entry();
  if (!e) return {};
  const std::string title = "choice" + std::to_string(slot);
  const fw::Value* choice = e->as_table().find(title);
  if (!choice || !choice->is_table()) return {};
  return fw::Value::Table{{"title", title},
                          {"text", (*choice)["choice"]},
                          {"resp", (*choice)["response"]},
                          {"outcome", (*choice)["outcome"]}};
}

fw::Value::List StoryReader::get_choices() const {
  fw::Value::List out;
  for (int slot = 1; slot <= choices_size; ++slot) {
    fw::Value c = get_choice_content(slot);
    if (c.is_null() || c["text"].as_text().empty()) continue;
    out.push_back(std::move(c));
  }
  return out;
}

// Labelled choices win over a direct outcome, so an entry with both gives nullopt here; only slots
// up to choices_size count.
std::optional<std::string> StoryReader::get_outcome() const {
  const fw::Value* e = entry();
  if (!e || !get_choices().empty()) return std::nullopt;
  const fw::Value& outcome = (*e)["outcome"];
  if (!outcome.is_text()) return std::nullopt;
  return outcome.as_text();
}

}  // namespace game
