/*
 * Offers one ingredient and removes itself once answered. enter_tree ties the panel's pointer
 * signals to can_click and the two buttons to yes and no; input then reads can_click to tell a
 * click away from the box from one on it. Yes appends the ingredient key to the list held by the
 * ingredients manager, and yes, no and an outside click all end in queue_free.
 */
#include "game/decision_boxes/buy_decision_box.h"

#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
using namespace fw::build;
using fw::Rect2;
constexpr fw::Vec2 kSize{440, 220};
}  // namespace

buy_decision_box::buy_decision_box(std::string name) : fw::Panel(std::move(name)) {
  set_size(kSize);
  set_mouse_filter(fw::MouseFilter::Stop);
}

void buy_decision_box::enter_tree() {
  if (connected_) return;
  connected_ = true;
  mouse_entered.connect([this] { can_click = true; }, this);
  mouse_exited.connect([this] { can_click = false; }, this);
  if (auto* yes_button = find_as<fw::Button>("Yes")) {
    // If moving onto Yes counts as leaving the panel, can_click has just turned false; setting it
    // back keeps input from closing the box on that click. No does without this, as it closes the
    // box anyway.
    yes_button->mouse_entered.connect([this] { can_click = true; }, this);
    yes_button->pressed.connect([this] { yes(); }, this);
  }
  if (auto* no_button = find_as<fw::Button>("No")) no_button->pressed.connect([this] { no(); }, this);
}

void buy_decision_box::input(const fw::InputEvent& event) {
  if (event.type != fw::InputEvent::Type::MouseButton) return;
  if (can_click.is_bool() && !can_click.as_bool()) queue_free();
}

void buy_decision_box::yes() {
  // The box may still get a press between queue_free and its removal; without this test a second
  // one would append the key twice.
  if (is_queued_for_deletion()) return;
  ingredients_manager().unclock_foods_menu.as_list().push_back(type);
  queue_free();
}

void buy_decision_box::no() { queue_free(); }

std::unique_ptr<fw::Node> buy_decision_box::build() {
  auto box = node<buy_decision_box>("", {.size = kSize});
  add_children(*box, {label("Question", {.rect = Rect2(24, 20, kSize.x - 48, 90),
                                         .mouse = fw::MouseFilter::Ignore,
                                         .text = "Add this to the menu?",
                                         .align = fw::HAlign::Center,
                                         .valign = fw::VAlign::Center,
                                         .autowrap = true,
                                         .font_size = type::body,
                                         .font_color = palette::ink})});
  // On the 440 by 220 box, No spans x 24 to 204 and Yes 236 to 416, both from y 120 to 196.
  add_children(
      *box, {button("No", {.rect = Rect2(24, kSize.y - 24 - 76, 180, 76), .text = "No"}),
             button("Yes", {.rect = Rect2(kSize.x - 24 - 180, kSize.y - 24 - 76, 180, 76), .text = "Yes"})});
  if (auto* no_button = box->find_as<fw::Button>("No")) look::secondary(*no_button);
  return box;
}

void buy_decision_box::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game
