/*
 * Checks how a Layout maps the members of a struct to the keys of a record, and how the checks in
 * records::is judge single values. One shared layout for Player is used to write a record, to read
 * one as a whole or field by field, and to reset a player. A whole read changes the player only if
 * no field has a fault, while a field-by-field read takes what it can and counts it. The final
 * test runs the checks alone, without a layout.
 */
#include "framework/io/RecordLayout.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using fw::Value;
using fw::Vec2;
namespace records = fw::records;
namespace is = fw::records::is;

namespace {

// The defaults differ from the values in good_record, so a test can tell a member that was read
// from one left alone: "Ada" against "Bo", 3 lives against 7.
struct Player {
  std::string name = "Ada";
  int lives = 3;
  double speed = 1.5;
  bool sound = true;
  Value pocket = Value::List{"key"};
  int written = 0;  // how often "stamp" was asked for
};

// A name and lives that a reset restores, a speed and a sound switch it leaves, and a stamp that
// is written and never read back.
const records::Layout<Player>& layout() {
  // Built once and shared by the tests. The order of this list is the order in which new keys are
  // written. A fourth argument to member is the reset value; fields without one are skipped by a
  // reset.
  static const records::Layout<Player> l{
      records::member("name", &Player::name, is::text(), Value("Nobody")),
      records::member("lives", &Player::lives, is::int_in(0, 9), Value(3)),
      records::written_only<Player>(
          "stamp", [](const Player& p) { return Value(p.written + 100); }, is::number()),
      records::member("speed", &Player::speed, is::number_in(0.5, 4)),
      records::member("sound", &Player::sound, is::boolean()),
      records::member("pocket", &Player::pocket, is::list_of(is::text())),
  };
  return l;
}

// Has no "stamp", yet it must read, because a write-only key is not required. The speed is an
// integer on purpose, since a number check accepts either kind.
Value good_record() {
  return Value::Table{
      {"name", "Bo"}, {"lives", 7}, {"speed", 2}, {"sound", false}, {"pocket", Value::List{}}};
}

TEST(RecordLayout, WritesInListOrderAndKeepsKeysItDoesNotWrite) {
  Player p;
  // Keys already present keep their places and new ones are appended in layout order. So "older"
  // and "lives" stay in front, "lives" changes from 0 to 3 where it stands, and "name" follows as
  // the third key.
  Value record = Value::Table{{"older", 1}, {"lives", 0}};
  layout().write(p, record);
  EXPECT_EQ(record.as_table().keys(),
            (std::vector<std::string>{"older", "lives", "name", "stamp", "speed", "sound", "pocket"}));
  EXPECT_EQ(record["lives"], Value(3));
  // The stamp comes from the getter rather than from a member directly: written is 0, so 0 + 100
  // gives 100.
  EXPECT_EQ(record["stamp"], Value(100));
  EXPECT_EQ(record["speed"], Value(1.5));
  EXPECT_TRUE(record["lives"].is_int());

  // A value that is no table is replaced by a new one, so nothing of the list survives and the
  // result equals what written() builds from scratch.
  Value not_a_table = Value::List{1};
  layout().write(p, not_a_table);
  EXPECT_EQ(not_a_table.as_table().keys(),
            (std::vector<std::string>{"name", "lives", "stamp", "speed", "sound", "pocket"}));
  EXPECT_EQ(layout().written(p), not_a_table);
}

TEST(RecordLayout, AWholeReadTakesEveryKeyOrNone) {
  struct Case {
    const char* what;
    Value record;
    std::string fault;  // "" when it reads
  };
  // Works on a fresh copy of the good record, replacing the key if it is there and adding it
  // otherwise, so each case departs from a readable record in one key only.
  auto with = [](const char* key, Value v) {
    Value r = good_record();
    r[key] = std::move(v);
    return r;
  };
  auto without = [](const char* key) {
    Value r = good_record();
    r.as_table().erase(key);
    return r;
  };
  // The messages are compared in full, so changing the wording in the layout means changing it
  // here. A missing key and a key holding null get different messages. The kind in brackets is
  // that of the field's own value: a pocket with a number in it is reported as a list, not as an
  // int.
  const Case cases[] = {
      {"as written", good_record(), ""},
      {"with keys of its own", with("extra", Vec2{1, 2}), ""},
      {"the write-only key holds anything", with("stamp", "text"), ""},
      {"an integer speed is a number", with("speed", 4), ""},
      {"not a table", Value::List{}, "not a table but list"},
      {"lives missing", without("lives"), "no \"lives\""},
      {"null is not missing but is not an int", with("lives", Value()),
       "\"lives\" holds an unusable value (null)"},
      {"lives beyond the range", with("lives", 10), "\"lives\" holds an unusable value (int)"},
      {"lives as a real", with("lives", 7.0), "\"lives\" holds an unusable value (real)"},
      {"speed below the range", with("speed", 0.25), "\"speed\" holds an unusable value (real)"},
      {"a pocket with a number in it", with("pocket", Value::List{"a", 1}),
       "\"pocket\" holds an unusable value (list)"},
      {"the first bad key is named", with("name", 1), "\"name\" holds an unusable value (int)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(layout().fault(c.record), c.fault);
    Player p;
    // Fields have to be checked before the first one is assigned. In the pocket case the name and
    // lives are good and come earlier in the layout, yet the player must still be "Ada" with 3
    // lives.
    const bool read = layout().read(p, c.record);
    EXPECT_EQ(read, c.fault.empty());
    if (read) {
      EXPECT_EQ(p.name, "Bo");
      EXPECT_EQ(p.lives, 7);
      EXPECT_EQ(p.sound, false);
    } else {
      EXPECT_EQ(p.name, "Ada");  // nothing taken, not even the keys before the bad one
      EXPECT_EQ(p.lives, 3);
      EXPECT_EQ(p.pocket, Value(Value::List{"key"}));
    }
  }
}

TEST(RecordLayout, AFieldByFieldReadKeepsWhatItCannotTake) {
  Player p;
  const Value record =
      Value::Table{{"name", 5}, {"lives", 2}, {"speed", 9.0}, {"sound", false}, {"stamp", 1}};
  // Only "lives" and "sound" count. The name is an int, the speed of 9.0 is above 4, "pocket" is
  // absent, and "stamp" is never read back.
  EXPECT_EQ(layout().read_each(p, record), 2);
  EXPECT_EQ(p.name, "Ada");
  EXPECT_EQ(p.lives, 2);
  EXPECT_DOUBLE_EQ(p.speed, 1.5);
  EXPECT_FALSE(p.sound);
  EXPECT_EQ(p.pocket, Value(Value::List{"key"}));
  // Without a table there is nothing to take, so the count is 0 and the values from the previous
  // read stay.
  EXPECT_EQ(layout().read_each(p, Value("no table")), 0);
  EXPECT_EQ(p.lives, 2);
}

TEST(RecordLayout, ResetRestoresOnlyTheFieldsThatHaveAResetValue) {
  Player p;
  ASSERT_TRUE(layout().read(p, good_record()));
  layout().reset(p);
  EXPECT_EQ(p.name, "Nobody");
  EXPECT_EQ(p.lives, 3);
  // Still the 2 from good_record rather than the default 1.5, because speed has no reset value.
  EXPECT_DOUBLE_EQ(p.speed, 2.0);
  EXPECT_FALSE(p.sound);
  // A reset value its own check refused would make a record written after a reset unreadable as a
  // whole.
  for (const records::Field<Player>& f : layout().fields())
    if (f.reset) EXPECT_TRUE(f.check(*f.reset)) << f.key;
}

TEST(RecordChecks, EachAcceptsWhatItNamesAndNothingElse) {
  struct Case {
    const char* what;
    records::Check check;
    Value value;
    bool accepted;
  };
  // Ranges include both ends. INT_MAX is widened to 64 bits before 1 is added, since the sum would
  // overflow an int. list_like wants exactly one element per check, in order, whereas table_with
  // tolerates further keys. A list of two reals does not pass as a vec2.
  const Case cases[] = {
      {"int at the low end", is::int_in(-2, 5), -2, true},
      {"int at the high end", is::int_in(-2, 5), 5, true},
      {"int past the end", is::int_in(-2, 5), 6, false},
      {"a whole real is no int", is::int_in(-2, 5), 1.0, false},
      {"small int at the int minimum", is::small_int(), int64_t{INT_MIN}, true},
      {"small int past the int maximum", is::small_int(), int64_t{INT_MAX} + 1, false},
      {"an int is a number in range", is::number_in(0, 100), 100, true},
      {"a real past the range", is::number_in(0, 100), 100.5, false},
      {"text is no number", is::number(), "1", false},
      {"text among the allowed", is::text_in({"a", "b"}), "b", true},
      {"text not allowed", is::text_in({"a", "b"}), "c", false},
      {"null where null may be", is::null_or(is::text()), Value(), true},
      {"the inner check still applies", is::null_or(is::text()), 3, false},
      {"a list of the right size and kinds", is::list_like({is::int_in(0, 59), is::number()}),
       Value::List{59, 2.5}, true},
      {"a list one short", is::list_like({is::int_in(0, 59), is::number()}), Value::List{59}, false},
      {"a list one long", is::list_like({is::int_in(0, 59), is::number()}), Value::List{1, 2, 3}, false},
      {"an element out of range", is::list_like({is::int_in(0, 59), is::number()}), Value::List{60, 1},
       false},
      {"an empty list of anything", is::list_of(is::boolean()), Value::List{}, true},
      {"a table where a list is wanted", is::list_of(is::anything()), Value::Table{}, false},
      {"a table with its keys and more", is::table_with({{"x", is::vec2()}}),
       Value::Table{{"y", 1}, {"x", Vec2{1, 2}}}, true},
      {"a table without the key", is::table_with({{"x", is::vec2()}}), Value::Table{{"y", 1}}, false},
      {"a table whose key holds the wrong kind", is::table_with({{"x", is::vec2()}}),
       Value::Table{{"x", Value::List{1.0, 2.0}}}, false},
      {"nested tables", is::table_with({{"a", is::table_with({{"b", is::boolean()}})}}),
       Value::Table{{"a", Value::Table{{"b", true}}}}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.value), c.accepted) << c.what;
}

}  // namespace
