// The serving bowl on the counter: each display draws what the bowl service accepts, the soup
// fills and takes the blend, and a fresh bowl starts empty.
#include <string>
#include <vector>

#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/TextureProgress.h"
#include "framework/render/OffscreenRenderer.h"
#include "game/TableContent/SauceLevel.h"
#include "game/TableContent/ServingBowl/sauce_level_for_serving_bowl.h"
#include "game/TableContent/sauce_level.h"
#include "game/foods/food_visual.h"
#include "game/foods/sauce1.h"
#include "game/order/OrderFixture.h"

namespace gametest {
namespace {

// Feeds the bowl service with picks and pours, then reads back what the serving bowl on the
// counter draws. The helpers find the current bowl by its tag on every call, because resetting the
// bowl puts a new node in its place; a pointer kept across a reset belongs to the old one. The
// soup shows in two places, the visual inside the bowl and the level bar beside it, and both are
// checked against the blend the service holds. The last test renders the counter and compares
// pixels of the bar with the ticket's chart.
class ServingBowlTest : public OrderTest {
 protected:
  fw::Node* serving_bowl() const { return tree->first_tagged("serving_bowl"); }
  // The images shown under `holder` of the current serving bowl.
  std::vector<std::string> shown(const std::string& holder) const {
    std::vector<std::string> out;
    // A holder that isn't found also gives an empty list, so an empty result alone does not prove
    // the holder is there.
    if (fw::Node* h = serving_bowl()->find(holder))
      for (const auto& child : h->children())
        if (auto* v = dynamic_cast<const game::food_visual*>(child.get())) out.push_back(v->texture());
    return out;
  }
  game::sauce_level_for_serving_bowl* soup_bar() const {
    return serving_bowl()->find_as<game::sauce_level_for_serving_bowl>("sauce_level_for_serving_bowl");
  }
  // The units readout beside the bar, as the next frame shows it.
  std::string units() {
    // Reading the units moves the whole scene on by a frame, so the call is not free of side
    // effects.
    frames(1);
    return soup_bar()->find_as<fw::Label>("Units")->text();
  }
  game::sauce1* soup() const {
    fw::Node* holder = serving_bowl()->find("Sauces/Sauce");
    // Null while the holder has no child, which is the state of a bowl before its first pour.
    return holder && holder->child_count() ? dynamic_cast<game::sauce1*>(holder->child(0)) : nullptr;
  }
};

TEST_F(ServingBowlTest, EachAdditionIsDrawnInItsPlace) {
  // Foods_2 and Condiment_3 have to be on the unlocked list before the picks below can use them.
  im().unclock_foods_menu.as_list().push_back("Foods_2");
  im().unclock_foods_menu.as_list().push_back("Condiment_3");
  // Toppings take the places in the order they are picked, and a repeated one gets a place of its
  // own: chashu, carrots, chashu.
  pick("Foods_2", "food");
  pick("Foods_1", "food");
  pick("Foods_2", "food");
  pick("Foods_1", "food");  // a fourth topping is refused
  EXPECT_EQ(shown("Foods/Food1"), (std::vector<std::string>{"assets/Foods/chashu.png"}));
  EXPECT_EQ(shown("Foods/Food2"), (std::vector<std::string>{"assets/Foods/carrots.png"}));
  EXPECT_EQ(shown("Foods/Food3"), (std::vector<std::string>{"assets/Foods/chashu.png"}));

  // Unlike a topping, the same condiment picked twice is drawn once.
  pick("Condiment_3", "condiments");
  pick("Condiment_3", "condiments");
  EXPECT_EQ(shown("Condiments/Condiments1"), (std::vector<std::string>{"assets/spices/bowl_sesame.png"}));
  pick("Drink_4", "drink");
  EXPECT_EQ(shown("Drink/Drink"), (std::vector<std::string>{"assets/Drinks/soda.png"}));
  pick("Noodle_2", "noodle");
  EXPECT_EQ(shown("NoodleInBowl/Noodle"), (std::vector<std::string>{"assets/noodles/noodles_medium.png"}));
}

TEST_F(ServingBowlTest, TheSoupAppearsEmptyThenFillsWithThePreviousUnitsBlend) {
  // The first unit only creates the visual, at level 0 and untinted, although the service already
  // holds dashi's own colour as the blend.
  pour("Sauce_dashi_stock", 1);
  game::sauce1* s = soup();
  ASSERT_NE(s, nullptr);
  ASSERT_NE(s->fill(), nullptr);
  EXPECT_EQ(s->fill()->value(), 0.0);
  EXPECT_EQ(s->fill()->tint_progress(), fw::Color(1, 1, 1, 1)) << "the first unit sets no tint";
  const fw::Color first_blend = *bowl().sauce_color;
  EXPECT_EQ(first_blend, game::sauce_level_for_serving_bowl::soup_color("Sauce_dashi_stock"));

  pour("Sauce_chicken_stock", 1);
  EXPECT_EQ(soup(), s) << "one soup visual per bowl";
  EXPECT_EQ(s->fill()->value(), 2.0);
  // The tint is one unit behind: the second pour draws the blend left by the first, while the
  // service has already moved on to a new one.
  EXPECT_EQ(s->fill()->tint_progress(), first_blend);
  EXPECT_NE(*bowl().sauce_color, first_blend);
  // The bar runs from 0 to 1, so 2 units out of 100 stand at 0.02.
  EXPECT_DOUBLE_EQ(soup_bar()->find_as<fw::ProgressBar>("Bar")->value(), 0.02);
  EXPECT_EQ(units(), "2 / 100");
}

TEST_F(ServingBowlTest, AFullBarStopsDrawing) {
  im().unclock_foods_menu.as_list().push_back("Sauce_mirin");
  // Pours more than the bar can hold. The drawn level, the soup and the recorded levels stop at
  // 99, while the readout goes on to 100. With a single soup the blend stays that soup's own
  // colour.
  pour("Sauce_mirin", 120);
  ASSERT_TRUE(bowl().sauce_color.has_value());
  const fw::Color mirin(0.843137, 0.384314, 0.023529, 0.392157);
  EXPECT_EQ(*bowl().sauce_color, mirin);
  auto* bar = soup_bar()->find_as<fw::ProgressBar>("Bar");
  EXPECT_DOUBLE_EQ(bar->value(), 0.99);
  EXPECT_EQ(soup()->fill()->value(), 99.0);
  EXPECT_EQ(soup_bar()->gradient_dict.size(), 99u);
  EXPECT_EQ(units(), "100 / 100") << "the unit that fills the bar counts on its readout";
  // The bar shows the soup bar's own level gradient.
  EXPECT_EQ(bar->background_gradient().get(), &soup_bar()->background());
}

TEST_F(ServingBowlTest, AFreshBowlStartsEmptyWhateverTheLastOneHeld) {
  g().set_mood(50);
  pick("Foods_1", "food");
  pick("Noodle_1", "noodle");
  pour("Sauce_dashi_stock", 100);
  // Confirms that both flags were set, so that finding them false after the reset means something.
  ASSERT_TRUE(gp().noodle_exist);
  ASSERT_TRUE(gp().sauce_exist);
  fw::Node* old = serving_bowl();

  bowl().reset_bowl(true);
  EXPECT_FALSE(gp().noodle_exist);
  EXPECT_FALSE(gp().sauce_exist);
  // The flags clear at once, but the nodes are checked a frame later, when just one serving bowl
  // may be left.
  frames(1);
  ASSERT_EQ(tree->nodes_tagged("serving_bowl").size(), 1u);
  EXPECT_NE(serving_bowl(), old);
  EXPECT_EQ(serving_bowl()->parent(), at("Bowl"));
  EXPECT_TRUE(shown("Foods/Food1").empty());
  EXPECT_TRUE(shown("NoodleInBowl/Noodle").empty());
  EXPECT_EQ(soup(), nullptr);
  EXPECT_EQ(soup_bar()->find_as<fw::ProgressBar>("Bar")->value(), 0.0);
  EXPECT_TRUE(soup_bar()->gradient_dict.empty());
  // Looks at the drawn gradient as well as the records, so no colour of the old soup may linger in
  // the texture.
  for (const fw::Color& t : soup_bar()->background().texels()) EXPECT_EQ(t.a, 0.0);
  EXPECT_EQ(units(), "0 / 100");

  // The blend starts again from the new bowl's first soup.
  pour("Sauce_chicken_stock", 1);
  // Had the old blend been carried over, this would be a mix with dashi instead of chicken stock's
  // plain colour.
  EXPECT_EQ(*bowl().sauce_color, game::sauce_level_for_serving_bowl::soup_color("Sauce_chicken_stock"));
}

// The ticket's chart stacks its soups as the bar fills: pouring the bands from the bottom up
// makes the bar look like the chart, rather than its mirror image.
TEST_F(ServingBowlTest, TheBarFilledBandByBandFromTheBottomLooksLikeTheChart) {
  const std::string soy = "Sauce_unsweetened_soy_milk", chicken = "Sauce_chicken_stock";
  im().unclock_foods_menu.as_list().push_back(soy);
  fw::Value table = game::sauce_level::fresh_chart_table();
  // The amounts are levels counted from the top, not shares. Chicken stock reaches down to 45 and
  // soy milk to 100, which leaves soy the lower 55 units and chicken the upper 45.
  table[chicken]["amount"] = 45;
  table[soy]["amount"] = 100;
  auto* chart = screen()->add_child(std::make_unique<game::SauceLevel>());
  // Keeps label text off the pixels sampled below.
  chart->show_labels = false;
  chart->set_rect({1700, 500, 40, 216});
  chart->display_value(table);
  ASSERT_EQ(chart->bands().size(), 2u);
  // The bands come bottom first, so soy milk is poured before chicken stock.
  for (const auto& band : chart->bands()) pour(band.soup, band.units());
  frames(1);

  const auto image = fw::OffscreenRenderer::render(tree->root());
  ASSERT_TRUE(image);
  // Which of the two soups a pixel shows: soy milk is grey, chicken stock warmer (less blue).
  auto soup_at = [&](const fw::Control* c, double from_bottom) {
    const fw::Rect2 r = c->get_global_rect();
    // Screen y grows downwards, hence the flip. For the chart, 0.2 from the bottom is 500 + 216 *
    // 0.8 = 672.8, which is pixel row 672.
    const auto* px = image->pixel(static_cast<int>(r.center().x),
                                  static_cast<int>(r.position.y + r.size.y * (1.0 - from_bottom)));
    // Index 2 is the blue channel, and 185 is the dividing value between the two soups.
    return px[2] > 185 ? soy : chicken;
  };
  const fw::Control* bar = soup_bar()->find_as<fw::Control>("Bar");
  // The heights keep clear of the border at 0.55, where a pixel could show either soup.
  for (double h : {0.2, 0.45, 0.7, 0.9}) {
    SCOPED_TRACE(h);
    EXPECT_EQ(soup_at(chart, h), h < 0.55 ? soy : chicken) << "the chart";
    EXPECT_EQ(soup_at(bar, h), soup_at(chart, h)) << "the bar";
  }
}

}  // namespace
}  // namespace gametest
