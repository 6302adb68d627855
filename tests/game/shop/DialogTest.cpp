/*
 * Checks the three line pools of game::Dialog in two ways. The first test compares each table's
 * keys, outcomes and text lengths with the expectations listed in pools(). The second calls the
 * drawing methods thousands of times and tallies the returned texts against the same tables, so
 * uneven picks show up as counts out of range.
 */
#include <map>
#include <string>
#include <vector>

#include "game/ServicesFixture.h"
#include "framework/ui/Text.h"
#include "game/Dialog.h"

using fw::Value;

namespace gametest {
namespace {

using DialogTest = ServicesTest;

struct PoolCase {
  const char* name;
  // A plain function pointer is enough because the lambdas in pools() capture nothing; each
  // returns a reference into the Dialog it is given.
  const Value& (*pool)(const game::Dialog&);
  std::vector<std::string> keys;
  std::size_t shortest, longest;  // in characters
};

std::vector<std::string> numbered(const char* prefix, int count) {
  std::vector<std::string> keys;
  for (int i = 1; i <= count; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

std::vector<PoolCase> pools() {
  return {
      {"orders",
       [](const game::Dialog& d) -> const Value& { return d.dialog; },
       {"dial_1||v1", "dial_1||v2", "dial_1||v3", "dial_2||v1", "dial_2||v2", "dial_2||v3"},
       58,
       69},
      {"compliments", [](const game::Dialog& d) -> const Value& { return d.compliment_dialog_table; },
       numbered("compliment_1||v", 10), 15, 53},
      {"complaints", [](const game::Dialog& d) -> const Value& { return d.complain_dialog_table; },
       numbered("complain_1||v", 10), 24, 47},
  };
}

TEST_F(DialogTest, EveryPoolHoldsItsKeysWithOneLineOfTheRightLength) {
  const game::Dialog& d = game::dialog();
  for (const PoolCase& c : pools()) {
    SCOPED_TRACE(c.name);
    const Value& pool = c.pool(d);
    // Vectors are compared, so order counts too: v10 has to follow v9, not v1 as it would in
    // sorted text.
    EXPECT_EQ(pool.as_table().keys(), c.keys);
    for (const auto& [key, entry] : pool.as_table()) {
      SCOPED_TRACE(key);
      ASSERT_EQ(entry["content"].size(), 1u);
      EXPECT_EQ(entry["outcome"], Value("end"));
      const std::string& text = entry["content"][0].as_text();
      const std::size_t chars = fw::text::length(text);
      EXPECT_GE(chars, c.shortest) << text;
      EXPECT_LE(chars, c.longest) << text;
    }
  }
}

TEST_F(DialogTest, DrawsEveryLineOfAPoolWithEqualChance) {
  const game::Dialog& d = game::dialog();
  struct Draw {
    const char* name;
    std::string (game::Dialog::*op)() const;
    const Value& pool;
  };
  const Draw draws[] = {{"orders", &game::Dialog::orders, d.dialog},
                        {"compliments", &game::Dialog::compliment_dialog, d.compliment_dialog_table},
                        {"complaints", &game::Dialog::complain_dialog, d.complain_dialog_table}};
  for (const Draw& draw : draws) {
    SCOPED_TRACE(draw.name);
    const std::size_t lines = draw.pool.size();
    // With 800 draws per line, six orders make 4800 draws and each line must come up 681 to 919
    // times, a margin of over four standard deviations.
    const int per_line = 800;
    std::map<std::string, int> seen;
    for (std::size_t i = 0; i < lines * per_line; ++i) ++seen[(d.*draw.op)()];
    ASSERT_EQ(seen.size(), lines);
    for (const auto& [key, entry] : draw.pool.as_table()) {
      // A text that was never drawn is inserted here as 0 and fails the lower bound.
      const int n = seen[entry["content"][0].as_text()];
      EXPECT_GT(n, per_line * 0.85) << key;
      EXPECT_LT(n, per_line * 1.15) << key;
    }
  }
}

}  // namespace
}  // namespace gametest
