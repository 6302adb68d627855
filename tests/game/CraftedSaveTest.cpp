// Saves that decode but that no play-through could have written: extreme integers, negative
// counts, stages and customers that do not exist. Each is refused whole or limited as the rules
// limit the value anyway, and the judged order that follows a load stays well defined (this
// suite also runs under the address and undefined-behaviour sanitizers).
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "framework/core/Log.h"

using fw::Value;
using fw::Vec2;

namespace gametest {
namespace {

class CraftedSaveTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    tree->registry().add("game/Map", [] { return std::make_unique<fw::Node>("Map"); });
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
  }

  // A slot as the game writes it, a customer well into her visit.
  Value real_slot() {
    g().difficulty = "normal";
    g().game_mode("normal");
    g().current_character = "Marumi";
    g().set_mood(60);
    g().characters["Marumi"]["mood"] = 60;
    g().time = Value::List{30, 12};
    g().correct_orders = 20;
    g().current_body_type = "_body_type_1";
    g().character_weight =
        Value::Table{{"pounds", 260}, {"scale", Vec2{1.2, 1.2}}, {"position", Vec2{-100, -100}}};
    g().order_accuracy = 80.0;
    EXPECT_TRUE(sv().update_save("noodle3"));
    return *sv().load_database("noodle3");
  }

  // One judged order, satisfied or not, on whatever the load left.
  void judge(bool satisfied) {
    pm().new_order();
    if (!satisfied)
      order({"Noodle_1", "Drink_1", "Foods_1"}, {{"Sauce_dashi_stock", 55}, {"Sauce_chicken_stock", 45}});
    pm().check_the_order();
  }
};

TEST_F(CraftedSaveTest, ImpossibleValuesAreRefusedOrLimitedAndTheNextOrderIsSafe) {
  const Value good = real_slot();
  enum class Outcome { Refused, Loaded };
  struct Case {
    const char* what;
    std::function<void(Value&)> craft;
    Outcome outcome;
    int mood = -1;  // the mood after loading, when it loads
  };
  const Case cases[] = {
      // Limited: the mood rule holds every mood to 0..100 anyway.
      {"mood at the int minimum", [](Value& r) { r["mood"] = int64_t{INT_MIN}; }, Outcome::Loaded, 0},
      {"mood at the int maximum", [](Value& r) { r["mood"] = int64_t{INT_MAX}; }, Outcome::Loaded, 100},
      {"mood below zero", [](Value& r) { r["mood"] = -5; }, Outcome::Loaded, 0},
      {"mood over a hundred", [](Value& r) { r["mood"] = 250; }, Outcome::Loaded, 100},
      {"stored mood at the int minimum",
       [](Value& r) { r["characters"]["Tsubane"]["mood"] = int64_t{INT_MIN}; }, Outcome::Loaded, 60},
      // Refused: nothing the game can reach.
      {"mood beyond 32 bits", [](Value& r) { r["mood"] = INT64_MIN; }, Outcome::Refused},
      {"negative satisfied orders", [](Value& r) { r["correct_orders"] = -1; }, Outcome::Refused},
      {"satisfied orders at the int maximum", [](Value& r) { r["correct_orders"] = int64_t{INT_MAX}; },
       Outcome::Refused},
      {"satisfied orders past the last stage", [](Value& r) { r["correct_orders"] = 66; }, Outcome::Refused},
      {"negative pounds", [](Value& r) { r["character_weight"]["pounds"] = -120; }, Outcome::Refused},
      {"pounds at the int64 maximum", [](Value& r) { r["character_weight"]["pounds"] = INT64_MAX; },
       Outcome::Refused},
      {"a stage past the last", [](Value& r) { r["current_body_type"] = "_body_type_6"; }, Outcome::Refused},
      {"a negative stage", [](Value& r) { r["current_body_type"] = "_body_type_-1"; }, Outcome::Refused},
      {"a stage that is no stage", [](Value& r) { r["current_body_type"] = "huge"; }, Outcome::Refused},
      {"a customer not in the roster", [](Value& r) { r["current_character"] = "Nobody"; }, Outcome::Refused},
      {"negative seconds on the clock",
       [](Value& r) {
         r["time"] = Value::List{-1, 3};
       },
       Outcome::Refused},
      {"minutes at the int maximum",
       [](Value& r) {
         r["time"] = Value::List{59, int64_t{INT_MAX}};
       },
       Outcome::Refused},
      {"minutes beyond 32 bits",
       [](Value& r) {
         r["time"] = Value::List{0, INT64_MAX};
       },
       Outcome::Refused},
      {"accuracy over a hundred", [](Value& r) { r["order_accuracy"] = 1e300; }, Outcome::Refused},
      {"negative accuracy", [](Value& r) { r["order_accuracy"] = -1; }, Outcome::Refused},
      // Still real slots: the edges of what play reaches.
      {"the last stage with its 65 orders",
       [](Value& r) {
         r["correct_orders"] = 65;
         r["current_body_type"] = "_body_type_5";
         r["character_weight"]["pounds"] = 120 + 9 * 65;
       },
       Outcome::Loaded, 60},
      {"no customer yet", [](Value& r) { r["current_character"] = Value(); }, Outcome::Loaded, 60},
  };
  for (const Case& c : cases) {
    for (bool satisfied : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (satisfied ? ", then a satisfied order" : ", then a failed order"));
      g().reset_global();
      Value crafted = good;
      c.craft(crafted);
      ASSERT_TRUE(sv().save_database("noodle4", crafted));
      sv().save_name = "noodle4";  // as the load panel sets it
      const int mood_before = g().mood();
      fw::log::Capture log;
      const bool loaded = sv().load_save("noodle4");
      if (c.outcome == Outcome::Refused) {
        EXPECT_FALSE(loaded);
        EXPECT_EQ(g().mood(), mood_before) << "a refused slot changes nothing";
        EXPECT_TRUE(log.contains("noodle4"));
        continue;
      }
      ASSERT_TRUE(loaded);
      EXPECT_EQ(g().mood(), c.mood);
      for (const std::string& key : g().ordered_characters_keys) {
        const int64_t stored = g().characters[key]["mood"].as_int();
        EXPECT_TRUE(stored >= 0 && stored <= 100) << key << " " << stored;
      }
      judge(satisfied);
      EXPECT_GE(g().mood(), 0);
      EXPECT_LE(g().mood(), 100);
      EXPECT_GE(g().correct_orders, 0);
      EXPECT_GT(g().character_weight["pounds"].as_int(), 0);
      const auto saved = sv().load_database("noodle4");
      ASSERT_TRUE(saved) << "the order's save is written";
      EXPECT_EQ((*saved)["mood"], Value(g().mood()));
    }
  }
}

}  // namespace
}  // namespace gametest
