// What the services ask of the guided walkthrough element: show the hint of a phase. The
// walkthrough element implements it and registers itself as GameProgram::walkthrough_node.
#pragma once

namespace game {

class WalkthroughPhases {
 public:
  virtual ~WalkthroughPhases() = default;
  virtual void change_phase(int phase) = 0;
};

}  // namespace game
