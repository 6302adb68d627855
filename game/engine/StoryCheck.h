// The story checker: proves what the engine needs of a data set before a player meets it. The
// form of every entry and choice, outcomes into scenes or endings, which scenes and endings
// can be reached from the starting scene (and which entries only when started directly), the
// scenes that stop with neither choices nor outcome, the data's counts, and that every
// achievement is an ending the story reaches.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "game/engine/StoryData.h"

namespace game {

// What a data set holds, counted as the reader sees it.
struct StoryCounts {
  int entries = 0;
  int scenes = 0;
  int content_lines = 0;
  int choices = 0;
  // Entries by how many labelled choices they offer: [0] none, [1] one, ...
  std::map<int, int> entries_by_choices;
  int direct_outcomes = 0;
  int italic_lines = 0;
  int italic_responses = 0;
  int response_lines = 0;
  int owner_lines = 0;
  int owner_responses = 0;
  int speaker_lines = 0;
  int markers = 0;
  // Choices whose outcome is their own scene, and choices into a scene earlier in the table.
  int self_loops = 0;
  int back_edges = 0;
  bool operator==(const StoryCounts&) const = default;
};

struct StoryReport {
  // Faults: the data set must not ship with any.
  std::vector<std::string> problems;
  // Scenes that end with neither a labelled choice nor an outcome (the story halts there).
  std::vector<std::string> dead_ends;
  // Scenes named by no outcome, other than the start: reachable only when started directly.
  std::vector<std::string> direct_entries;
  // Endings reached from the start, in the order first met; and those reached only from a
  // direct entry.
  std::vector<std::string> endings_from_start;
  std::vector<std::string> endings_from_direct;
  StoryCounts counts;
  bool ok() const { return problems.empty(); }
  // A readable account, one finding per line.
  std::string text() const;
};

struct StoryCheckOptions {
  std::string start_scene = "prologue";
  // The placeholder counted in lines and responses.
  std::string placeholder = "%%OWNER%%";
  // When set, the counts the data set must have.
  const StoryCounts* expected = nullptr;
  // When set, the achievement table (key -> {"count", "title", "content"}): each key must be
  // an ending reached from the start, and each ending listed as an achievement must be in it.
  const fw::Value* achievements = nullptr;
};

StoryCounts count_story(const StoryData& data);
StoryReport check_story(const StoryData& data, const StoryCheckOptions& options = {});

// The main story's counts.
StoryCounts story1_counts();

}  // namespace game
