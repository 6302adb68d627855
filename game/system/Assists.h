// Assists: what a player can turn on to make the shop easier to handle, none of which changes a
// rule. Kept in the record "accessibility" of their own, across runs and save slots; all off
// until the player turns one on. Globals owns the one set (Globals::ASSISTS).
//   tap to pour     a press on a soup starts pouring, the next press stops it (one unit a
//                   frame, as holding does)
//   click to place  click a noodle, then the pot, in place of the drag
//   reduced motion  no shakes or wobbles, shorter fades
//   larger text     bigger order ticket tags and readouts
#pragma once

#include <string>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/io/RecordLayout.h"
#include "framework/scene/Node.h"

namespace game {

class Assists : public fw::Node {
 public:
  static constexpr const char* kRecord = "accessibility";

  struct Entry {
    const char* key;  // the record's key
    const char* title;
    const char* description;
    bool Assists::*flag;
  };
  // Every assist, in the order the page lists them.
  static const std::vector<Entry>& entries();

  Assists() : fw::Node("Assists") {}

  bool tap_to_pour = false;
  bool click_to_place = false;
  bool reduced_motion = false;
  bool large_text = false;

  // Reads the record; a missing one leaves every assist off, keys it does not know are
  // ignored and a value that is not a boolean counts as off.
  void load();
  // Writes the record; false when it could not be written (what is in memory still holds).
  bool store() const;
  bool get(const std::string& key) const;
  // Turns an assist on or off, stores the record and tells `changed`. Unknown keys do nothing.
  void set(const std::string& key, bool on);

  // How much faster fades run (reduced motion halves them).
  double fade_speed() const { return reduced_motion ? 2.0 : 1.0; }
  // Font sizes of the ticket's tags and the readouts are multiplied by this.
  double text_scale() const { return large_text ? 1.3 : 1.0; }
  int scaled(int size) const { return static_cast<int>(size * text_scale() + 0.5); }

  // The record's keys, one per entry: each a boolean, off after a reset. A key that is missing
  // or not a boolean leaves its assist off.
  static const fw::records::Layout<Assists>& record_layout();
  fw::Value record() const;

  fw::Signal<> changed;
};

// The running game's assists; a default set (all off) when no game is running, so the
// controls that read them work in tests and demos without services.
const Assists& assists();
// Turns an assist of the running game on or off (and stores it); nothing without a game.
void set_assist(const std::string& key, bool on);

}  // namespace game
