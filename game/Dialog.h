// Dialog: the customers' short lines — order requests, compliments and complaints — kept in
// three fixed pools, with one operation per pool that hands out a random line.
#pragma once

#include <string>

#include "framework/core/Value.h"
#include "framework/scene/Node.h"

namespace game {

class Dialog : public fw::Node {
 public:
  Dialog();

  // Each pool: key -> {"content": [the line], "outcome": "end"}. Built once, never changed.
  fw::Value dialog;                   // order lines, "dial_1||v1" .. "dial_2||v3"
  fw::Value compliment_dialog_table;  // "compliment_1||v1" .. "compliment_1||v10"
  fw::Value complain_dialog_table;    // "complain_1||v1" .. "complain_1||v10"

  // A random line of each pool, chosen with the global generator.
  std::string orders() const;
  std::string compliment_dialog() const;
  std::string complain_dialog() const;

  // A uniformly chosen line of `pool`; "" for an empty one.
  static std::string pick(const fw::Value& pool);
};

}  // namespace game
