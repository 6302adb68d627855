// The catalogue's rows hold together: what each kind of ingredient needs is filled in, keys are
// unique, and the unlock places make a play-through that can start and go on. (That every image
// a row names is in the build is the asset check's job.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/Catalogue.h"

namespace gametest {
namespace {

using game::catalogue::in_category;
using game::catalogue::Ingredient;
using game::catalogue::Unlock;

TEST(Catalogue, EveryRowHasWhatItsKindNeeds) {
  std::set<std::string> keys;
  for (const Ingredient& i : game::catalogue::all()) {
    SCOPED_TRACE(i.key);
    EXPECT_TRUE(keys.insert(i.key).second) << "a second row with this key is never read";
    const bool soup = in_category(i.key, "Sauce");
    EXPECT_TRUE(i.name && *i.name);
    EXPECT_TRUE(i.texture && *i.texture);
    // A soup is poured, not placed: it has a chart colour and no bowl picture; the rest the
    // other way round.
    EXPECT_EQ(i.chart_color.has_value(), soup);
    EXPECT_EQ(i.bowl_image == nullptr, soup);
    // Only toppings and soups wait under a lid.
    EXPECT_EQ(i.lid != nullptr, soup || in_category(i.key, "Foods"));
    // The ticket and the table tag a noodle by its thickness.
    EXPECT_EQ(i.tag != nullptr, in_category(i.key, "Noodle"));
    if (in_category(i.key, "Foods"))
      EXPECT_NE(i.unlock.rule, Unlock::Rule::Queued) << "toppings come by the topping rule";
    else
      EXPECT_NE(i.unlock.rule, Unlock::Rule::NextTopping) << "the topping rule only unlocks toppings";
  }
}

TEST(Catalogue, UnlockPlacesStartAPlayThroughAndQueueWithoutGaps) {
  std::map<std::string, int> at_start;  // category -> ingredients available from the start
  std::set<int> places;
  int queued = 0;
  for (const Ingredient& i : game::catalogue::all()) {
    if (i.unlock.rule == Unlock::Rule::AtStart)
      for (const char* category : {"Foods", "Sauce", "Drink", "Noodle", "Condiment"})
        if (in_category(i.key, category)) ++at_start[category];
    if (i.unlock.rule == Unlock::Rule::Queued) {
      ++queued;
      EXPECT_TRUE(places.insert(i.unlock.place).second) << i.key << " shares place " << i.unlock.place;
    }
  }
  // Every order holds a topping, a drink and a noodle, and its soup recipe splits the bar
  // between at least two soups.
  EXPECT_GE(at_start["Foods"], 1);
  EXPECT_GE(at_start["Drink"], 1);
  EXPECT_GE(at_start["Noodle"], 1);
  EXPECT_GE(at_start["Sauce"], 2);
  // The queue is walked from place 1 on.
  ASSERT_EQ(places.size(), static_cast<std::size_t>(queued));
  if (queued) {
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), queued);
  }
}

}  // namespace
}  // namespace gametest
