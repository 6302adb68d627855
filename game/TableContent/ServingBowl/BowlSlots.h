// BowlSlots: a display of the serving bowl for one kind of item. It listens to the bowl
// manager's signal for that kind and places the item's visual in the first of its slots (named
// children) that is still empty; a display that heaps its items (the noodles, the drink) puts
// every one in its single holder. The four displays are thin types over it, so the screens and
// tests keep their names.
#pragma once

#include <string>
#include <vector>

#include "framework/core/Signal.h"
#include "framework/ui/Control.h"

namespace game {

class BowlManager;

class BowlSlots : public fw::Control {
 public:
  struct Kind {
    fw::Signal<const std::string&> BowlManager::*added;  // the signal that brings an item's key
    std::vector<std::string> slots;                      // the slots, tried in order
    const char* visual;                                  // the scene identifier of the visual
    bool heap = false;                                   // every item into the first slot, taken or not
  };

  BowlSlots(std::string name, Kind kind);

  void enter_tree() override;
  // Shows the item `key` in the first free slot; nothing when all are taken.
  void add(const std::string& key);

 private:
  Kind kind_;
  fw::Connection subscription_;
};

}  // namespace game
