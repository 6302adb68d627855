/*
 * Counts play time and shows it on a label. enter_tree takes the count from the globals, the timer
 * from build_scene calls tick, and process writes the count back every frame; enter_tree must
 * therefore come first, or zeros would replace the saved time.
 */
#include "game/Time.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "framework/scene/Timer.h"
#include "game/Globals.h"
#include "game/Services.h"

namespace game {

Time::Time(std::string name)
    : ReadoutLabel(std::move(name), "assets/ui/shop/clock_icon.png", "Time",
                   "Time: how long you have been serving") {}

std::string Time::clock_text(int m, int s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

void Time::enter_tree() {
  const fw::Value& saved = globals().time;
  if (saved.is_list() && saved.size() >= 2) {
    // Held within range, so a clock from anywhere neither overflows nor shows nonsense.
    auto whole = [](const fw::Value& v, double hi) {
      // Clamped as a double before the cast, because casting an out-of-range double to int is
      // undefined; saved seconds of 75.8 become 59.
      return static_cast<int>(std::clamp(std::trunc(v.as_real()), 0.0, hi));
    };
    sec = whole(saved.at(0), 59);
    mins = whole(saved.at(1), INT_MAX);
  }
}

void Time::process(double) {
  // Seconds come first, the order enter_tree reads.
  globals().time = fw::Value::List{sec, mins};
  set_text(clock_text(mins, sec));
}

void Time::tick() {
  if (globals().walkthrough_mode) return;
  if (++sec >= 60) {
    sec = 0;
    if (mins < INT_MAX) ++mins;
  }
}

std::unique_ptr<fw::Node> Time::build_scene() {
  auto clock = std::make_unique<Time>();
  clock->set_text(clock_text(0, 0));
  auto* timer = clock->add<fw::Timer>("Timer", 1.0, false);
  timer->set_autostart(true);
  Time* self = clock.get();
  timer->timeout.connect([self] { self->tick(); }, self);
  return clock;
}

}  // namespace game
