// ServingArea: the Serve and Reset buttons of the preparation table. Serve has the bowl judged
// against the order; Reset starts a fresh serving bowl for the same order. Each then cools
// down for a moment, shown by a bar over it; while Serve cools down the table cannot be put
// away.
#pragma once

#include <string>

#include "framework/ui/Control.h"
#include "game/TrackedRef.h"

namespace fw {
class BaseButton;
class ProgressBar;
class Timer;
}  // namespace fw

namespace game {

class ServingArea : public fw::Control {
 public:
  explicit ServingArea(std::string name = "ServingArea");

  void serve();
  void reset();
  // An order is on the counter and has not been judged yet.
  bool order_open() const { return order_open_; }

  fw::BaseButton* serve_button() const { return serve_; }
  fw::BaseButton* reset_button() const { return reset_; }
  fw::ProgressBar* serve_bar() const { return serve_bar_; }
  fw::ProgressBar* reset_bar() const { return reset_bar_; }
  fw::Timer* serve_cooldown() const { return serve_cd_; }
  fw::Timer* reset_cooldown() const { return reset_cd_; }

  void ready() override;
  void process(double dt) override;

 private:
  void serve_cooled();
  void reset_cooled();

  fw::BaseButton* serve_ = nullptr;
  fw::BaseButton* reset_ = nullptr;
  fw::ProgressBar* serve_bar_ = nullptr;
  fw::ProgressBar* reset_bar_ = nullptr;
  fw::Timer* serve_cd_ = nullptr;
  fw::Timer* reset_cd_ = nullptr;
  TrackedRef<fw::BaseButton> show_hide_;
  // Serve judges only an order that is open: between the order line and the order's drawing,
  // or during a leave, there is nothing to judge.
  bool order_open_ = false;
};

}  // namespace game
