/*
 * Runs the serve and reset buttons, each with a cooldown timer and a bar that shows the time left.
 * A press locks the button, shows its bar and starts its timer; the timeout unlocks the button and
 * hides the bar. Serving also depends on order_open_, which signals from the bowl, player and game
 * services switch on and off. The node lookups and connections are made in ready(), and each part
 * found there is checked for null before use.
 */
#include "game/TableContent/ServingArea.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/SceneTree.h"
#include "framework/scene/Timer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/ProgressBar.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "sound/Sound.h"

namespace game {

ServingArea::ServingArea(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void ServingArea::ready() {
  serve_ = fw::child<fw::BaseButton>(*this, "ServeBtn");
  reset_ = fw::child<fw::BaseButton>(*this, "ResetBtn");
  serve_bar_ = fw::child<fw::ProgressBar>(*this, "ServeBtn/CDprogress");
  reset_bar_ = fw::child<fw::ProgressBar>(*this, "ResetBtn/CDprogress");
  serve_cd_ = fw::child<fw::Timer>(*this, "ServeBtn/CD_serve_btn");
  reset_cd_ = fw::child<fw::Timer>(*this, "ResetBtn/CD");
  if (tree()) show_hide_ = dynamic_cast<fw::BaseButton*>(tree()->first_tagged("ShowHideBtn"));
  // A bar's maximum is its timer's wait time, read once here, so a wait time changed later would
  // not rescale the bar.
  for (auto [bar, timer] : {std::pair{serve_bar_, serve_cd_}, std::pair{reset_bar_, reset_cd_}}) {
    if (!bar || !timer) continue;
    timer->set_one_shot(true);
    bar->set_step(0.0);
    bar->set_max(timer->wait_time());
    bar->hide();
  }
  if (serve_) serve_->pressed.connect([this] { serve(); }, this);
  if (reset_) reset_->pressed.connect([this] { reset(); }, this);
  if (serve_cd_) serve_cd_->timeout.connect([this] { serve_cooled(); }, this);
  if (reset_cd_) reset_cd_->timeout.connect([this] { reset_cooled(); }, this);

  BowlManager& bowl = bowl_manager();
  // A started order or a reset serving bowl opens serving; an announced rating or a leaving
  // character closes it.
  bowl.start_order_signal.connect([this] { order_open_ = true; }, this);
  bowl.reset_serving_bowl.connect([this] { order_open_ = true; }, this);
  player_manager().order_accuracy.connect([this](const std::string&) { order_open_ = false; }, this);
  game_program().character_leave.connect([this] { order_open_ = false; }, this);
  // A screen built while an order bowl is already on the counter (a reload) starts open.
  order_open_ = tree() && tree()->first_tagged(BowlManager::kOrderBowlTag) != nullptr;
}

void ServingArea::process(double dt) {
  // The bar drains: with a wait of 2 seconds and 0.5 left, it stands at a quarter.
  if (serve_bar_ && serve_cd_) serve_bar_->set_value(serve_cd_->time_left());
  if (reset_bar_ && reset_cd_) reset_bar_->set_value(reset_cd_->time_left());
}

// With no order open, a press only clicks: nothing is judged and no cooldown starts.
void ServingArea::serve() {
  if (!order_open_) {
    sound().play_click();
    return;
  }
  if (serve_bar_) serve_bar_->show();
  if (serve_) serve_->set_disabled(true);
  player_manager().check_the_order();
  if (serve_cd_) serve_cd_->start();
  // The show/hide button is locked for the same cooldown, and serve_cooled() frees both.
  if (fw::BaseButton* b = show_hide_.get()) b->set_disabled(true);
}

void ServingArea::serve_cooled() {
  if (serve_) serve_->set_disabled(false);
  if (serve_bar_) serve_bar_->hide();
  if (fw::BaseButton* b = show_hide_.get()) b->set_disabled(false);
}

void ServingArea::reset() {
  if (reset_) reset_->set_disabled(true);
  if (reset_bar_) reset_bar_->show();
  if (reset_cd_) reset_cd_->start();
  // Unlike serve(), this does not look at order_open_.
  bowl_manager().reset_bowl(true);
}

void ServingArea::reset_cooled() {
  if (reset_bar_) reset_bar_->hide();
  if (reset_) reset_->set_disabled(false);
}

}  // namespace game
