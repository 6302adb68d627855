/*
 * Checks how settings and assists move between memory, their saved records, the window and the
 * audio server. A test changes values through g() and the assist functions, then reads the records
 * or the raw files back. Where start-up itself matters, restart() builds a second scene tree and
 * services over the same data directory, so the new game loads what the test has just stored.
 * After that, g() is expected to reach the newer services, and the second set is taken down before
 * the base fixture's.
 */
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "ServicesFixture.h"
#include "framework/core/Log.h"
#include "game/system/Assists.h"

using fw::Value;

namespace gametest {
namespace {

// Keeps a second tree and services beside the base fixture's, which restart() leaves alone.
class SettingsTest : public ServicesTest {
 protected:
  // Starts the game again over the same data directory.
  void restart() {
    // The services were built on a reference to the tree, so they go first; replacing the tree
    // before them would leave them pointing at a destroyed one. On the first call both pointers
    // are null and this does nothing.
    second_services.reset();
    second_tree = std::make_unique<fw::SceneTree>();
    second_services = std::make_unique<game::Services>(*second_tree, dir);
  }
  void TearDown() override {
    // Same order as in restart(): services, then their tree, then the base fixture.
    second_services.reset();
    second_tree.reset();
    ServicesTest::TearDown();
  }
  // Declared before second_services, so plain member destruction, which runs in reverse, also
  // drops the services first.
  std::unique_ptr<fw::SceneTree> second_tree;
  std::unique_ptr<game::Services> second_services;
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultRecordAndStaysWindowed) {
  // load_database returns an optional; the ASSERT ends the test before an empty one is
  // dereferenced.
  const std::optional<Value> config = sv().load_database("config");
  ASSERT_TRUE(config);
  EXPECT_EQ(*config, (Value::Table{{"text_speed", 0.05},
                                   {"full_screen", false},
                                   {"audio_data", Value::Table{}},
                                   {"patreon_popup", true}}));
  EXPECT_FALSE(fw::display_server().fullscreen());
}

TEST_F(SettingsTest, RecordHoldingNothingIsWrittenAfreshAtStartUp) {
  // A stored null counts as no settings at all, so start-up has to replace it with the full
  // default record.
  sv().save_database("config", Value());
  restart();
  EXPECT_EQ(*sv().load_database("config"), (Value::Table{{"text_speed", 0.05},
                                                         {"full_screen", false},
                                                         {"audio_data", Value::Table{}},
                                                         {"patreon_popup", true}}));
}

TEST_F(SettingsTest, StartUpReadsTheRecordAndAppliesFullScreen) {
  // Each value differs from its start value (0.05, false, an empty table, true), so an entry that
  // start-up failed to read would show.
  sv().save_database("config", Value::Table{{"text_speed", 0.08},
                                            {"full_screen", true},
                                            {"audio_data", Value::Table{{"Master", 0.5}}},
                                            {"patreon_popup", false}});
  restart();
  EXPECT_DOUBLE_EQ(g().text_speed, 0.08);
  EXPECT_TRUE(g().full_screen);
  EXPECT_EQ(g().audio_data, (Value::Table{{"Master", 0.5}}));
  EXPECT_FALSE(g().patreon_popup);
  EXPECT_TRUE(fw::display_server().fullscreen());
}

TEST_F(SettingsTest, MissingOrMistypedEntriesKeepTheirStartValues) {
  // The speed is well formed, full_screen is text where a bool belongs, and the other two keys are
  // absent. One bad entry must not cost the good one: 0.3 is taken and the rest stay at false, an
  // empty table and true.
  sv().save_database("config", Value::Table{{"text_speed", 0.3}, {"full_screen", "yes"}});
  restart();
  EXPECT_DOUBLE_EQ(g().text_speed, 0.3);
  EXPECT_FALSE(g().full_screen);
  EXPECT_EQ(g().audio_data, Value(Value::Table{}));
  EXPECT_TRUE(g().patreon_popup);
}

TEST_F(SettingsTest, DefaultsChangeMemoryOnlyAndApplyAtTheNextUpdate) {
  g().text_speed = 0.1;
  g().full_screen = true;
  g().patreon_popup = false;
  // Writes the record and applies the window mode in one call, which gives the baseline that
  // default_settings() is compared with.
  g().update_settings();
  EXPECT_TRUE(fw::display_server().fullscreen());
  const Value written = *sv().load_database("config");
  EXPECT_EQ(written["full_screen"], Value(true));

  g().default_settings();
  EXPECT_DOUBLE_EQ(g().text_speed, 0.05);
  EXPECT_FALSE(g().full_screen);
  // Still false although a first start has true: default_settings() leaves this field as the
  // player set it.
  EXPECT_FALSE(g().patreon_popup);
  // Three named buses at full volume, unlike the empty table of a first start.
  EXPECT_EQ(g().audio_data, (Value::Table{{"Master", 1.0}, {"background", 1.0}, {"effects", 1.0}}));
  EXPECT_EQ(*sv().load_database("config"), written);
  EXPECT_TRUE(fw::display_server().fullscreen());  // the window keeps its mode until then

  g().update_settings();
  EXPECT_FALSE(fw::display_server().fullscreen());
  EXPECT_EQ(*sv().load_database("config"), g().get_setting());
}

TEST_F(SettingsTest, BusVolumeTakesEffectAtOnceAndReachesTheRecordLater) {
  g().set_bus_volume("Master", 0.5);
  fw::AudioServer& audio = fw::audio_server();
  // A linear volume of 0.5 is 20 * log10(0.5), about -6.0206 dB.
  EXPECT_NEAR(audio.bus_volume_db(audio.bus_index("Master")), -6.0206, 1e-3);
  EXPECT_EQ(g().audio_data["Master"], Value(0.5));
  // The record still holds the empty table from the first start until update_settings() runs.
  EXPECT_EQ((*sv().load_database("config"))["audio_data"], Value(Value::Table{}));
  g().update_settings();
  EXPECT_EQ((*sv().load_database("config"))["audio_data"], (Value::Table{{"Master", 0.5}}));
}

TEST_F(SettingsTest, UnwritableDataDirectoryKeepsTheGameRunningOnDefaults) {
  // A regular file cannot have a directory beneath it, so the data path built from it below can't
  // be created.
  std::ofstream(dir / "a_file") << "x";
  // Set up before the services so that it catches what they log while starting.
  fw::log::Capture log;
  second_tree = std::make_unique<fw::SceneTree>();
  second_services = std::make_unique<game::Services>(*second_tree, dir / "a_file" / "data");
  EXPECT_DOUBLE_EQ(g().text_speed, 0.05);
  EXPECT_FALSE(g().full_screen);
  EXPECT_TRUE(log.contains("settings"));
  // A failed write is reported through the return value, and the game carries on.
  EXPECT_FALSE(sv().update_save());
}

// The assists keep a record of their own: the settings record keeps its four keys, a missing or
// odd record leaves every assist off, and what the player turns on is there at the next start.
TEST_F(SettingsTest, AssistsLiveInTheirOwnRecordAndSurviveARestart) {
  EXPECT_FALSE(game::assists().tap_to_pour);
  // Unlike the settings, the assists get no record at start-up; the first set_assist() creates it.
  EXPECT_FALSE(sv().load_database("accessibility"));
  game::set_assist("tap_to_pour", true);
  game::set_assist("large_text", true);
  // An unknown name must add no key: the record read next has just the four known ones.
  game::set_assist("no_such_assist", true);
  EXPECT_EQ(*sv().load_database("accessibility"), (Value::Table{{"tap_to_pour", true},
                                                                {"click_to_place", false},
                                                                {"reduced_motion", false},
                                                                {"large_text", true}}));
  EXPECT_EQ(sv().load_database("config")->as_table().size(), 4u);

  struct Case {
    const char* why;
    Value record;
    bool tap, large;
  };
  // The first case copies the record written above while the table is being built, before the loop
  // starts overwriting it.
  const Case cases[] = {
      {"as written", *sv().load_database("accessibility"), true, true},
      {"not a table", Value::List{true, true}, false, false},
      {"a number is not on", Value::Table{{"tap_to_pour", 1}, {"large_text", true}}, false, true},
      {"unknown keys ignored", Value::Table{{"tap_to_pour", true}, {"turbo", true}}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    sv().save_database("accessibility", c.record);
    // The assists are read at start-up, so each saved record needs a fresh start to take effect.
    restart();
    EXPECT_EQ(game::assists().tap_to_pour, c.tap);
    EXPECT_EQ(game::assists().large_text, c.large);
    EXPECT_FALSE(game::assists().click_to_place);
  }
}

// The settings and assists files as the game writes them, byte for byte, and read back into the
// same bytes at the next start.
TEST_F(SettingsTest, SettingsAndAssistsFilesHaveTheirKnownBytes) {
  // Reads the raw file rather than the parsed record, so key order and number formatting are
  // checked too. Binary mode prevents newline translation, and a file that can't be opened gives
  // an empty string.
  const auto slurp = [&](const char* name) {
    std::ifstream in(sv().get_save_path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(slurp("config"),
            R"({"text_speed":0.05,"full_screen":false,"audio_data":{},"patreon_popup":true})");

  g().text_speed = 0.3;
  g().full_screen = true;
  g().set_bus_volume("Master", 0.5);
  g().set_bus_volume("effects", 0.25);
  g().patreon_popup = false;
  g().update_settings();
  game::set_assist("click_to_place", true);
  game::set_assist("reduced_motion", true);
  const std::string settings =
      R"({"text_speed":0.3,"full_screen":true,"audio_data":{"Master":0.5,"effects":0.25},"patreon_popup":false})";
  const std::string assists =
      R"({"tap_to_pour":false,"click_to_place":true,"reduced_motion":true,"large_text":false})";
  EXPECT_EQ(slurp("config"), settings);
  EXPECT_EQ(slurp("accessibility"), assists);

  restart();
  // Writes again from the loaded values. Without this the files would simply be untouched and the
  // comparison would prove nothing about reading them.
  g().update_settings();
  ASSERT_TRUE(game::assists().store());
  EXPECT_EQ(slurp("config"), settings);
  EXPECT_EQ(slurp("accessibility"), assists);
}

}  // namespace
}  // namespace gametest
