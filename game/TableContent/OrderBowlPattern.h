// OrderBowlPattern: one customer order, an order ticket hanging near the customer. Its parts
// draw the order when it enters: toppings, condiment, drink, noodle and the soup chart, with
// the order timer on top. When the order is judged it stamps the rating, closes, and asks the
// bowl service for fresh bowls, which brings the next order.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/Control.h"

namespace game {

class OrderBowlPattern : public fw::Control {
 public:
  // The rating's stamp: the game's gain green when the customer is satisfied, lantern red
  // when not.
  static constexpr fw::Color kStampSatisfied{0.0, 0.521569, 0.058824};
  static constexpr fw::Color kStampUnsatisfied = fw::Color::hex(0xC8372D);

  explicit OrderBowlPattern(std::string name = "OrderBowlPattern");

  void enter_tree() override;
  // On order_accuracy: stops the timer, removes it, stamps `rating` in the colour of the
  // judge's verdict with its notes on what was wrong under it, and plays "close", which
  // holds a little longer for each line of notes.
  void close(const std::string& rating);

  static std::unique_ptr<fw::Node> build_scene();

  // The lines of notes under the stamp for the judge's `mistakes`: all of them while they
  // fit, else the first few and "and N more".
  static std::vector<std::string> note_lines(const std::vector<std::string>& mistakes);

 private:
  void on_animation_finished(const std::string& name);

  fw::Connection accuracy_;
  fw::Connection finished_;
};

}  // namespace game
