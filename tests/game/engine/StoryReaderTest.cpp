/*
 * Tests how StoryReader turns a scene name into an entry and reads that entry. init_read must come
 * first: it picks a variant, stores the full key in init_key, and the getters then answer for that
 * entry. The choice slots decide what is offered, and an offered choice suppresses the entry's
 * direct outcome. Small inline tables cover the rules, and the game's own data covers the drawing
 * of variants.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/engine/StoryFixture.h"
#include "game/engine/Story1.h"
#include "game/engine/Story2.h"
#include "game/engine/StoryReader.h"

namespace {

using storytest::table;

// With fixed seeds the draws repeat from run to run. Of 4000 reads each variant must get 2000,
// give or take 200.
TEST(StoryReader, VariantsAreDrawnAboutEquallyAndOnlyWhenRandom) {
  const game::harness::FixedSeeds seeds(99);
  game::StoryReader reader;
  reader.story = game::Story1().story;
  std::map<std::string, int> drawn;
  constexpr int kReads = 4000;
  for (int i = 0; i < kReads; ++i) {
    reader.init_read("sofia", "prologue");
    drawn[reader.curr_variant]++;
    EXPECT_EQ(reader.init_key, "prologue||" + reader.curr_variant);
  }
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn["v1"], kReads / 2, kReads / 20);
  EXPECT_NEAR(drawn["v2"], kReads / 2, kReads / 20);
  for (int i = 0; i < 50; ++i) {
    reader.init_read("sofia", "menu");
    EXPECT_EQ(reader.curr_variant, "v1");
    // Passing false turns the draw off, and the first variant is used even though the scene has
    // two.
    reader.init_read("sofia", "prologue", false);
    EXPECT_EQ(reader.init_key, "prologue||v1");
  }
  // og_key keeps the name as it was asked for, without the variant that init_key carries.
  EXPECT_EQ(reader.og_key, "prologue");
  EXPECT_EQ(reader.init_class, "sofia");
}

TEST(StoryReader, ContentIsTheEntrysOwnList) {
  game::StoryReader reader;
  reader.story = table(R"({"a": {"s||v1": {"content": ["one", "two"]}}})");
  reader.init_read("a", "s");
  // Comparing addresses shows that the content is returned by reference, straight from the story
  // table.
  EXPECT_EQ(&reader.get_story_content(), &reader.story["a"]["s||v1"]["content"]);
  // A scene without an entry reads as nothing, not as a crash.
  reader.init_read("a", "missing");
  // An unknown scene still gets a key with the first variant; it is the getters that come back
  // empty.
  EXPECT_EQ(reader.init_key, "missing||v1");
  EXPECT_TRUE(reader.get_story_content().as_list().empty());
  EXPECT_TRUE(reader.get_choices().empty());
  EXPECT_FALSE(reader.get_outcome());
}

// How an entry's choice slots turn into offered choices and an outcome.
struct SlotCase {
  const char* name;
  const char* entry;
  std::vector<std::string> offered;  // the titles, in order
  std::optional<std::string> outcome;
};

class ChoiceSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(ChoiceSlots, OfferAndOutcome) {
  const SlotCase& c = GetParam();
  game::StoryReader reader;
  reader.story = table(std::string(R"({"a": {"s||v1": )") + c.entry + "}}");
  reader.init_read("a", "s");
  std::vector<std::string> titles;
  for (const fw::Value& choice : reader.get_choices()) titles.push_back(choice["title"].as_text());
  EXPECT_EQ(titles, c.offered);
  EXPECT_EQ(reader.get_outcome(), c.outcome);
}

// A complete choice with the given label. An empty label makes a slot that is filled but not
// offered.
#define CH(label) R"({"choice": ")" label R"(", "response": ["r"], "outcome": "x"})"
// Five slots are read, so choice6 is ignored. Choices come in slot order and not in file order,
// and a gap between slots does not end the list. A slot with an empty label is not offered, so the
// direct outcome still stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChoiceSlots,
    ::testing::Values(
        SlotCase{"PastChoicesSize",
                 R"({"content": ["l"], "choice5": )" CH("five") R"(, "choice6": )" CH("six") "}",
                 {"choice5"},
                 std::nullopt},
        SlotCase{"GapInSlots",
                 R"({"content": ["l"], "choice3": )" CH("c") R"(, "choice1": )" CH("a") "}",
                 {"choice1", "choice3"},
                 std::nullopt},
        SlotCase{"EmptyLabelLeavesTheOutcome",
                 R"({"content": ["l"], "choice1": )" CH("") R"(, "outcome": "o"})",
                 {},
                 "o"},
        SlotCase{"ChoiceWinsOverOutcome",
                 R"({"content": ["l"], "choice1": )" CH("a") R"(, "outcome": "o"})",
                 {"choice1"},
                 std::nullopt},
        SlotCase{"NeitherChoiceNorOutcome", R"({"content": ["l"]})", {}, std::nullopt}),
    [](const auto& info) { return info.param.name; });
#undef CH

// The fields change names on the way out: "choice" becomes "text", "response" becomes "resp", and
// "title" holds the slot's own name. An unused slot gives null.
TEST(StoryReader, ChoiceContentHasTheSlotsFieldsOrNull) {
  game::StoryReader reader;
  reader.story = table(R"({"a": {"s||v1": {"content": ["l"],
      "choice2": {"choice": "Go", "response": ["[i]Off we go.[/i]"], "outcome": "t"}}}})");
  reader.init_read("a", "s");
  EXPECT_TRUE(reader.get_choice_content(1).is_null());
  const fw::Value c = reader.get_choice_content(2);
  EXPECT_EQ(c, table(R"({"title": "choice2", "text": "Go", "resp": ["[i]Off we go.[/i]"], "outcome": "t"})"));
}

// With neither choices nor outcome the reader offers no way on from test5, while test4 leads to it
// directly.
TEST(StoryReader, TheLastTestSceneHasNeitherChoicesNorOutcome) {
  game::StoryReader reader;
  reader.story = game::Story2().story;
  reader.init_read("sofia", "test5");
  EXPECT_TRUE(reader.get_choices().empty());
  EXPECT_FALSE(reader.get_outcome());
  reader.init_read("sofia", "test4");
  EXPECT_EQ(reader.get_outcome(), "test5");
}

}  // namespace
