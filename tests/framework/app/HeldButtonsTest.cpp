// Presses that SDL swallows after a button was released unheard while the window was away,
// and how the windowed backend gets them back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/HeldButtons.h"

namespace {

using fw::HeldButtons;
using Mask = HeldButtons::Mask;

constexpr Mask kLeft = 1;
constexpr Mask kRight = 4;

// One thing that happens, in the order the backend sees it.
struct Step {
  enum Kind { FocusLost, Poll, SdlPress, SdlRelease } kind;
  Mask believed = 0;  // FocusLost, Poll: what SDL believes held
  Mask real = 0;      // Poll: the pointer's real buttons
  Mask button = 0;    // SdlPress, SdlRelease
};

// What the backend does on each step: the presses it puts back ("press L" for a poll, or
// "press L first" before a release).
std::vector<std::string> run(const std::vector<Step>& steps) {
  HeldButtons held;
  std::vector<std::string> out;
  auto name = [](Mask m) { return std::string(m & kLeft ? "L" : "") + (m & kRight ? "R" : ""); };
  for (const Step& s : steps) {
    switch (s.kind) {
      case Step::FocusLost: held.focus_lost(s.believed); break;
      case Step::Poll:
        if (!held.watching()) break;
        if (const Mask lost = held.poll(s.believed, s.real)) out.push_back("press " + name(lost));
        break;
      case Step::SdlPress: held.pressed(s.button); break;
      case Step::SdlRelease:
        if (held.release_needs_press(s.button)) out.push_back("press " + name(s.button) + " first");
        break;
    }
  }
  if (held.watching()) out.push_back("still watching");
  return out;
}

TEST(HeldButtons, PutsBackOnlyThePressSdlSwallowed) {
  using S = Step;
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"released over another window, then held again: the held press comes back once",
       {{S::FocusLost, kLeft},
        {S::Poll, kLeft, 0},
        {S::Poll, kLeft, kLeft},
        {S::Poll, kLeft, kLeft},
        {S::SdlRelease, 0, 0, kLeft}},
       {"press L"}},
      {"released unheard, then a quick click between two polls: the press goes before its release",
       {{S::FocusLost, kLeft}, {S::Poll, kLeft, 0}, {S::SdlRelease, 0, 0, kLeft}},
       {"press L first"}},
      {"still held when the window comes back and released there: nothing was lost",
       {{S::FocusLost, kLeft},
        {S::Poll, kLeft, kLeft},
        {S::Poll, kLeft, kLeft},
        {S::SdlRelease, 0, 0, kLeft}},
       {}},
      {"released where the window heard it: SDL no longer believes it held",
       {{S::FocusLost, kLeft}, {S::SdlRelease, 0, 0, kLeft}, {S::Poll, 0, kLeft}},
       {}},
      {"nothing held when the focus went: nothing to watch", {{S::FocusLost, 0}, {S::Poll, 0, kLeft}}, {}},
      {"only the button released unheard is put back",
       {{S::FocusLost, kLeft | kRight},
        {S::Poll, kLeft | kRight, kRight},
        {S::Poll, kLeft | kRight, kLeft | kRight},
        {S::SdlRelease, 0, 0, kRight},
        {S::SdlRelease, 0, 0, kLeft}},
       {"press L"}},
      {"released unheard and not pressed again yet: still watched",
       {{S::FocusLost, kLeft}, {S::Poll, kLeft, 0}, {S::Poll, kLeft, 0}},
       {"still watching"}},
      {"a press SDL delivers itself ends the watch",
       {{S::FocusLost, kLeft}, {S::Poll, kLeft, 0}, {S::SdlPress, 0, 0, kLeft}, {S::Poll, kLeft, kLeft}},
       {}},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.steps), c.expected) << c.what;
}

}  // namespace
