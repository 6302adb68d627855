// story-check: checks story data files as the game would read them, and prints what it found.
//
//   story-check [--transcripts DIR] FILE...
//
// Each file is loaded (a malformed one is refused with the file, the entry and the problem),
// then checked: its form, outcomes, which scenes and endings the start reaches, its dead
// ends, and for the main story (Story1.json) its counts and that every achievement is an
// ending it reaches. With --transcripts, every path
// is also played and DIR/NAME/ gets coverage.txt and one ENDING.txt per ending, the shortest
// way there. The exit status is 1 when a file has a problem, 2 for a bad command line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/engine/StoryCheck.h"
#include "game/engine/StoryPlaythrough.h"
#include "game/system/Achievements.h"

namespace fs = std::filesystem;

namespace {

// The game's achievements as the checker reads them: key -> {"count", "title", "content"}.
fw::Value achievement_table() {
  fw::Value table = fw::Value::Table{};
  for (const game::Achievements::Row& row : game::Achievements::achievements_static())
    table[row.key] = fw::Value::Table{{"count", row.count}, {"title", row.title}, {"content", row.content}};
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files;
  std::string transcripts;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--transcripts" && i + 1 < argc) {
      transcripts = argv[++i];
    } else if (arg == "--help" || arg.starts_with("--")) {
      std::fprintf(arg == "--help" ? stdout : stderr, "usage: story-check [--transcripts DIR] FILE...\n");
      return arg == "--help" ? 0 : 2;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    std::fprintf(stderr, "usage: story-check [--transcripts DIR] FILE...\n");
    return 2;
  }
  int status = 0;
  const fw::Value achievements = achievement_table();
  for (const std::string& file : files) {
    const game::StoryData data = game::StoryData::load(fs::absolute(file).string());
    game::StoryCheckOptions options;
    const game::StoryCounts main_counts = game::story1_counts();
    if (data.ok()) options.start_scene = game::starting_scene(data.story.as_table().begin()->second);
    // The main story is held to its counts, and its endings to the achievements they unlock.
    if (fs::path(file).filename() == "Story1.json") {
      options.expected = &main_counts;
      options.achievements = &achievements;
    }
    const game::StoryReport report = game::check_story(data, options);
    std::printf("%s\n%s\n", file.c_str(), report.text().c_str());
    if (!report.ok()) status = 1;
    if (!transcripts.empty() && data.ok()) {
      const game::Playthrough play = game::play_every_path(data);
      const fs::path dir = fs::path(transcripts) / fs::path(file).stem();
      fs::create_directories(dir);
      std::ofstream(dir / "coverage.txt") << play.coverage;
      for (const auto& [ending, text] : play.transcripts) std::ofstream(dir / (ending + ".txt")) << text;
    }
  }
  return status;
}
