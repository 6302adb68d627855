// DialogLook: the pieces every dialog and panel of the game shares, so they read as one family:
// the dimmed backdrop that keeps clicks off what lies beneath, the paper card with its indigo
// title and gold rule, the indigo secondary button, and the "intro" animation that fades the
// backdrop in and pops the card up (played backwards to close).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/core/Math.h"
#include "framework/scene/Animation.h"

namespace fw {
class AnimationPlayer;
class Button;
class ColorRect;
class Control;
class Label;
class Node;
class Panel;
}  // namespace fw

namespace game::look {

constexpr fw::Vec2 kScreen{1920, 1080};

// A full-screen ink veil that takes the pointer.
fw::ColorRect* dim(fw::Node& parent, const char* name = "Dim", double alpha = 0.55);
// A paper card of `size` centred on the screen (or at `at`), pivoting about its centre.
fw::Panel* card(fw::Node& parent, const char* name, fw::Vec2 size);
fw::Panel* card_at(fw::Node& parent, const char* name, const fw::Rect2& rect);
// A panel title: indigo heading centred across `width` at `y`, with a short gold rule below.
fw::Label* title(fw::Control& card, const char* name, const std::string& text, double width, double y = 28);
// A centred body label that wraps inside `rect`.
fw::Label* text(fw::Control& card, const char* name, const std::string& text, const fw::Rect2& rect,
                int size = 30);
// Turns a button into the secondary (indigo) action: back, cancel, no.
void secondary(fw::Button& button);
// A button at `rect` with a caption.
fw::Button* button(fw::Control& parent, const char* name, const std::string& caption, const fw::Rect2& rect,
                   bool is_secondary = false);
// Gives `c` the keyboard focus when a dialog opens: shown with the focus look when the player
// is using the keyboard, quietly otherwise (the next key then starts from there).
void take_keyboard(fw::Control* c);
// A panel of the menus over the whole screen: `root` covers it and lets the pointer through,
// Escape runs `close` (with the click) while `showing` says the panel is up, and the veil,
// dimmed to `dim_alpha`, and the card of `size` named `card_name` are its first children.
struct Frame {
  fw::ColorRect* veil;
  fw::Panel* card;
};
Frame screen_panel(fw::Control& root, const char* card_name, fw::Vec2 size, double dim_alpha,
                   std::function<bool()> showing, std::function<void()> close);
// The panel's "Anim" player with its "intro" (see intro below), added last so it drives the
// finished panel.
fw::AnimationPlayer* add_intro(fw::Node& root, const Frame& frame, double length);

// The opening animation: `veil` fades in (may be null) and `card` scales up from 0.86 with a
// small overshoot. Backwards it closes. It runs twice as fast under reduced motion.
fw::Animation intro(fw::Control* veil, fw::Control* card, double length = 0.28);

}  // namespace game::look
