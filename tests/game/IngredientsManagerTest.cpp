/*
 * Checks the ingredient catalogue, the list of unlocked keys and the random draws that build a
 * customer's order. A draw filters the unlocked list by category, picks one key, appends it to the
 * order held by pm() and returns the bowl image for it. Several checks go by position, so the
 * order of keys in the tables is part of what is tested.
 */
#include <map>
#include <string>
#include <vector>

#include "ServicesFixture.h"

using fw::Value;

namespace gametest {
namespace {

using IngredientsTest = ServicesTest;

// The keys come in the table's own order, which the position checks below depend on.
std::vector<std::string> keys_of(const Value& table) { return table.as_table().keys(); }

TEST_F(IngredientsTest, CatalogueHoldsEveryIngredientInItsOrder) {
  // The menu runs in blocks: 3 condiments at 0 to 2, 14 toppings from 3, 10 soups from 17, 5
  // drinks from 27 and 3 noodles from 32, 35 in all. An entry inserted in the middle shifts every
  // index after it.
  const std::vector<std::string> menu = keys_of(im().food_menu);
  ASSERT_EQ(menu.size(), 35u);
  EXPECT_EQ(menu.front(), "Condiment_1");
  EXPECT_EQ(menu[3], "Foods_1");
  EXPECT_EQ(menu[16], "Foods_14");
  EXPECT_EQ(menu[17], "Sauce_dashi_stock");
  EXPECT_EQ(menu[26], "Sauce_miso_soup");
  EXPECT_EQ(menu[27], "Drink_1");
  EXPECT_EQ(menu.back(), "Noodle_3");
  // The end of the range is exclusive, so it covers the ten soups at 17 to 26.
  EXPECT_EQ(game::IngredientsManager::soup_keys(),
            std::vector<std::string>(menu.begin() + 17, menu.begin() + 27));

  // Toppings and soups carry a lid; the others do not.
  for (const auto& [key, entry] : im().food_menu.as_table()) {
    const bool lidded = key.find("Foods") != std::string::npos || key.find("Sauce") != std::string::npos;
    EXPECT_EQ(entry.as_table().contains("lid_texture"), lidded) << key;
    EXPECT_TRUE(entry["texture"].is_text()) << key;
  }
  EXPECT_EQ(im().food_menu["Foods_7"]["texture"], Value("assets/Foods/Kikurage_tray_mushrooms.png"));
  EXPECT_EQ(im().food_menu["Sauce_miso_soup"]["lid_texture"], Value("assets/sauces/lid_10.png"));

  // Bowl images: condiments, toppings, noodles, drinks; no soups.
  const std::vector<std::string> images = keys_of(im().ingredients);
  // The 35 menu entries less the 10 soups. Noodles come before drinks here, the reverse of the
  // menu.
  ASSERT_EQ(images.size(), 25u);
  EXPECT_EQ(images[0], "Condiment_1");
  EXPECT_EQ(images[3], "Foods_1");
  EXPECT_EQ(images[17], "Noodle_1");
  EXPECT_EQ(images[20], "Drink_1");
  EXPECT_EQ(images[24], "Drink_5");
  EXPECT_EQ(im().ingredients["Noodle_3"], Value("assets/noodles/bowl_thick.png"));
  EXPECT_EQ(im().ingredients["Condiment_1"], Value("assets/bowl_spice.png"));
}

TEST_F(IngredientsTest, CheckUnlockItemsFiltersTheUnlockedListByCategory) {
  EXPECT_EQ(im().unclock_foods_menu.size(), 11u);
  EXPECT_EQ(im().check_unlock_items("Sauce"), (Value::List{"Sauce_dashi_stock", "Sauce_chicken_stock"}));
  // A category with nothing unlocked gives null, not an empty list, so callers have to test for
  // null.
  EXPECT_TRUE(im().check_unlock_items("Condiment").is_null());
  EXPECT_EQ(im().check_unlock_items("Foods"), (Value::List{"Foods_1"}));
  EXPECT_EQ(im().check_unlock_items("Noodle").size(), 3u);
  EXPECT_TRUE(im().check_unlock_items("foods").is_null());  // case-sensitive
}

TEST_F(IngredientsTest, DrawsRecordTheKeyAndGiveTheBowlImage) {
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(im().generate_order_pattern("Foods"), Value("assets/Foods/carrots.png"));
  // With one topping unlocked each draw must give Foods_1. Repeats are kept, since an order may
  // ask for the same topping more than once.
  EXPECT_EQ(pm().customer_order_item, (std::vector<std::string>{"Foods_1", "Foods_1", "Foods_1"}));

  // With no condiment to draw, the result is null and nothing is added to the order, which stays
  // at three items.
  EXPECT_TRUE(im().generate_order_pattern("Condiment").is_null());
  EXPECT_EQ(pm().customer_order_item.size(), 3u);
}

TEST_F(IngredientsTest, DrawsAreUniformOverTheUnlockedItems) {
  im().unclock_foods_menu.as_list().push_back("Foods_2");
  std::map<std::string, int> counts;
  const int draws = 4000;
  for (int i = 0; i < draws; ++i) {
    im().generate_order_pattern("Foods");
    ++counts[pm().customer_order_item.back()];
  }
  EXPECT_EQ(counts.size(), 2u);
  // Expects 2000 with a margin of 200. The standard deviation of 4000 even draws is about 32, so
  // an even draw stays within the margin by more than six deviations.
  EXPECT_NEAR(counts["Foods_1"], draws / 2, draws / 20);
  EXPECT_NEAR(counts["Foods_2"], draws / 2, draws / 20);
}

TEST_F(IngredientsTest, ResetRestoresTheElevenStartingKeysInOrder) {
  for (const char* key : {"Foods_2", "Condiment_1", "Sauce_mirin"})
    im().unclock_foods_menu.as_list().push_back(key);
  im().reset();
  EXPECT_EQ(im().unclock_foods_menu,
            (Value::List{"Foods_1", "Sauce_dashi_stock", "Sauce_chicken_stock", "Drink_1", "Drink_2",
                         "Drink_3", "Drink_4", "Drink_5", "Noodle_1", "Noodle_2", "Noodle_3"}));
}

}  // namespace
}  // namespace gametest
