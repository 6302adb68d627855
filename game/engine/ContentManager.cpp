/*
 * Walks an index through a list of lines and hands the current one to the child parser, which
 * reveals it. A step taken during a reveal completes that line instead of moving. Past the last
 * line the content goes inactive until init_content starts another. A marker line makes the parser
 * call next_dialogue from inside play_content, so stepping can recurse.
 */
#include "game/engine/ContentManager.h"

#include <algorithm>

#include "framework/core/Log.h"
#include "game/engine/ContentParser.h"

namespace game {

ContentManager::ContentManager(std::string name) : fw::Node(std::move(name)) {
  parser_ = add<ContentParser>("PARSER");
}

bool ContentManager::init_content(const fw::Value& lines) {
  if (!lines.is_list() || lines.as_list().empty()) {
    fw::log::warn("story: a content without lines is refused");
    return false;
  }
  act_content_arr = lines.as_list();
  // A line still being revealed is dropped: the parser takes no new text mid-reveal, so the
  // new content would otherwise open on an empty label.
  parser_->stop();
  clear();
  play_content();
  return true;
}

void ContentManager::clear() {
  idx = 0;
  active = true;
  emit_done = false;
}

std::string ContentManager::play_content() {
  if (idx < 0 || idx >= static_cast<int>(act_content_arr.size())) return {};
  const std::string line = act_content_arr[static_cast<std::size_t>(idx)].as_text();
  parser_->play_content(line);
  return line;
}

void ContentManager::next_dialogue() {
  if (!active) return;
  if (parser_->playing) {
    parser_->force_content();
  } else if (idx < static_cast<int>(act_content_arr.size()) - 1) {
    ++idx;
    play_content();
  } else {
    parser_->special_codes.clear();
    active = false;
    if (!emit_done && !parser_->single) {
      // Both flags are set before the signal, so a handler that calls init_content keeps the fresh
      // state.
      emit_done = true;
      content_done.emit();
    }
  }
}

void ContentManager::prev_dialogue() {
  if (!active || idx <= 0) return;
  if (parser_->playing) {
    parser_->force_content();
    return;
  }
  auto known_marker = [this](int i) {
    const std::string& line = act_content_arr[static_cast<std::size_t>(i)].as_text();
    const auto& codes = parser_->special_codes;
    return std::find(codes.begin(), codes.end(), line) != codes.end();
  };
  // Markers already met are stepped over, since playing one would only send the parser forward
  // again: from B in A, marker, B this lands on A.
  --idx;
  while (idx > 0 && known_marker(idx)) --idx;
  play_content();
}

}  // namespace game
