// The exhaustive playthrough: the real StoryManager, headless, taken through every choice of
// every variant of every scene reached from the start (a scene's variant met twice is played
// once), and through the entries reached only when started directly. It gives a coverage
// report (lines shown, choices taken, endings reached) and, for each ending, the shortest
// transcript that reaches it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/engine/StoryData.h"

namespace game {

struct Playthrough {
  std::string coverage;
  // Ending key -> the transcript of the shortest way there.
  std::map<std::string, std::string> transcripts;
  std::vector<std::string> endings;  // in the order first reached
  int lines_shown = 0, lines_total = 0;
  int choices_taken = 0, choices_total = 0;
};

// `seed` fixes the draws that pick each variant. `start` defaults to "prologue", else the first
// scene of the arc.
Playthrough play_every_path(const StoryData& data, unsigned seed = 1, std::string start = {});

// "prologue" when the arc has it, else its first scene.
std::string starting_scene(const fw::Value& arc);

}  // namespace game
