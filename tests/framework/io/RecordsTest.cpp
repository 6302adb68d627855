/*
 * Tests the text form of records: encode turns a Value into JSON-like text and decode turns it
 * back. What encode accepts must come back equal, with integers, reals, pairs and key order
 * preserved. What could not come back equal is refused with an empty text and a reason. Decoding
 * is strict in the same way, and both directions respect a nesting limit of 128 and a size limit
 * the caller can lower.
 */
#include "framework/io/Records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using fw::Value;
using fw::Vec2;
namespace records = fw::records;

namespace {

// A depth of 2 gives "[[]]". The text is built directly, so depths that encode would refuse can
// still be handed to decode.
std::string nested_lists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

Value deep_value(int depth) {
  Value v = Value::List{};
  // Starts at 1 because the innermost empty list is already one level: a depth of 3 wraps it
  // twice.
  for (int i = 1; i < depth; ++i) v = Value::List{v};
  return v;
}

TEST(RecordEncoding, EveryTypeComesBackEqual) {
  struct Case {
    const char* name;
    Value v;
  };
  // Besides ordinary values this covers the limits of each number type and tables whose keys
  // collide with the tags the encoder itself uses. A user table whose only key is "__vec2__" must
  // come back as a table, not as a pair.
  const Case cases[] = {
      {"null", Value()},
      {"true", true},
      {"false", false},
      {"zero", 0},
      {"negative", -17},
      {"int max", std::numeric_limits<int64_t>::max()},
      {"int min", std::numeric_limits<int64_t>::min()},
      {"whole real", 2.0},
      {"tenth", 0.1},
      {"huge", 1e300},
      {"tiny", 5e-324},
      {"max real", std::numeric_limits<double>::max()},
      {"67", 67.0},
      {"pi", 3.141592653589793},
      {"empty text", ""},
      {"unicode text", "ラーメン 🍜 ünï"},
      {"escapes", std::string("q\"b\\s/\n\t\r\b\f\x01\x1f", 14)},
      {"nul in text", std::string("a\0b", 3)},
      {"vec2", Vec2{1.01, 1.01}},
      {"vec2 extremes", Vec2{-1e300, 5e-324}},
      {"empty list", Value::List{}},
      {"mixed list", Value::List{1, 1.0, "1", Value(), Value::List{Value::List{}}, Vec2{0, 0}}},
      {"empty table", Value::Table{}},
      {"table key order", Value::Table{{"zeta", 1}, {"alpha", 2}, {"", 3}, {"ü", 4}}},
      {"nested", Value::Table{{"a", Value::Table{{"b", Value::Table{{"c", Value::List{1, 2}}}}}}}},
      // User tables that look like the tagged forms, alone and among others.
      {"user __vec2__", Value::Table{{"__vec2__", Value::List{1.0, 2.0}}}},
      {"user __vec2__ holding a vec2", Value::Table{{"__vec2__", Vec2{1, 2}}}},
      {"user __table__", Value::Table{{"__table__", 5}}},
      {"user __table__ of __table__",
       Value::Table{{"__table__", Value::Table{{"__table__", Value::Table{}}}}}},
      {"reserved key among others", Value::Table{{"__vec2__", 1}, {"b", 2}}},
      {"reserved inside list", Value::List{Value::Table{{"__vec2__", "x"}}, Vec2{3, 4}}},
  };
  for (const Case& c : cases) {
    std::string why;
    const std::string text = records::encode(c.v, &why);
    // An empty text can signal failure because no value encodes to nothing; even an empty string
    // becomes two quotes.
    ASSERT_FALSE(text.empty()) << c.name << ": " << why;
    const auto back = records::decode(text, &why);
    ASSERT_TRUE(back.has_value()) << c.name << ": " << text << ": " << why;
    EXPECT_EQ(*back, c.v) << c.name << ": " << text << " came back as " << back->debug_string();
    // A second comparison besides equality: the printed form must match as well.
    EXPECT_EQ(back->debug_string(), c.v.debug_string()) << c.name;
  }
}

TEST(RecordEncoding, RealsAndIntegersAreWrittenApart) {
  struct Case {
    Value v;
    const char* text;
  };
  // The decimal point or exponent is what keeps a real from coming back as an integer, hence "2.0"
  // and not "2". The last case shows the escape for tag-like tables: the user's {"__table__":1} is
  // wrapped in one more "__table__", which decoding takes off again.
  const Case cases[] = {
      {2, "2"},
      {2.0, "2.0"},
      {67.0, "67.0"},
      {0.1, "0.1"},
      {-0.0, "-0.0"},
      {1e300, "1e+300"},
      {1.5e-7, "1.5e-07"},
      {Vec2{1, 0.5}, R"({"__vec2__":[1.0,0.5]})"},
      {Value::Table{{"b", 1}, {"a", 2.5}}, R"({"b":1,"a":2.5})"},
      {Value::Table{{"__table__", 1}}, R"({"__table__":{"__table__":1}})"},
  };
  for (const Case& c : cases) EXPECT_EQ(records::encode(c.v), c.text) << c.v.debug_string();

  const auto negative_zero = records::decode("-0.0");
  ASSERT_TRUE(negative_zero && negative_zero->is_real());
  // Comparing with 0.0 would not do, since -0.0 and 0.0 are equal; only the sign bit tells them
  // apart.
  EXPECT_TRUE(std::signbit(negative_zero->as_real()));
  EXPECT_EQ(*records::decode("2"), Value(2));
  EXPECT_EQ(*records::decode("2.0"), Value(2.0));
  EXPECT_EQ(*records::decode("2e0"), Value(2.0));
  // Integers inside a pair are accepted when reading, although encode writes them as reals, such
  // as 1.0.
  EXPECT_EQ(*records::decode(R"({"__vec2__":[1,2]})"), Value(Vec2{1, 2}));
}

TEST(RecordEncoding, RefusesWhatCannotComeBackEqual) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* name;
    Value v;
    const char* why;
  };
  // The bytes ed a0 80 follow the UTF-8 bit pattern but spell the surrogate U+D800, which valid
  // UTF-8 excludes. Keys are held to the same rule as text, and a NaN is found even inside a pair
  // within a list within a table.
  const Case cases[] = {
      {"nan", nan, "NaN"},
      {"inf", -inf, "infinite"},
      {"nan deep in a table", Value::Table{{"a", Value::List{1, Vec2{0, nan}}}}, "NaN"},
      {"bad UTF-8 text", "\xff\xfe", "UTF-8"},
      {"surrogate in text", "\xed\xa0\x80", "UTF-8"},
      {"bad UTF-8 key", Value::Table{{"\xc3", 1}}, "UTF-8"},
      {"too deep", deep_value(200), "nesting"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_EQ(records::encode(c.v, &why), "") << c.name;
    EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
  }
  std::string why;
  // The 100 letters and two quotes need 102 bytes, well over the 64 allowed.
  EXPECT_EQ(records::encode(Value(std::string(100, 'x')), &why, {.max_bytes = 64}), "");
  EXPECT_NE(why.find("larger"), std::string::npos) << why;
  // The deepest value encode accepts is one decode accepts.
  const std::string deepest = records::encode(deep_value(128));
  ASSERT_FALSE(deepest.empty());
  EXPECT_TRUE(records::decode(deepest).has_value());
}

TEST(RecordDecoding, RefusesDamagedOrHostileText) {
  struct Case {
    const char* name;
    std::string text;
  };
  // Nothing is repaired or rounded. 18446744073709551615 exceeds the largest 64-bit signed integer
  // and is refused instead of becoming a real, and 1e400 is refused instead of becoming infinity.
  // The depth of 129 is the first past the limit, while 100000 must fail cleanly without
  // exhausting the stack.
  const Case cases[] = {
      {"empty", ""},
      {"blank", "  \n"},
      {"truncated object", R"({"a":1,"b":)"},
      {"truncated text", R"(["abc)"},
      {"garbage", "hello"},
      {"trailing data", "1 2"},
      {"trailing comma", "[1,]"},
      {"comment", "// x\n1"},
      {"nan literal", "NaN"},
      {"duplicate key", R"({"a":1,"a":2})"},
      {"invalid UTF-8", "\"\xff\""},
      {"overlong UTF-8", "\"\xc0\xaf\""},
      {"lone surrogate escape", R"("\ud800")"},
      {"integer too big", "18446744073709551615"},
      {"real overflow", "1e400"},
      {"vec2 of one", R"({"__vec2__":[1]})"},
      {"vec2 of text", R"({"__vec2__":["a","b"]})"},
      {"wrapped non-table", R"({"__table__":3})"},
      {"too deep", nested_lists(129)},
      {"way too deep", nested_lists(100000)},
      {"too deep objects",
       [] {
         // Tables count towards the nesting limit just as lists do, so 200 of them around a single
         // number are too many.
         std::string s;
         for (int i = 0; i < 200; ++i) s += "{\"a\":";
         return s + "1" + std::string(200, '}');
       }()},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(records::decode(c.text, &why).has_value()) << c.name;
    EXPECT_FALSE(why.empty()) << c.name;
  }
  std::string why;
  // The text is 11 bytes long and would decode normally under the default limit.
  EXPECT_FALSE(records::decode("[1,2,3,4,5]", &why, {.max_bytes = 4}).has_value());
  EXPECT_NE(why.find("larger"), std::string::npos) << why;
  // Together with the refused depth of 129 above, this pins the limit to exactly 128.
  EXPECT_TRUE(records::decode(nested_lists(128)).has_value());
  EXPECT_TRUE(records::decode("\xef\xbb\xbf[1]").has_value()) << "a byte-order mark is harmless";
}

TEST(RecordDecoding, BigTablesStayFastAndStillRefuseDuplicates) {
  // Duplicate checks must not be quadratic, or a hostile file would hang the game.
  std::string text = "{";
  const int n = 50000;
  // Leaves a trailing comma, so either ending below completes the text: a new key "last" for the
  // good table, or a second "k5" for the bad one.
  for (int i = 0; i < n; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  std::string with_dup = text + "\"k5\":0}";
  text += "\"last\":0}";
  const auto v = records::decode(text);
  ASSERT_TRUE(v.has_value());
  // The 50000 numbered keys plus "last" make 50001.
  EXPECT_EQ(v->size(), static_cast<size_t>(n + 1));
  EXPECT_EQ(v->as_table().begin()->first, "k0");
  std::string why;
  // The repeat of "k5" comes after all 50000 keys, so it is caught only if early keys are still
  // remembered at the end.
  EXPECT_FALSE(records::decode(with_dup, &why).has_value());
  EXPECT_NE(why.find("duplicate"), std::string::npos) << why;
}

}  // namespace
