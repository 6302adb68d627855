/*
 * Keeps the shop's ingredients in one constant table fixed at compile time and answers lookups
 * against it, so nothing has to be loaded or set up first. Each row fills either a bowl image or a
 * chart colour: the Sauce_ rows have the colour, the rest the image. Row order matters to the
 * kNextTopping rows, Foods_2 to Foods_14, because inserting or moving one changes which topping
 * comes next. The queued places instead form a single sequence from 1 to 11 shared by soups and
 * condiments, such as soy milk 1, chili spice 2 and pork stock 3, with no gap or repeat wherever
 * the rows stand.
 */
#include "game/Catalogue.h"

namespace game::catalogue {

namespace {

// Key, name, table image, lid, bowl image, chart colour, tag, unlock.
constexpr Ingredient kIngredients[] = {
    {"Condiment_1", "Chili spice", "assets/spices/spice.png", nullptr, "assets/bowl_spice.png", std::nullopt,
     nullptr, queued(2)},
    {"Condiment_2", "Black pepper", "assets/spices/black_pepper.png", nullptr,
     "assets/spices/bowl_black_pepper.png", std::nullopt, nullptr, queued(7)},
    {"Condiment_3", "Sesame seeds", "assets/spices/sesame_seeds.png", nullptr,
     "assets/spices/bowl_sesame.png", std::nullopt, nullptr, queued(11)},
    {"Foods_1", "Carrots", "assets/Foods/carrot_tray.png", "assets/Foods/lid_1.png",
     "assets/Foods/carrots.png", std::nullopt, nullptr, kAtStart},
    {"Foods_2", "Chashu pork", "assets/Foods/chashu_tray.png", "assets/Foods/lid_2.png",
     "assets/Foods/chashu.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_3", "Narutomaki", "assets/Foods/narutomaki_tray.png", "assets/Foods/lid_3.png",
     "assets/Foods/narutomaki.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_4", "Scallions", "assets/Foods/scallions_tray.png", "assets/Foods/lid_4.png",
     "assets/Foods/scallions.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_5", "Boiled egg", "assets/Foods/boiled_egg_tray.png", "assets/Foods/lid_5.png",
     "assets/Foods/boiled_egg.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_6", "Nori", "assets/Foods/nori_tray.png", "assets/Foods/lid_6.png", "assets/Foods/nori.png",
     std::nullopt, nullptr, kNextTopping},
    {"Foods_7", "Kikurage mushrooms", "assets/Foods/Kikurage_tray_mushrooms.png", "assets/Foods/lid_7.png",
     "assets/Foods/kikurage_mushrooms.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_8", "Kombu", "assets/Foods/kelps_tray.png", "assets/Foods/lid_8.png", "assets/Foods/kombu.png",
     std::nullopt, nullptr, kNextTopping},
    {"Foods_9", "Corn", "assets/Foods/corn_tray.png", "assets/Foods/lid_9.png", "assets/Foods/corn.png",
     std::nullopt, nullptr, kNextTopping},
    {"Foods_10", "Menma", "assets/Foods/menma_tray.png", "assets/Foods/lid_10.png", "assets/Foods/menma.png",
     std::nullopt, nullptr, kNextTopping},
    {"Foods_11", "Mushrooms", "assets/Foods/mushroom_tray.png", "assets/Foods/lid_11.png",
     "assets/Foods/mushroom.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_12", "Fried egg", "assets/Foods/fried_egg_tray.png", "assets/Foods/lid_12.png",
     "assets/Foods/fried_egg.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_13", "Bean sprouts", "assets/Foods/bean_sprouts_tray.png", "assets/Foods/lid_13.png",
     "assets/Foods/bean_sprouts.png", std::nullopt, nullptr, kNextTopping},
    {"Foods_14", "Umeboshi", "assets/Foods/Umebosh_tray.png", "assets/Foods/lid_14.png",
     "assets/Foods/umeboshi.png", std::nullopt, nullptr, kNextTopping},
    {"Sauce_dashi_stock", "Dashi stock", "assets/sauces/sauce_1.png", "assets/sauces/lid_1.png", nullptr,
     fw::Color{0.05098, 0.407843, 0.4}, nullptr, kAtStart},
    {"Sauce_chicken_stock", "Chicken stock", "assets/sauces/sauce_2.png", "assets/sauces/lid_2.png", nullptr,
     fw::Color{0.843137, 0.705882, 0.631373}, nullptr, kAtStart},
    {"Sauce_unsweetened_soy_milk", "Soy milk", "assets/sauces/sauce_3.png", "assets/sauces/lid_3.png",
     nullptr, fw::Color{0.819608, 0.819608, 0.819608}, nullptr, queued(1)},
    {"Sauce_pork_stock", "Pork stock", "assets/sauces/sauce_4.png", "assets/sauces/lid_4.png", nullptr,
     fw::Color{0.411765, 0.231373, 0.12549}, nullptr, queued(3)},
    {"Sauce_chicken_broth", "Chicken broth", "assets/sauces/sauce_5.png", "assets/sauces/lid_5.png", nullptr,
     fw::Color{0.592157, 0.592157, 0.023529}, nullptr, queued(4)},
    {"Sauce_soy_sauce", "Soy sauce", "assets/sauces/sauce_6.png", "assets/sauces/lid_6.png", nullptr,
     fw::Color{0.211765, 0.211765, 0.211765}, nullptr, queued(5)},
    {"Sauce_unseasoned_rice_vinegar", "Rice vinegar", "assets/sauces/sauce_7.png", "assets/sauces/lid_7.png",
     nullptr, fw::Color{0.933333, 0.843137, 0.466667}, nullptr, queued(6)},
    {"Sauce_mirin", "Mirin", "assets/sauces/sauce_8.png", "assets/sauces/lid_8.png", nullptr,
     fw::Color{0.843137, 0.384314, 0.023529}, nullptr, queued(8)},
    {"Sauce_dashi_soup", "Dashi soup", "assets/sauces/sauce_9.png", "assets/sauces/lid_9.png", nullptr,
     fw::Color{0.309804, 0.141176, 0.329412}, nullptr, queued(9)},
    {"Sauce_miso_soup", "Miso soup", "assets/sauces/sauce_10.png", "assets/sauces/lid_10.png", nullptr,
     fw::Color{0.545098, 0.184314, 0.184314}, nullptr, queued(10)},
    {"Drink_1", "Beer", "assets/Drinks/beer.png", nullptr, "assets/Drinks/beer.png", std::nullopt, nullptr,
     kAtStart},
    {"Drink_2", "Cup sake", "assets/Drinks/cup_sake.png", nullptr, "assets/Drinks/cup_sake.png", std::nullopt,
     nullptr, kAtStart},
    {"Drink_3", "Cold tea", "assets/Drinks/cold_tea.png", nullptr, "assets/Drinks/cold_tea.png", std::nullopt,
     nullptr, kAtStart},
    {"Drink_4", "Soda", "assets/Drinks/soda.png", nullptr, "assets/Drinks/soda.png", std::nullopt, nullptr,
     kAtStart},
    {"Drink_5", "Sparkling water", "assets/Drinks/sparkling.png", nullptr, "assets/Drinks/sparkling.png",
     std::nullopt, nullptr, kAtStart},
    {"Noodle_1", "Thin noodles", "assets/noodles/noodle_1.png", nullptr, "assets/noodles/noodles_thin.png",
     std::nullopt, "THIN", kAtStart},
    {"Noodle_2", "Medium noodles", "assets/noodles/noodle_2.png", nullptr,
     "assets/noodles/noodles_medium.png", std::nullopt, "MEDIUM", kAtStart},
    {"Noodle_3", "Thick noodles", "assets/noodles/noodle_3.png", nullptr, "assets/noodles/bowl_thick.png",
     std::nullopt, "THICK", kAtStart},
};

}  // namespace

// The span views the static array without copying it, so it and pointers to its rows stay valid
// for the whole run. Its length comes from the array type, which means a new row is picked up with
// no count to update.
std::span<const Ingredient> all() { return kIngredients; }

// Compares whole keys, case included, so "Foods_1" does not stop at "Foods_10" and "foods_1" finds
// nothing. The returned pointer refers to the table row itself; callers must not free it and may
// keep it.
const Ingredient* find(std::string_view key) {
  // A linear scan from the first row: were a key ever entered twice, the earlier row would win and
  // the later one could not be reached through this function.
  for (const Ingredient& i : kIngredients)
    if (key == i.key) return &i;
  // An unknown or empty key ends here, so the result has to be tested before it is used.
  return nullptr;
}

// Judges the text of the key alone and does not look it up: "Foods_99" counts as "Foods" though no
// row has that key. Call find as well when the ingredient must exist.
bool in_category(std::string_view key, std::string_view category) {
  // The name may stand anywhere in the key, not just at its start, and case matters: "Sauce" is
  // found at position 0 of "Sauce_mirin", while "Drink" gives npos and false. A new key must
  // therefore not contain another category's name. An empty category matches every key, since an
  // empty search text is found at position 0.
  return key.find(category) != std::string_view::npos;
}

}  // namespace game::catalogue
