#include "game/TableContent/ServingBowl.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/TextureRect.h"
#include "game/BowlManager.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/Notification.h"
#include "game/TableContent/ServingBowl/Condiments.h"
#include "game/TableContent/ServingBowl/Drink.h"
#include "game/TableContent/ServingBowl/Foods.h"
#include "game/TableContent/ServingBowl/NoodleInBowl.h"
#include "game/TableContent/ServingBowl/Sauces.h"
#include "game/TableContent/ServingBowl/sauce_level_for_serving_bowl.h"

namespace game {

namespace {

constexpr fw::Color kInk = fw::Color::hex(0x2B2320);

using make::box;
using make::image;
using make::place;

}  // namespace

ServingBowl::ServingBowl(std::string name) : fw::Control(std::move(name)) {
  add_tag(BowlManager::kServingBowlTag);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

std::unique_ptr<fw::Node> ServingBowl::build_scene() {
  auto bowl = std::make_unique<ServingBowl>();
  bowl->set_size({620, 340});

  // The soup bar: a wooden gauge, its dark well, the level gradient and a glass rim on top.
  auto* gauge = place(*bowl, std::make_unique<sauce_level_for_serving_bowl>(), {{0, 0}, {84, 340}});
  gauge->add_tag(Notification::kKeepClearTag);
  image(*gauge, "Frame", "assets/ui/shop/soup_bar_frame.png", {{0, 0}, {84, 340}});
  image(*gauge, "Well", "assets/ui/shop/soup_bar_back.png", {{0, 0}, {84, 340}});
  auto* bar = place(*gauge, std::make_unique<fw::ProgressBar>("Bar"), {{24, 26}, {36, 288}});
  bar->set_min(0.0);
  bar->set_max(1.0);
  bar->set_step(0.0);
  bar->set_fill_mode(fw::FillMode::BottomToTop);
  bar->set_fill_color(fw::Color(1, 1, 1, 0.10));
  auto* rim_panel = place(*gauge, std::make_unique<fw::Panel>("Glass"), {{20, 22}, {44, 296}});
  fw::StyleBox rim;
  rim.border = kInk;
  rim.border_width = 4;
  rim.corner_radius = 10;
  rim_panel->set_style_override(rim);
  // Beside the gauge's top, the units poured so far out of a full bar.
  auto* plate = place(*gauge, std::make_unique<fw::Panel>("UnitsPlate"), {{90, 8}, {116, 40}});
  fw::StyleBox plate_look = fw::StyleBox::flat(palette::cream, radius::small);
  plate_look.with_border(kInk, 3);
  plate_look.with_shadow(kShadow, {0, 4});
  plate->set_style_override(plate_look);
  plate->set_mouse_filter(fw::MouseFilter::Ignore);
  auto units = std::make_unique<fw::Label>("Units", "0 / 100");
  units->set_align(fw::HAlign::Center);
  units->set_valign(fw::VAlign::Center);
  const fw::TextStyle units_look = title_style(type::caption);
  units->set_font_override(units_look.font);
  units->set_font_size_override(units_look.size);
  units->set_font_color_override(kInk);
  units->set_mouse_filter(fw::MouseFilter::Ignore);
  place(*gauge, std::move(units), {{90, 8}, {116, 40}});

  // The bowl, then what goes in it, back to front.
  const fw::Vec2 at{104, 70};
  image(*bowl, "BowlImage", "assets/ui/shop/serving_bowl.png", {at, {400, 260}});
  auto* sauces = place(*bowl, std::make_unique<Sauces>(), {at + fw::Vec2{28, 44}, {344, 92}});
  box(*sauces, "Sauce", {{0, 0}, {344, 92}});
  auto* noodles = place(*bowl, std::make_unique<NoodleInBowl>(), {at, {400, 260}});
  box(*noodles, "Noodle", {{105, -40}, {190, 172}});
  auto* foods = place(*bowl, std::make_unique<Foods>(), {at, {400, 260}});
  box(*foods, "Food1", {{72, 34}, {96, 96}});
  box(*foods, "Food2", {{152, -6}, {96, 96}});
  box(*foods, "Food3", {{232, 34}, {96, 96}});
  auto* condiments = place(*bowl, std::make_unique<Condiments>(), {at, {400, 260}});
  box(*condiments, "Condiments1", {{152, 58}, {96, 96}});
  // Set down on the counter beside the bowl, its foot level with the bowl's, a little larger
  // than on the ticket.
  auto* drink = place(*bowl, std::make_unique<Drink>(), {{506, 170}, {114, 170}});
  auto* glass = box(*drink, "Drink", {{7, 50}, {100, 100}});
  glass->set_pivot_offset({50, 100});
  glass->set_scale({1.3, 1.3});

  // A fresh bowl is set down on the counter with a little bounce. It does not fade in: at an
  // order change the ticket is fading out and in meanwhile, and the counter must not stand
  // bare.
  auto* anim = bowl->add<fw::AnimationPlayer>("AnimationPlayer");
  fw::Animation appear(0.35);
  ServingBowl* b = bowl.get();
  appear.track<fw::Vec2>([b](const fw::Vec2& s) { b->set_scale(s); },
                         {{0.0, {0.92, 0.92}}, {0.22, {1.03, 1.03}}, {0.35, {1, 1}}},
                         fw::Interpolation::Linear, b);
  anim->add_animation("appear", std::move(appear));
  anim->set_autoplay("appear");
  bowl->set_pivot_offset({304, 330});
  return bowl;
}

}  // namespace game
