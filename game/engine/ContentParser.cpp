/*
 * Reveals one text at a time in a label by tweening its count of visible characters. play_content
 * skips markers, filters the text, measures the result and starts the tween; the reveal then ends
 * through reveal_finished, force_content or stop, and of these stop raises no signal. The playing
 * flag guards the whole path: while it is set, new text is recorded in content but not shown. The
 * label has to be assigned to cnode beforehand.
 */
#include "game/engine/ContentParser.h"

#include <cmath>

#include "framework/core/Log.h"
#include "game/engine/ContentManager.h"

namespace game {

namespace {

void replace_all(std::string& text, const std::string& key, const std::string& value) {
  // The search resumes after the inserted value, so a value holding the key is not replaced again
  // within one call; an empty key would match without end.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}

int utf8_length(std::string_view s) {
  int n = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so a two-byte "é" adds 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

ContentParser::ContentParser(std::string name) : fw::Node(std::move(name)) {
  tween_ = add<fw::Tween>("Reveal");
  tween_->tween_all_completed.connect([this] { reveal_finished(); }, this);
}

bool ContentParser::filter_is_safe(const std::string& key, const fw::Value& value) {
  return !key.empty() && value.is_text() && value.as_text().find(key) == std::string::npos;
}

void ContentParser::play_content(const std::string& text, bool single_text) {
  content = text;
  if (playing) return;
  if (text.starts_with(kMarker)) {
    bool known = false;
    for (const std::string& m : special_codes) known = known || m == text;
    // A marker met before raises nothing, but it still moves the manager on below.
    if (!known) {
      special_codes.push_back(text);
      animation_detected.emit(text);
    }
    if (auto* manager = dynamic_cast<ContentManager*>(parent())) manager->next_dialogue();
    return;
  }
  fw::RichTextLabel* label = cnode.get();
  if (!label) {
    fw::log::error("story: the line player has no label to show \"" + text + "\"");
    return;
  }
  single = single_text;
  label->set_visible_characters(0);
  label->set_text(text);
  apply_filters();
  playing = true;
  // Measured after the filters, since they can change the text; at 0.05 seconds a character, 40
  // counted characters take 2 seconds.
  const int length = get_length(label->text());
  tween_->remove_all();
  if (length <= 0) {
    reveal_finished();
    return;
  }
  tween_->interpolate<double>(
      [this](const double& shown) {
        if (fw::RichTextLabel* l = cnode.get())
          l->set_visible_characters(static_cast<int>(std::floor(shown)));
      },
      0.0, static_cast<double>(length), get_duration(length));
  tween_->start();
}

void ContentParser::reveal_finished() {
  playing = false;
  if (single) {
    // Cleared before the signal, so a handler may start another stand-alone text without its flag
    // being wiped.
    single = false;
    single_done.emit();
  }
}

void ContentParser::force_content() {
  if (!playing) return;
  tween_->remove_all();
  playing = false;
  apply_filters();
  if (fw::RichTextLabel* label = cnode.get()) label->set_visible_characters(get_length(label->text()));
  if (single) {
    single = false;
    single_done.emit();
  }
}

bool ContentParser::init_filters(const fw::Value& table) {
  bool all = true;
  filters = fw::Value::Table{};
  for (const auto& [key, value] : table.as_table()) {
    if (!filter_is_safe(key, value)) {
      fw::log::warn("story: the filter \"" + key +
                    "\" is refused: its replacement must be text without its key");
      all = false;
      continue;
    }
    filters.as_table().set(key, value);
  }
  clear();
  return all;
}

void ContentParser::stop() {
  tween_->remove_all();
  playing = false;
  single = false;
}

void ContentParser::clear() {
  if (fw::RichTextLabel* label = cnode.get()) label->set_text("");
}

void ContentParser::apply_filters() {
  fw::RichTextLabel* label = cnode.get();
  if (!label) return;
  std::string text = label->text();
  for (const auto& [key, value] : filters.as_table()) {
    // A replacement holding its key would grow forever; such a filter is skipped.
    if (!filter_is_safe(key, value)) continue;
    // Replacing can still form the key anew across a seam; a bounded number of passes keeps
    // a pathological pair from running away.
    for (int pass = 0; pass < 16 && text.find(key) != std::string::npos; ++pass)
      replace_all(text, key, value.as_text());
  }
  const std::size_t at = text.find("||");
  if (at != std::string::npos && at > 0) {
    // "Ann||Hi||x" gives the speaker "Ann" and the text "Hi"; what follows the second pair of bars
    // is dropped. A leading "||" is left in the text.
    const std::size_t next = text.find("||", at + 2);
    const std::string speaker = text.substr(0, at);
    text = text.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    label->set_text(text);
    avatar_detected.emit(speaker);
    return;
  }
  label->set_text(text);
}

int ContentParser::get_length(std::string_view text) const {
  std::string rest(text);
  for (const std::string& code : codes) replace_all(rest, code, "");
  return utf8_length(rest);
}

}  // namespace game
