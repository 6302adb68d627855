/*
 * Pins down how the variant value type behaves: which type a constructor picks, what wrong-type
 * access returns, how null turns into a container, and how copying, comparing and printing work.
 * The tests build nested tables and lists from literals, read or change them through subscripts
 * and accessors, and compare the outcome. Const and mutable access differ throughout: a const
 * lookup that misses yields null and inserts nothing, while a mutable one may create an entry or
 * hand out scratch storage.
 */
#include "framework/core/Value.h"

#include <gtest/gtest.h>

#include <cmath>

using fw::Value;
using fw::Vec2;

namespace {

// The text literal is the delicate case: a char pointer converts to bool by a built-in conversion,
// which C++ prefers over building a string, so without its own overload "x" would become a Bool.
// The three integer widths and size_t must all end up as Int.
TEST(Value, ConstructorsPickTheRightType) {
  struct Case {
    Value v;
    Value::Type type;
  };
  const Case cases[] = {
      {Value(), Value::Type::Null},
      {Value(nullptr), Value::Type::Null},
      {Value(true), Value::Type::Bool},
      {Value(3), Value::Type::Int},
      {Value(3L), Value::Type::Int},
      {Value(3LL), Value::Type::Int},
      {Value(size_t{3}), Value::Type::Int},
      {Value(3.0), Value::Type::Real},
      {Value("x"), Value::Type::Text},
      {Value(std::string("x")), Value::Type::Text},
      {Value(std::string_view("x")), Value::Type::Text},
      {Value(Vec2{1, 2}), Value::Type::Vec2},
      {Value(Value::List{1, 2}), Value::Type::List},
      {Value(Value::Table{{"a", 1}}), Value::Type::Table},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.v.type(), c.type) << c.v.debug_string();
  }
}

TEST(Value, WrongTypeAccessGivesDefaults) {
  const Value text("hello");
  EXPECT_FALSE(text.as_bool());
  EXPECT_EQ(text.as_int(), 0);
  EXPECT_EQ(text.as_real(), 0.0);
  EXPECT_EQ(text.as_vec2(), Vec2{});
  EXPECT_TRUE(text.as_list().empty());
  EXPECT_TRUE(text.as_table().empty());
  EXPECT_TRUE(text["key"].is_null());
  EXPECT_TRUE(text.at(0).is_null());
  EXPECT_EQ(Value(5).as_text(), "");
  // A real is not silently truncated into an integer; an integer reads as a real.
  EXPECT_EQ(Value(2.5).as_int(), 0);
  EXPECT_EQ(Value(7).as_real(), 7.0);
  EXPECT_TRUE(Value(7).is_number());
  EXPECT_TRUE(Value(7.5).is_number());

  // Mutable access on a wrong type hands out scratch storage and leaves the value alone.
  Value number(4);
  number["k"] = 1;
  number.as_list().push_back(1);
  number.as_table()["x"] = 2;
  // None of the three writes turned the integer into a container. Only a null value is converted
  // that way, as the next test shows.
  EXPECT_EQ(number, Value(4));
  Value again(4);
  EXPECT_TRUE(again["k"].is_null()) << "scratch value must not keep earlier writes";
}

TEST(Value, NullBecomesTableOrListOnMutableAccess) {
  Value v;
  // The first subscript turns v into a table and adds a null under "a"; the second turns that null
  // into a table in the same way.
  v["a"]["b"] = 3;
  ASSERT_TRUE(v.is_table());
  EXPECT_EQ(v["a"]["b"].as_int(), 3);

  Value l;
  l.as_list().push_back("x");
  ASSERT_TRUE(l.is_list());
  EXPECT_EQ(l.at(0).as_text(), "x");
}

TEST(Value, ListIndexing) {
  Value v = Value::Table{{"order", Value::List{"Noodle_1", "Foods_2"}}};
  EXPECT_EQ(v["order"][1].as_text(), "Foods_2");
  v["order"][0] = "Noodle_3";
  EXPECT_EQ(v["order"].at(0).as_text(), "Noodle_3");
  // The const reference selects the const lookup, which gives null for index 2 of a two-entry list
  // and for -1.
  const Value& c = v;
  EXPECT_TRUE(c["order"][2].is_null());
  EXPECT_TRUE(c["order"][-1].is_null());
  EXPECT_TRUE(c[0].is_null()) << "an index on a table is not a key";
  // The list does not grow to reach index 5; its size stays 2.
  v["order"][5] = "lost";  // out of range writes go nowhere
  EXPECT_EQ(v["order"].size(), 2u);
}

TEST(Value, EqualityKeepsIntAndRealApart) {
  EXPECT_NE(Value(2), Value(2.0));
  EXPECT_EQ(Value(2), Value(2LL));
  EXPECT_EQ(Value(0.05), Value(0.05));
  EXPECT_NE(Value(true), Value(1));
  EXPECT_NE(Value(), Value(false));
  EXPECT_NE(Value(""), Value());
  EXPECT_EQ(Value(Vec2{1.01, 1.01}), Value(Vec2{1.01, 1.01}));
  EXPECT_NE(Value(Vec2{1, 2}), Value(Value::List{1.0, 2.0}));
  // Strict typing reaches into the elements: 2 and 2.0 differ inside a list just as they do alone.
  EXPECT_NE(Value(Value::List{1, 2}), Value(Value::List{1, 2.0}));
  // Same entries in another order are a different table.
  EXPECT_NE(Value(Value::Table{{"a", 1}, {"b", 2}}), Value(Value::Table{{"b", 2}, {"a", 1}}));
  EXPECT_EQ(Value(Value::Table{{"a", 1}, {"b", 2}}), Value(Value::Table{{"a", 1}, {"b", 2}}));
}

TEST(Value, CopiesAreDeep) {
  Value a = Value::Table{{"list", Value::List{1, 2}}, {"inner", Value::Table{{"x", 1}}}};
  Value b = a;
  // Both changes go below the top level, so a copy that shared its inner list or table would show
  // them in a.
  b["list"].as_list().push_back(3);
  b["inner"]["x"] = 99;
  EXPECT_EQ(a["list"].size(), 2u);
  EXPECT_EQ(a["inner"]["x"].as_int(), 1);
  a = b;
  EXPECT_EQ(a, b);
}

TEST(Value, AssignFromOwnChild) {
  Value v = Value::Table{{"child", Value::Table{{"x", 1}}}, {"other", 2}};
  // The right side lives inside v, so the assignment must secure the child before it lets go of
  // the old table. The moved variant below has the same hazard.
  v = v["child"];
  EXPECT_EQ(v, Value(Value::Table{{"x", 1}}));

  Value w = Value::Table{{"child", Value::List{1, 2, 3}}};
  w = std::move(w["child"]);
  EXPECT_EQ(w, Value(Value::List{1, 2, 3}));
}

TEST(Value, ReferencesSurviveInsertionsIntoTheSameTable) {
  Value v;
  v["old"] = "kept";
  // The right side is evaluated first, so the reference to "old" is held while the left side
  // inserts a new key. If an insertion moved existing values, the copy would read freed memory;
  // 100 insertions give the storage ample occasion to grow.
  for (int i = 0; i < 100; ++i) v["k" + std::to_string(i)] = v["old"];
  EXPECT_EQ(v["k99"].as_text(), "kept");
  EXPECT_EQ(v.size(), 101u);
}

TEST(ValueTable, KeepsInsertionOrderAndUniqueKeys) {
  Value::Table t;
  t["zeta"] = 1;
  t["alpha"] = 2;
  t["mid"] = 3;
  t["alpha"] = 20;  // overwrites in place
  EXPECT_EQ(t.keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(t.find("alpha")->as_int(), 20);
  EXPECT_TRUE(t.contains("mid"));
  EXPECT_EQ(t.find("none"), nullptr);

  EXPECT_TRUE(t.erase("zeta"));
  EXPECT_FALSE(t.erase("zeta"));
  t["zeta"] = 4;  // a re-added key goes to the end
  std::vector<std::string> walked;
  for (const auto& [k, v] : t) walked.push_back(k + "=" + std::to_string(v.as_int()));
  EXPECT_EQ(walked, (std::vector<std::string>{"alpha=20", "mid=3", "zeta=4"}));

  // A repeated key in an initializer list keeps one entry, and the later value wins: "a" ends as 3
  // and the size is 2.
  const Value::Table dup{{"a", 1}, {"b", 2}, {"a", 3}};
  EXPECT_EQ(dup.size(), 2u);
  EXPECT_EQ(dup.find("a")->as_int(), 3);

  t.clear();
  EXPECT_TRUE(t.empty());
}

TEST(Value, ConstLookupOfMissingKeyDoesNotInsert) {
  const Value v = Value::Table{{"a", 1}};
  EXPECT_TRUE(v["missing"].is_null());
  EXPECT_EQ(v.size(), 1u);
}

TEST(Value, DebugString) {
  // Whole reals keep a decimal, so 2.0 can be told from the integer 2, and quotes inside text are
  // escaped. Entries print in insertion order.
  Value v = Value::Table{{"i", 2},
                         {"r", 2.0},
                         {"s", "a\"b"},
                         {"v", Vec2{1, 0.5}},
                         {"l", Value::List{true, nullptr}},
                         {"t", Value::Table{}}};
  EXPECT_EQ(v.debug_string(), R"({i: 2, r: 2.0, s: "a\"b", v: (1.0, 0.5), l: [true, null], t: {}})");
}

}  // namespace
