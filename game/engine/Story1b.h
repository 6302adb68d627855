// Story1b: The main story's earlier cut: the same scenes, a shorter opening and other endings.
// Read from its data file in the resource folder when it is made.
#pragma once

#include "game/engine/StoryData.h"

namespace game {

class Story1b : public StoryData {
 public:
  static constexpr const char* kPath = "game/engine/story/Story1b.json";
  Story1b() : StoryData(StoryData::load(kPath)) {}
};

}  // namespace game
