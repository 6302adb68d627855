/*
 * Exercises the save system from the record store up to whole slots, reading the files and the
 * globals directly to see what a save wrote and what a load changed. A save gathers the globals
 * into the record kept in memory and writes that to a slot; a load checks the slot first, then
 * fills the globals, rewrites the settings and asks for a scene change that happens in a later
 * frame. The tests therefore follow one pattern: set the globals, save, disturb the globals, open
 * a screen, load, compare. The open screen matters, because a load from the menu and a load on the
 * shop lead to different changes.
 */
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "framework/core/Log.h"

using fw::Value;
using fw::Vec2;

namespace gametest {
namespace {

// Adds to the services a fixed date, bare nodes under the screen identifiers a load can lead to,
// and helpers to fill and compare the saved state.
class SaveTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // A load ends in a scene change, so its targets must be buildable. Plain nodes do for that and
    // keep the real screens out of these tests; each is named by the part after the last slash,
    // "game/Map" giving "Map".
    for (const char* id : {"game/Menu", "game/Map", "game/tutorial_option"}) {
      std::string id_s = id;
      std::string name = id_s.substr(id_s.rfind('/') + 1);
      tree->registry().add(id, [name] { return std::make_unique<fw::Node>(name); });
    }
    // The title of a slot contains the day, so a real clock would change the expected bytes daily.
    // tm_mon counts from 0, which makes 11 December and the title end in DEC-24.
    sv().today = [] {
      std::tm d{};
      d.tm_mon = 11;
      d.tm_mday = 24;
      return d;
    };
  }

  // The ASSERT here returns from this helper only; a test whose scene fails to open is marked
  // failed but runs on.
  void open(const char* id) { ASSERT_TRUE(tree->set_current_scene(id)); }

  // Binary mode keeps line ends untranslated, so comparisons are of the exact bytes. A file that
  // cannot be opened reads as an empty string.
  std::string slurp(const std::string& name) {
    std::ifstream in(sv().get_save_path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A play-through well under way, with every saved field away from its start value.
  void play_a_while() {
    g().starting_scene = "prologue";
    g().starting_arc = "sofia";
    g().difficulty = "normal";
    g().game_mode("normal");
    // The new slot is made before the assignments below, so these live only in the globals. A test
    // that wants them in the file has to call update_save afterwards.
    sv().new_save();
    g().current_character = "Tsubane";
    g().set_mood(70);
    g().characters["Marumi"]["mood"] = 0;
    g().characters["Tsubane"]["mood"] = 70;
    g().time = Value::List{12, 3};
    g().current_body_type = "_body_type_3";
    g().correct_orders = 40;
    g().notif_cond["noodle_notif"] = false;
    g().notif_cond["condiment_notif"] = true;
    g().character_weight =
        Value::Table{{"pounds", 431}, {"scale", Vec2{1.4, 1.4}}, {"position", Vec2{-200, -200}}};
    g().order_accuracy = 67.0;
    g().save_bowl_pattern =
        Value::Table{{"food", Value::List{}}, {"condiments", Value::List{}}, {"drink", Value::List{}}};
    g().current_scene = "chapter_2";
    for (const char* key : {"Foods_2", "Sauce_unsweetened_soy_milk", "Condiment_1"})
      im().unclock_foods_menu.as_list().push_back(key);
  }

  // Everything a load may change, for checking that a refused load changed nothing.
  Value snapshot() {
    // The in-memory record and the slot name are included, so a refused load that touched only
    // those is caught as well. State that a load newly learns to change has to be added here, or
    // the refusal tests will not notice it.
    return Value::Table{{"mood", g().mood()},
                        {"characters", g().characters},
                        {"current_character", g().current_character},
                        {"time", g().time},
                        {"difficulty", g().difficulty},
                        {"body", g().current_body_type},
                        {"correct", g().correct_orders},
                        {"notif", g().notif_cond},
                        {"weight", g().character_weight},
                        {"accuracy", g().order_accuracy},
                        {"unlocked", im().unclock_foods_menu},
                        {"progress", g().get_game_data()},
                        {"load_bowl", g().load_bowl_pattern},
                        {"data", sv().data},
                        {"save_name", sv().save_name},
                        {"mistakes", g().number_of_mistake_per_order},
                        {"timeout", g().order_time_out}};
  }
};

TEST_F(SaveTest, RecordStoreKeepsEveryValueTypeAndTheLastWrite) {
  EXPECT_FALSE(sv().load_database("never_written"));
  const Value record = Value::Table{{"int", 2},
                                    {"real", 2.0},
                                    {"speed", 0.05},
                                    {"scale", Vec2{1.01, 1.01}},
                                    {"nothing", Value()},
                                    {"empty", Value::List{}},
                                    {"nested", Value::Table{{"z", "last"}, {"a", true}}}};
  // Two writes under one name: the second has to replace the first, not join it.
  EXPECT_TRUE(sv().save_database("sample", Value("first")));
  EXPECT_TRUE(sv().save_database("sample", record));
  const std::optional<Value> back = sv().load_database("sample");
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, record);
  // Key order is checked by itself. The keys of the sample are deliberately unsorted: a store that
  // sorted them would return "empty" first instead of "int".
  EXPECT_EQ(back->as_table().keys(), record.as_table().keys());
  EXPECT_EQ(sv().get_save_path("sample"), (dir / "sample.dat").string());
  EXPECT_TRUE(game::Save::path_exists(sv().get_save_path("sample")));
  EXPECT_FALSE(game::Save::path_exists(sv().get_save_path("other")));
  // Only a file counts: a folder at the path does not.
  std::filesystem::create_directory(dir / "icons");
  EXPECT_FALSE(game::Save::path_exists((dir / "icons").string()));
  EXPECT_FALSE(game::Save::path_exists(""));
}

TEST_F(SaveTest, TitleIsTheDifficultyAndTheDayWithoutLeadingZero) {
  struct Case {
    Value difficulty;
    int month;
    int day;
    const char* title;
  };
  // The months are zero-based, so {2, 5} must give MAR-5, neither FEB nor 05. Months 0 and 11 try
  // both ends of the range.
  const Case cases[] = {
      {"normal", 11, 24, "NORMAL DEC-24"}, {"easy", 2, 5, "EASY MAR-5"}, {"hard", 0, 31, "HARD JAN-31"}};
  for (const Case& c : cases) {
    g().difficulty = c.difficulty;
    sv().today = [&c] {
      std::tm d{};
      d.tm_mon = c.month;
      d.tm_mday = c.day;
      return d;
    };
    // update_save fills the record in memory as well as the file, so the title can be read without
    // loading the slot again.
    sv().update_save();
    EXPECT_EQ(sv().data["savetitle"], Value(c.title));
  }
}

TEST_F(SaveTest, SaveThenLoadRestoresTheGameStateExactly) {
  play_a_while();
  ASSERT_TRUE(sv().update_save());
  // Taken after the save, because the snapshot includes the in-memory record that the save has
  // just filled.
  const Value saved = snapshot();

  // The record lists its keys in the order a save assigns them.
  const std::optional<Value> record = sv().load_database("noodle1");
  ASSERT_TRUE(record);
  EXPECT_EQ(record->as_table().keys(),
            (std::vector<std::string>{"progress", "savetitle", "unclock_foods_menu", "characters",
                                      "current_character", "order_time_out", "serving_bowl", "bowl_pattern",
                                      "time", "difficulty", "mood", "fullscreen", "current_body_type",
                                      "correct_orders", "notif_cond", "character_weight", "order_accuracy"}));
  EXPECT_EQ(
      (*record)["progress"],
      (Value::Table{{"current_scene", "chapter_2"}, {"current_arc", "sofia"}, {"progress", Value::Table{}}}));

  // The globals now get values unlike the saved ones, such as easy against normal and accuracy 0
  // against 67.0. A field that the load forgot would keep these and fail the comparison.
  g().reset_global();
  g().difficulty = "easy";
  g().game_mode("easy");
  g().order_accuracy = 0;
  g().current_scene = Value();
  sv().data = Value::Table{};
  // Loading must put the mood back without announcing it as a gain; a listener that reacts to the
  // signal would otherwise respond to every load.
  int mood_events = 0;
  g().mood_added_value.connect([&](bool, int) { ++mood_events; });
  open("game/Menu");

  ASSERT_TRUE(sv().load_save());
  EXPECT_EQ(mood_events, 0);
  Value loaded = snapshot();
  // The saved order pattern arrives in the load-side table; everything else is as saved.
  EXPECT_EQ(loaded["load_bowl"], saved["data"]["bowl_pattern"]);
  loaded.as_table().erase("load_bowl");
  Value expected = saved;
  expected.as_table().erase("load_bowl");
  EXPECT_EQ(loaded, expected);
  EXPECT_EQ(g().mood(), 70);
  EXPECT_EQ(g().order_accuracy, Value(67.0));
  EXPECT_EQ(g().character_weight["scale"], Value(Vec2{1.4, 1.4}));
  // The record has no key for the mistake count, so this value cannot simply be copied out of the
  // slot like the mood.
  EXPECT_EQ(g().number_of_mistake_per_order, 1);
  EXPECT_EQ(g().order_time_out["original"], Value(60));
}

// A slot file as the game writes it, byte for byte: files written by earlier builds must keep
// loading, and what a load takes in is what the next save writes out again.
TEST_F(SaveTest, SlotFileHasItsKnownBytesAndALoadWritesThemBack) {
  play_a_while();
  g().order_time_out["current"] = 52.5;
  g().save_serving_bowl_pattern = Value::Table{{"Noodle", "Noodle_2"}};
  g().progress["youwin"] = 1;
  ASSERT_TRUE(sv().update_save());
  // The pieces join into one line without breaks. Number form carries the type: 431 and 60 are
  // integers, 67.0 and -200.0 reals, and a vector is wrapped in "__vec2__" to tell it from a list.
  // This matters to a load, which refuses a real where it expects an integer.
  const std::string known =
      R"({"progress":{"current_scene":"chapter_2","current_arc":"sofia","progress":{"youwin":1}},)"
      R"("savetitle":"NORMAL DEC-24",)"
      R"("unclock_foods_menu":["Foods_1","Sauce_dashi_stock","Sauce_chicken_stock","Drink_1","Drink_2",)"
      R"("Drink_3","Drink_4","Drink_5","Noodle_1","Noodle_2","Noodle_3","Foods_2",)"
      R"("Sauce_unsweetened_soy_milk","Condiment_1"],)"
      R"("characters":{"Marumi":{"mood":0},"Tsubane":{"mood":70}},"current_character":"Tsubane",)"
      R"("order_time_out":{"original":60,"current":52.5},"serving_bowl":{"Noodle":"Noodle_2"},)"
      R"("bowl_pattern":{"food":[],"condiments":[],"drink":[]},"time":[12,3],"difficulty":"normal",)"
      R"("mood":70,"fullscreen":false,"current_body_type":"_body_type_3","correct_orders":40,)"
      R"("notif_cond":{"noodle_notif":false,"condiment_notif":true},)"
      R"("character_weight":{"pounds":431,"scale":{"__vec2__":[1.4,1.4]},)"
      R"("position":{"__vec2__":[-200.0,-200.0]}},"order_accuracy":67.0})";
  EXPECT_EQ(slurp("noodle1"), known);

  g().reset_global();
  g().difficulty = "easy";
  g().game_mode("easy");
  g().save_serving_bowl_pattern = Value::Table{};
  g().save_bowl_pattern = Value::Table{};
  sv().data = Value::Table{};
  open("game/Menu");
  ASSERT_TRUE(sv().load_save());
  // The patterns a slot carries arrive in the load-side tables; a save writes the save-side ones.
  g().save_serving_bowl_pattern = g().load_serving_bowl_pattern;
  g().save_bowl_pattern = g().load_bowl_pattern;
  // A second slot name leaves the first file alone, and the bytes can only match if key order,
  // number types and the nested tables all survived the load.
  ASSERT_TRUE(sv().update_save("noodle2"));
  EXPECT_EQ(slurp("noodle2"), known);
}

// What the game writes must be what its own load accepts, and a reset must not leave a state
// the next load would refuse: every key of a written slot passes its check, at the start of a
// play-through, well into one and after a reset, and so does every reset value.
TEST_F(SaveTest, EveryWrittenAndEveryResetValuePassesItsOwnCheck) {
  // Reads the record in memory, so each call must follow a save that has filled it. Each field
  // brings its key, its check and, for some, a reset value, which has to pass the same check.
  const auto all_pass = [&](const char* when) {
    SCOPED_TRACE(when);
    const Value record = sv().data;
    for (const auto& f : g().save_record().fields()) {
      ASSERT_TRUE(record.as_table().contains(f.key)) << f.key;
      EXPECT_TRUE(f.check(record[f.key])) << f.key << " = " << record[f.key].debug_string();
      if (f.reset) EXPECT_TRUE(f.check(*f.reset)) << f.key;
    }
    // The check of the whole record must agree with the field checks above and report no fault.
    EXPECT_EQ(g().save_record().fault(record), "");
  };
  g().difficulty = "hard";
  sv().new_save();
  all_pass("a fresh slot");
  play_a_while();
  sv().update_save();
  all_pass("a play-through under way");
  g().reset();
  // Without this save the record would still hold the values from before the reset, and the check
  // would prove nothing new.
  sv().update_save();
  all_pass("after a reset");
  for (const auto& f : game::Globals::settings_record().fields())
    if (f.reset) EXPECT_TRUE(f.check(*f.reset)) << f.key;
}

TEST_F(SaveTest, FreshSlotKeepsTheIntegerAccuracyAndEmptyPatterns) {
  g().difficulty = "hard";
  sv().new_save("noodle3");
  const std::optional<Value> record = sv().load_database("noodle3");
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["order_accuracy"], Value(0));
  EXPECT_EQ((*record)["bowl_pattern"], Value(Value::Table{}));
  EXPECT_EQ((*record)["serving_bowl"], Value(Value::Table{}));
  EXPECT_TRUE((*record)["time"].is_null());

  // A real is put in place first, so that the integer found after the load must have come from the
  // slot.
  g().order_accuracy = 12.0;
  open("game/Menu");
  ASSERT_TRUE(sv().load_save("noodle3"));
  EXPECT_EQ(g().order_accuracy, Value(0));
  // The type is asked for separately, so the test does not depend on whether equality tells 0 from
  // 0.0.
  EXPECT_TRUE(g().order_accuracy.is_int());
}

TEST_F(SaveTest, LoadFromTheMenuLeadsToTheWalkthroughOfferOrTheShop) {
  struct Case {
    bool new_game;
    const char* screen;
  };
  // The new-game flag picks the screen. It is not among the keys of a slot, so it is set on the
  // globals for each case.
  for (const Case& c : {Case{true, "game/tutorial_option"}, Case{false, "game/Map"}}) {
    SCOPED_TRACE(c.screen);
    open("game/Menu");
    g().difficulty = "easy";
    g().is_new_game = c.new_game;
    sv().new_save("noodle2");
    // Pausing first shows that the fade still runs in a paused tree and that the load ends with
    // the pause lifted.
    tree->set_paused(true);
    ASSERT_TRUE(sv().load_save("noodle2"));
    EXPECT_EQ(tree->current_scene_id(), "game/Menu");  // the change comes after the fade-out
    // Stops at the first frame that shows another screen. The limit of 60 frames, one second of
    // game time, makes a fade that never ends fail the next check instead of hanging the test.
    for (int i = 0; i < 60 && tree->current_scene_id() == "game/Menu"; ++i) tree->frame(1.0 / 60);
    EXPECT_EQ(tree->current_scene_id(), c.screen);
    EXPECT_FALSE(tree->paused());
  }
}

TEST_F(SaveTest, LoadOnTheShopRebuildsTheShopAtTheEndOfTheFrame) {
  g().difficulty = "normal";
  sv().update_save();
  open("game/Map");
  // Old and new shop share one identifier, so only the address can show a rebuild. The pointer is
  // compared and not followed, since the old scene may be gone after the frame.
  fw::Node* before = tree->current_scene();
  ASSERT_TRUE(sv().load_save());
  EXPECT_EQ(tree->current_scene(), before);
  tree->frame(1.0 / 60);
  EXPECT_EQ(tree->current_scene_id(), "game/Map");
  EXPECT_NE(tree->current_scene(), before);
}

TEST_F(SaveTest, LoadRewritesTheSettingsAndIgnoresTheSlotsFullScreen) {
  g().difficulty = "easy";
  // Three places disagree on purpose: the slot says full screen, the setting says windowed and the
  // window is full screen. After the load the window must follow the setting.
  g().full_screen = true;
  sv().update_save();
  g().full_screen = false;
  g().text_speed = 0.3;
  fw::display_server().set_fullscreen(true);
  open("game/Menu");
  ASSERT_TRUE(sv().load_save());
  EXPECT_FALSE(fw::display_server().fullscreen());
  const std::optional<Value> config = sv().load_database("config");
  ASSERT_TRUE(config);
  EXPECT_EQ((*config)["text_speed"], Value(0.3));
  EXPECT_EQ((*config)["full_screen"], Value(false));
}

TEST_F(SaveTest, MissingSlotChangesNothing) {
  play_a_while();
  // No save uses this name. It is set before the snapshot because the snapshot includes it.
  sv().save_name = "noodle4";
  const Value before = snapshot();
  open("game/Menu");
  EXPECT_FALSE(sv().load_save());
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(tree->has_pending_scene_change());
}

TEST_F(SaveTest, IncompleteOrMistypedSlotIsRefusedWhole) {
  play_a_while();
  sv().update_save();
  const Value good = *sv().load_database("noodle1");

  std::vector<std::pair<std::string, Value>> broken;
  // Each of these keys is required on its own. Three others that a save writes, "savetitle",
  // "order_time_out" and "fullscreen", are not tried here.
  for (const char* key : {"progress", "unclock_foods_menu", "characters", "current_character", "serving_bowl",
                          "bowl_pattern", "time", "difficulty", "mood", "current_body_type", "correct_orders",
                          "notif_cond", "character_weight", "order_accuracy"}) {
    Value r = good;
    r.as_table().erase(key);
    // The prefix is used again below: its 8 characters are cut off to get the key the log must
    // name, so "without mood" expects a line with no "mood".
    broken.emplace_back(std::string("without ") + key, r);
  }
  // Starts from the good record each time and changes one thing, so a refusal has a single cause.
  auto with = [&](const char* what, auto change) {
    Value r = good;
    change(r);
    broken.emplace_back(what, r);
  };
  with("mood as text", [](Value& r) { r["mood"] = "70"; });
  with("mood as real", [](Value& r) { r["mood"] = 70.0; });
  with("list of numbers for the unlocked list", [](Value& r) {
    r["unclock_foods_menu"] = Value::List{1, 2};
  });
  with("unlocked list as text", [](Value& r) { r["unclock_foods_menu"] = "Foods_1"; });
  with("pounds as real", [](Value& r) { r["character_weight"]["pounds"] = 120.5; });
  with("scale as list", [](Value& r) { r["character_weight"]["scale"] = Value::List{1.0, 1.0}; });
  with("characters without Marumi", [](Value& r) { r["characters"].as_table().erase("Marumi"); });
  with("stored mood as null", [](Value& r) { r["characters"]["Tsubane"]["mood"] = Value(); });
  with("time of one entry", [](Value& r) { r["time"] = Value::List{3}; });
  with("current character as number", [](Value& r) { r["current_character"] = 1; });
  with("story block as list", [](Value& r) { r["progress"] = Value::List{}; });
  with("story scene as number", [](Value& r) { r["progress"]["current_scene"] = 4; });
  with("notice flag as text", [](Value& r) { r["notif_cond"]["noodle_notif"] = "true"; });
  with("accuracy as text", [](Value& r) { r["order_accuracy"] = "67%"; });
  // 2^40 does not fit in 32 bits, and cutting it down would leave 0, a believable mood. The load
  // has to test the range before it narrows the number.
  with("mood beyond an integer", [](Value& r) { r["mood"] = int64_t{1} << 40; });
  broken.emplace_back("a list instead of a table", Value::List{1, 2, 3});

  // The running state is made unlike the slot, so even a partly applied record shows up in the
  // snapshot.
  g().reset_global();
  g().difficulty = "hard";
  g().game_mode("hard");
  g().set_mood(33);
  sv().data = Value::Table{{"kept", true}};
  open("game/Menu");
  const Value before = snapshot();
  for (const auto& [what, record] : broken) {
    SCOPED_TRACE(what);
    // The record store writes a value without checking its fields, which is how a broken slot gets
    // onto the disk here.
    ASSERT_TRUE(sv().save_database("noodle2", record));
    // A new capture for each record keeps a message about an earlier one from satisfying the
    // checks below.
    fw::log::Capture log;
    EXPECT_FALSE(sv().load_save("noodle2"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(tree->has_pending_scene_change());
    EXPECT_TRUE(log.contains("noodle2"));
    // The line says what is wrong with it.
    if (what.rfind("without ", 0) == 0) EXPECT_TRUE(log.contains("no \"" + what.substr(8) + "\"")) << what;
  }
  // The intact record still loads.
  ASSERT_TRUE(sv().save_database("noodle2", good));
  // Loading the good record from the same slot and state shows that the refusals came from the
  // changes alone.
  EXPECT_TRUE(sv().load_save("noodle2"));
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousFileAndReportsFalse) {
  g().difficulty = "easy";
  g().set_mood(10);
  ASSERT_TRUE(sv().update_save());
  const std::string before = slurp("noodle1");

  // The record cannot be written: a key kept from before holds what no file can store.
  sv().data["kept"] = std::numeric_limits<double>::infinity();
  // Differs from the 10 in the file, so a write that got through would change the bytes. After the
  // failure memory holds 90 and the disk still 10.
  g().set_mood(90);
  fw::log::Capture log;
  EXPECT_FALSE(sv().update_save());
  EXPECT_EQ(slurp("noodle1"), before);
  EXPECT_EQ(sv().data["mood"], Value(90));  // the record in memory keeps what was filled

  // A data directory that cannot be created at all.
  std::ofstream(dir / "not_a_dir") << "x";
  // The parent of this path is a plain file, so the directory cannot be made. Constructing the
  // service must still work, with the failure showing up only as false or an empty result from the
  // calls.
  game::Save elsewhere(dir / "not_a_dir" / "saves");
  EXPECT_FALSE(elsewhere.save_database("noodle1", Value::Table{}));
  EXPECT_FALSE(elsewhere.load_database("noodle1"));
}

TEST_F(SaveTest, KeysFromALoadedRecordAreWrittenIntoLaterSaves) {
  g().difficulty = "normal";
  sv().update_save();
  Value record = *sv().load_database("noodle1");
  // No field of the game owns this key. The load takes the whole record into memory and the next
  // save overwrites only the keys it knows, so the entry travels on into noodle2.
  record["from_an_older_build"] = Value::List{7, "x"};
  sv().save_database("noodle1", record);
  open("game/Menu");
  ASSERT_TRUE(sv().load_save());
  sv().update_save("noodle2");
  EXPECT_EQ((*sv().load_database("noodle2"))["from_an_older_build"], (Value::List{7, "x"}));
}

TEST_F(SaveTest, LoadRestoresUnlocksButNotTheUnlockQueue) {
  // A slot whose play-through already unlocked the first soy milk and the first condiment,
  // loaded right after the program starts.
  g().difficulty = "easy";
  for (const char* key :
       {"Foods_2", "Foods_3", "Sauce_unsweetened_soy_milk", "Foods_4", "Foods_5", "Condiment_1"})
    im().unclock_foods_menu.as_list().push_back(key);
  g().current_character = "Marumi";
  sv().update_save();
  g().reset_global();
  open("game/Menu");
  ASSERT_TRUE(sv().load_save());
  // The queue has its full length again although the slot already holds some of its entries, which
  // sets up the collisions below.
  EXPECT_EQ(gp().lock_ingredients.size(), 11u);

  // At calls 4 and 8 the queue offers something the loaded list already has: that entry is logged
  // as an error and not added, while the topping still is, so the list grows by one. At call 12
  // the offer is new and ends up last in the list.
  for (int n = 1; n <= 12; ++n) {
    fw::log::Capture log;
    const size_t before = im().unclock_foods_menu.size();
    gp().check_correct_order();
    const bool error = log.contains("the_items_you_like_to_add_is_already_present");
    EXPECT_EQ(error, n == 4 || n == 8) << n;
    if (n == 12) {
      EXPECT_EQ(im().unclock_foods_menu.as_list().back(), Value("Sauce_pork_stock"));
    }
    if (n == 4 || n == 8) {
      EXPECT_EQ(im().unclock_foods_menu.size(), before + 1);  // the topping only
    }
  }
}

}  // namespace
}  // namespace gametest
