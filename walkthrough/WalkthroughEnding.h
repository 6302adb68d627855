// WalkthroughConfetti: the paper confetti that bursts from both sides of the screen when the
// first order of the walkthrough has been served well. It falls beside the closing question,
// never across it. Its animation drives `progress` from 0 to 1.
#pragma once

#include <string>

#include "framework/ui/Control.h"

namespace game {

class WalkthroughConfetti : public fw::Control {
 public:
  static constexpr int kPieces = 56;

  explicit WalkthroughConfetti(std::string name = "Confetti");

  // 0 at the burst, 1 once the last piece has fallen out of view.
  double progress = 0;

  void draw(fw::Canvas& canvas) override;
};

}  // namespace game
