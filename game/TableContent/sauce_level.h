// sauce_level: the soup part of an order bowl. When it enters, it draws the order's soup
// recipe (two to four unlocked soups sharing the 100 units of the soup bar), records it in
// the order and hands the running totals to the order chart, which draws them as bands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Math.h"
#include "framework/core/Value.h"
#include "framework/ui/Control.h"

namespace game {

class sauce_level : public fw::Control {
 public:
  // The random draws of a recipe, so a test can replay a chosen sequence.
  class Draws {
   public:
    virtual ~Draws() = default;
    // A uniform real in [a, b].
    virtual double real(double a, double b) = 0;
    // A uniform 32-bit integer.
    virtual std::uint32_t integer() = 0;
  };

  // Every frame the bar under the chart is tinted with this.
  static constexpr fw::Color kBarTint{0.484878, 0.254864, 0.146894, 0.588235};

  explicit sauce_level(std::string name = "sauce_level");

  // The units of a full soup bar.
  const int full_amount = 100;
  // Soups in the recipe.
  int parts = 0;
  // Unlocked soup keys, in unlocked order.
  std::vector<std::string> unlock_sauce;
  // The drawn shares, one per soup, in draw order.
  std::vector<int> sauce_fill_amount;
  // The chosen soups, in draw order; share i belongs to soup i.
  std::vector<std::string> selected_sauce;
  // Chosen soup -> its share, in draw order.
  fw::Value sauce_temp_dict = fw::Value::Table{};
  // The chart table: the ten soups in catalogue order, each {"amount": running total or 0,
  // "color": chart colour}. Amounts are the stacked totals handed to the chart.
  fw::Value sauce_level_table;

  // Draws a recipe among `unlocked_soups` into the fields above (steps 2 to 7 and 9 of the
  // recipe). With no soup unlocked the recipe stays empty.
  void draw_recipe(const std::vector<std::string>& unlocked_soups, Draws& draws);

  // The ten soups in catalogue order with amount 0 and their chart colour.
  static fw::Value fresh_chart_table();
  // The opaque chart colour of a soup key; white for a key that is not a soup.
  static fw::Color chart_color(const std::string& soup);

  void enter_tree() override;
  void process(double dt) override;
};

}  // namespace game
