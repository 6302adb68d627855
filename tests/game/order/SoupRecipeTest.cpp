// The soup recipe of an order: how many soups, their shares, the remainder, the distinct
// choice and the stacked chart totals, replayed from chosen draw sequences.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Rng.h"
#include "game/TableContent/SauceLevel.h"
#include "game/TableContent/sauce_level.h"

namespace {

using game::sauce_level;

const std::string kDashi = "Sauce_dashi_stock";
const std::string kChicken = "Sauce_chicken_stock";
const std::string kSoy = "Sauce_unsweetened_soy_milk";
const std::string kPork = "Sauce_pork_stock";
const std::string kBroth = "Sauce_chicken_broth";
const std::string kSoySauce = "Sauce_soy_sauce";

// Answers the recipe's draws from a script and remembers which ranges were asked for, so a
// case also checks the count range and the share bound.
class ScriptedDraws : public sauce_level::Draws {
 public:
  ScriptedDraws(std::deque<double> reals, std::deque<std::uint32_t> ints)
      : reals_(std::move(reals)), ints_(std::move(ints)) {}

  double real(double a, double b) override {
    ranges.emplace_back(a, b);
    if (reals_.empty()) {
      ADD_FAILURE() << "more real draws than scripted";
      return a;
    }
    const double v = reals_.front();
    reals_.pop_front();
    return v;
  }
  std::uint32_t integer() override {
    ++integer_draws;
    if (ints_.empty()) {
      ADD_FAILURE() << "more index draws than scripted";
      return 0;
    }
    const std::uint32_t v = ints_.front();
    ints_.pop_front();
    return v;
  }
  bool used_up() const { return reals_.empty() && ints_.empty(); }

  std::vector<std::pair<double, double>> ranges;
  int integer_draws = 0;

 private:
  std::deque<double> reals_;
  std::deque<std::uint32_t> ints_;
};

// The chart total of each chosen soup, read back from the chart table.
std::vector<std::pair<std::string, int>> chart_totals(const sauce_level& part) {
  std::vector<std::pair<std::string, int>> out;
  for (const auto& [soup, entry] : part.sauce_level_table.as_table())
    if (entry["amount"].as_int() != 0) out.emplace_back(soup, static_cast<int>(entry["amount"].as_int()));
  return out;
}

struct RecipeCase {
  const char* name;
  std::vector<std::string> unlocked;
  std::deque<double> reals;
  std::deque<std::uint32_t> ints;
  std::vector<std::pair<double, double>> ranges;  // count range, then one share range per soup
  std::vector<int> shares;                        // after the remainder
  std::vector<std::string> chosen;
  std::vector<std::pair<std::string, int>> chart;  // catalogue order
};

TEST(SoupRecipe, DrawsFromScriptedSequences) {
  const std::vector<RecipeCase> cases = {
      // The worked example: 20 and 45 drawn, the remainder 35 to the smaller share.
      {"worked example",
       {kDashi, kChicken, kSoy},
       {2.7, 20.4, 45.9},
       {2, 1},
       {{2, 3}, {10, 50}, {10, 50}},
       {55, 45},
       {kSoy, kChicken},
       {{kChicken, 45}, {kSoy, 100}}},
      {"two unlocked soups always give two",
       {kDashi, kChicken},
       {2.0, 33.0, 17.5},
       {1, 0},
       {{2, 2}, {10, 50}, {10, 50}},
       {33, 67},
       {kChicken, kDashi},
       {{kDashi, 100}, {kChicken, 33}}},
      {"three soups, bound 33, remainder to the first of two equal smallest",
       {kDashi, kChicken, kSoy, kPork},
       {3.5, 12.2, 30.0, 12.9},
       {3, 0, 1},
       {{2, 4}, {10, 33}, {10, 33}, {10, 33}},
       {58, 30, 12},
       {kPork, kDashi, kChicken},
       {{kDashi, 42}, {kChicken, 12}, {kPork, 100}}},
      {"four soups 10, 10, 10, 24 give 56, 10, 10, 24",
       {kDashi, kChicken, kSoy, kPork, kBroth, kSoySauce},
       {4.99, 10.0, 10.5, 10.2, 24.9},
       {5, 4, 3, 2},
       {{2, 5}, {10, 25}, {10, 25}, {10, 25}, {10, 25}},
       {56, 10, 10, 24},
       {kSoySauce, kBroth, kPork, kSoy},
       {{kSoy, 100}, {kPork, 20}, {kBroth, 10}, {kSoySauce, 76}}},
  };
  for (const RecipeCase& c : cases) {
    SCOPED_TRACE(c.name);
    sauce_level part;
    ScriptedDraws draws(c.reals, c.ints);
    part.draw_recipe(c.unlocked, draws);
    EXPECT_TRUE(draws.used_up());
    EXPECT_EQ(draws.ranges, c.ranges);
    EXPECT_EQ(part.parts, static_cast<int>(c.shares.size()));
    EXPECT_EQ(part.sauce_fill_amount, c.shares);
    EXPECT_EQ(part.selected_sauce, c.chosen);
    // The recipe table keeps draw order, share i with soup i.
    ASSERT_EQ(part.sauce_temp_dict.size(), c.chosen.size());
    std::size_t i = 0;
    for (const auto& [soup, share] : part.sauce_temp_dict.as_table()) {
      EXPECT_EQ(soup, c.chosen[i]);
      EXPECT_EQ(share.as_int(), c.shares[i]);
      ++i;
    }
    EXPECT_EQ(chart_totals(part), c.chart);
    EXPECT_EQ(part.sauce_level_table.size(), 10u);
  }
}

TEST(SoupRecipe, RedrawsASoupAlreadyChosen) {
  sauce_level part;
  // Index 0 comes up three times for the second soup before index 2 does.
  ScriptedDraws draws({2.2, 40.0, 30.0}, {0, 0, 0, 2});
  part.draw_recipe({kDashi, kChicken, kSoy}, draws);
  EXPECT_EQ(part.selected_sauce, (std::vector<std::string>{kDashi, kSoy}));
  EXPECT_EQ(draws.integer_draws, 4);
  EXPECT_EQ(part.sauce_fill_amount, (std::vector<int>{40, 60}));
}

// A damaged save can leave fewer than two soups unlocked: the recipe must neither divide by
// zero nor wait forever for a second distinct soup.
TEST(SoupRecipe, FewerThanTwoUnlockedSoupsStillEnds) {
  {
    sauce_level part;
    ScriptedDraws draws({}, {});
    part.draw_recipe({}, draws);
    EXPECT_EQ(part.parts, 0);
    EXPECT_TRUE(part.selected_sauce.empty());
    EXPECT_TRUE(chart_totals(part).empty());
  }
  {
    sauce_level part;
    // The count draw of [2, 1] can come out as 2; only one soup can be ordered.
    ScriptedDraws draws({2.0, 37.0}, {7});
    part.draw_recipe({kChicken}, draws);
    EXPECT_EQ(part.selected_sauce, (std::vector<std::string>{kChicken}));
    EXPECT_EQ(part.sauce_fill_amount, (std::vector<int>{100}));
    EXPECT_EQ(chart_totals(part), (std::vector<std::pair<std::string, int>>{{kChicken, 100}}));
  }
}

// Drawn from the real generator: the recipe's invariants over many orders.
class RngDraws : public sauce_level::Draws {
 public:
  explicit RngDraws(std::uint64_t seed) : rng_(seed) {}
  double real(double a, double b) override { return rng_.randf_range(a, b); }
  std::uint32_t integer() override { return rng_.randi(); }

 private:
  fw::Rng rng_;
};

TEST(SoupRecipe, SharesFillTheBarAndTheChartRisesInKeyOrder) {
  const std::vector<std::string> initial{kDashi, kChicken};
  const std::vector<std::string> many{kDashi, kChicken, kSoy, kPork, kBroth, kSoySauce};
  RngDraws draws(77);
  for (int round = 0; round < 400; ++round) {
    const auto& unlocked = round % 2 ? many : initial;
    sauce_level part;
    part.draw_recipe(unlocked, draws);
    int sum = 0;
    for (int s : part.sauce_fill_amount) {
      EXPECT_GE(s, 10);
      sum += s;
    }
    ASSERT_EQ(sum, 100);
    if (&unlocked == &initial) {
      ASSERT_EQ(part.parts, 2);
      EXPECT_LE(*std::max_element(part.sauce_fill_amount.begin(), part.sauce_fill_amount.end()), 90);
    } else {
      ASSERT_GE(part.parts, 2);
      ASSERT_LE(part.parts, 4);
    }
    // Chart totals, walked in key order, grow and end at 100.
    std::vector<std::string> sorted = part.selected_sauce;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "soups repeat";
    int previous = 0;
    for (const std::string& soup : sorted) {
      const int total = static_cast<int>(part.sauce_level_table[soup]["amount"].as_int());
      EXPECT_GT(total, previous);
      previous = total;
    }
    EXPECT_EQ(previous, 100);
  }
}

// The chart for the worked example's table: soy milk from offset 0 to 0.55, chicken stock
// from 0.55 to 1.0, every other soup a zero-height stop at 1.0.
TEST(OrderChart, StepGradientGivesEachSoupItsShare) {
  fw::Value table = sauce_level::fresh_chart_table();
  table[kChicken]["amount"] = 45;
  table[kSoy]["amount"] = 100;

  const fw::Gradient g = game::SauceLevel::chart_gradient(table);
  ASSERT_EQ(g.point_count(), 10u);
  EXPECT_EQ(g.interpolation(), fw::Gradient::Interpolation::Constant);
  const fw::Color soy = sauce_level::chart_color(kSoy);
  const fw::Color chicken = sauce_level::chart_color(kChicken);
  for (double t : {0.0, 0.3, 0.549}) EXPECT_EQ(g.sample(t), soy) << t;
  for (double t : {0.55, 0.8, 0.999}) EXPECT_EQ(g.sample(t), chicken) << t;

  const auto bands = game::SauceLevel::chart_bands(table);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].soup, kSoy);
  EXPECT_DOUBLE_EQ(bands[0].from, 0.0);
  EXPECT_DOUBLE_EQ(bands[0].to, 0.55);
  EXPECT_EQ(bands[0].units(), 55);
  EXPECT_EQ(bands[1].soup, kChicken);
  EXPECT_DOUBLE_EQ(bands[1].to, 1.0);
  EXPECT_EQ(bands[1].units(), 45);
}

}  // namespace
