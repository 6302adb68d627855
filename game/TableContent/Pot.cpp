#include "game/TableContent/Pot.h"
#include "framework/scene/NamedChild.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/scene/Timer.h"
#include "game/DragNDropPanel.h"
#include "game/system/Assists.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/ProgressBar.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"

namespace game {

Pot::Pot(std::string name) : fw::Control(std::move(name)) {}

void Pot::ready() {
  pot_image_ = fw::child<fw::Control>(*this, "PotImage");
  cooking_image_ = fw::child<fw::Control>(*this, "CookingImage");
  serve_ = fw::child<fw::BaseButton>(*this, "PotImage/Serve");
  timer_ = fw::child<fw::Timer>(*this, "CookingTimer");
  bar_ = fw::child<fw::ProgressBar>(*this, "CookingImage/CookingBar");
  // The hint and the sounds belong to the noodle area around the pot.
  if (Node* area = find("../..")) {
    hint_ = area->find_as<fw::CanvasItem>("MiniTutorial");
    pot_sound_ = area->find_as<fw::AudioPlayer>("sfx");
    serve_sound_ = area->find_as<fw::AudioPlayer>("serve");
  }
  if (timer_) {
    timer_->set_one_shot(true);
    timer_->timeout.connect([this] { cooked(); }, this);
  }
  if (serve_) {
    serve_->pressed.connect([this] { serve(); }, this);
    serve_->hide();
  }
  if (cooking_image_) cooking_image_->hide();
  if (hint_) hint_->set_visible(globals().notif_cond["noodle_notif"].as_bool());
}

bool Pot::can_drop_data(fw::Vec2, const fw::Value& data) { return !cooking && data["value_name"].is_text(); }

void Pot::gui_input(const fw::InputEvent& event) {
  if (!assists().click_to_place || !event.is_primary_button() || !event.pressed) return;
  Noodle* noodle = Noodle::picked();
  if (!noodle) return;
  const fw::Value data = noodle->drag_value();
  if (!can_drop_data({}, data)) return;  // still cooking: the noodle stays picked up
  Noodle::put_back();
  drop_data({}, data);
  accept_event();
}

void Pot::drop_data(fw::Vec2 local, const fw::Value& data) {
  if (!can_drop_data(local, data)) return;
  // A dragged noodle goes in even while another waits picked up; that one is put back.
  Noodle::put_back();
  cooking = true;
  noodle_name = data["value_name"];
  noodle_hint_step();
  if (timer_) timer_->start();
  if (pot_sound_) pot_sound_->play();
  if (pot_image_) pot_image_->hide();
  if (cooking_image_) cooking_image_->show();
}

void Pot::noodle_hint_step() {
  fw::Value& notif = globals().notif_cond["noodle_notif"];
  if (notif.as_bool()) {
    notif = false;
    if (hint_) hint_->hide();
  }
}

void Pot::cooked() {
  if (pot_image_) pot_image_->show();
  if (cooking_image_) cooking_image_->hide();
  if (serve_) {
    // Enabled, unless the bowl already has its noodle (the noodle area's rule, applied at once
    // so the button never flickers on for a frame).
    serve_->set_disabled(game_program().noodle_exist);
    serve_->show();
  }
}

void Pot::serve() {
  if (!cooking || (timer_ && !timer_->is_stopped())) return;
  if (serve_sound_) serve_sound_->play();
  if (serve_) {
    serve_->set_disabled(true);
    serve_->hide();
  }
  cooking = false;
  const std::string key = noodle_name.as_text();
  const std::string visual = ingredients_manager().ingredients[key].as_text();
  game_program().food_distribution(visual, key, nullptr, "noodle");
}

void Pot::process(double dt) {
  const bool boiling = timer_ && !timer_->is_stopped();
  if (bar_ && boiling) {
    bar_->set_max(timer_->wait_time());
    bar_->set_value(timer_->wait_time() - timer_->time_left());
  }
  // The tooltip says what the pot is doing, and how a nest goes in with the assist in force.
  const char* tip = !cooking  ? (assists().click_to_place ? "Pick a noodle nest, then click here to cook it"
                                                          : "Drop a noodle nest here to cook it")
                    : boiling ? "The noodles are boiling"
                              : "Cooked: press Serve to put the noodles in the bowl";
  if (tooltip() != tip) set_tooltip(tip);
}

}  // namespace game
