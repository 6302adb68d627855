// HeldButtons: keeps the pointer's buttons honest across a loss of the window's focus.
//
// SDL keeps its own idea of which mouse buttons are held and drops any press of a button it
// believes held already. A button held when the window loses the focus and released over
// another window is never heard released, so SDL goes on believing it held and swallows the
// next press of it after the focus comes back (the release after that gets through, so it is
// the press after that which works). The windowed backend watches such buttons: it compares
// SDL's belief with the pointer's real buttons and puts a swallowed press back.
//
// Buttons are bit masks, as SDL_BUTTON(n) gives them.
#pragma once

#include <cstdint>

namespace fw {

class HeldButtons {
 public:
  using Mask = std::uint32_t;

  // The window lost the focus while SDL believed `believed` held.
  void focus_lost(Mask believed) { suspects_ |= believed; }
  // True while some button needs watching; only then is `poll` needed.
  bool watching() const { return (suspects_ | stale_ | restored_) != 0; }

  // Once a frame while watching and the window has the focus: SDL's belief and the real
  // buttons. Returns the buttons whose press SDL swallowed: press them now.
  Mask poll(Mask believed, Mask real) {
    // Released while away: SDL still believes it held and will swallow its next press.
    stale_ |= suspects_ & believed & ~real;
    // Still held, or released where the window heard it: nothing lost.
    suspects_ &= believed & real & ~stale_;
    const Mask lost = stale_ & real & ~restored_;
    restored_ |= lost;
    return lost;
  }

  // SDL delivered a press of `button`: its belief and the real button agree again.
  void pressed(Mask button) { forget(button); }
  // SDL delivered a release of `button`. True when its press was swallowed and not put back
  // yet (pressed and released between two polls): send the press first.
  bool release_needs_press(Mask button) {
    const bool needs = (stale_ & ~restored_ & button) != 0;
    forget(button);
    return needs;
  }

 private:
  void forget(Mask button) {
    suspects_ &= ~button;
    stale_ &= ~button;
    restored_ &= ~button;
  }

  Mask suspects_ = 0;  // held when the focus went; perhaps released unheard
  Mask stale_ = 0;     // released unheard: SDL will swallow the next press
  Mask restored_ = 0;  // stale, and its swallowed press was put back
};

}  // namespace fw
