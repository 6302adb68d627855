// Story2: Test data: five scenes of placeholder lines with speakers and animation markers.
// Read from its data file in the resource folder when it is made.
#pragma once

#include "game/engine/StoryData.h"

namespace game {

class Story2 : public StoryData {
 public:
  static constexpr const char* kPath = "game/engine/story/Story2.json";
  Story2() : StoryData(StoryData::load(kPath)) {}
};

}  // namespace game
