// Story1: The main story: the shop's owner and Sofia, one arc "sofia", four endings.
// Read from its data file in the resource folder when it is made.
#pragma once

#include "game/engine/StoryData.h"

namespace game {

class Story1 : public StoryData {
 public:
  static constexpr const char* kPath = "game/engine/story/Story1.json";
  Story1() : StoryData(StoryData::load(kPath)) {}
};

}  // namespace game
