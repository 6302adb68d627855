// OutcomeManager: the place where an outcome could be turned into another before the host acts
// on it; the story's outcomes are final as written.
#pragma once

#include <string>

#include "framework/scene/Node.h"

namespace game {

class OutcomeManager : public fw::Node {
 public:
  explicit OutcomeManager(std::string name = "OutcomeManager") : fw::Node(std::move(name)) {}
  std::string get_final_outcome(const std::string& outcome) const { return outcome; }
};

}  // namespace game
