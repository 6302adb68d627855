#include "game/TableContent/OrderBowlPattern.h"
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/Theme.h"
#include "game/BowlManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/TableContent/CondimentsAreaOrder.h"
#include "game/TableContent/DrinkAreaOrder.h"
#include "game/TableContent/FoodsAreaOrder.h"
#include "game/TableContent/NoodleAreaOrder.h"
#include "game/TableContent/SauceLevel.h"
#include "game/TableContent/TimeOut.h"
#include "game/TableContent/sauce_level.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

constexpr fw::Color kStampGood = OrderBowlPattern::kStampSatisfied;
constexpr fw::Color kStampBad = OrderBowlPattern::kStampUnsatisfied;

using make::box;
using make::image;
using make::place;

// The rating's stamp: paper over the ticket with a thick rim in the rating's colour.
fw::StyleBox stamp_style(const fw::Color& ink) {
  fw::StyleBox box = fw::StyleBox::flat(palette::cream.with_alpha(0.94), radius::medium);
  box.with_border(ink, 6);
  box.with_shadow(kShadow, {0, 6});
  return box;
}

}  // namespace

OrderBowlPattern::OrderBowlPattern(std::string name) : fw::Control(std::move(name)) {
  add_tag(BowlManager::kOrderBowlTag);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void OrderBowlPattern::enter_tree() {
  if (!accuracy_.connected())
    accuracy_ =
        player_manager().order_accuracy.connect([this](const std::string& rating) { close(rating); }, this);
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer"); anim && !finished_.connected())
    finished_ = anim->animation_finished.connect(
        [this](const std::string& name) { on_animation_finished(name); }, this);
}

void OrderBowlPattern::close(const std::string& rating) {
  if (is_queued_for_deletion()) return;
  if (auto* bar = fw::child<TimeOut>(*this, "Card/TimeOut")) {
    if (fw::Timer* t = bar->timer()) t->set_paused(true);
    bar->queue_free();
  }
  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer")) anim->play("close");
  // The stamp's colour tells whether the customer is pleased, whatever the percentage: on
  // hard one slip is a bad bowl, on easy two are still good. The judge's comparisons are still
  // in place while its rating is announced.
  const fw::Color ink = player_manager().ramen_order_func() ? kStampGood : kStampBad;
  if (auto* label = fw::child<fw::Label>(*this, "Card/Accuracy")) {
    label->set_text(rating);
    label->set_font_color_override(ink);
  }
  if (auto* stamp = fw::child<fw::Panel>(*this, "Card/Stamp")) stamp->set_style_override(stamp_style(ink));
}

void OrderBowlPattern::on_animation_finished(const std::string& name) {
  if (name == "close") bowl_manager().reset_bowl(false);
}

std::unique_ptr<fw::Node> OrderBowlPattern::build_scene() {
  // The ticket art is drawn at 460 x 380; it hangs here a quarter larger.
  const fw::Vec2 size{575, 475};
  auto order = std::make_unique<OrderBowlPattern>();
  order->set_size(size);
  auto* card = box(*order, "Card", {{0, 0}, size});
  card->set_pivot_offset({size.x * 0.5, 0});
  image(*card, "CardImage", "assets/ui/shop/order_card.png", {{0, 0}, size});

  // The timer under the header, in its frame.
  auto bar = TimeOut::build();
  bar->set_position({163, 127});
  card->add_child(std::move(bar));

  // The soup chart on the left, its tags reaching to the middle of the ticket.
  auto* soup = place(*card, std::make_unique<sauce_level>(), {{32, 184}, {60, 240}});
  auto* plate = place(*soup, std::make_unique<fw::ProgressBar>("ProgressBar"), {{7, 8}, {52, 232}});
  {
    // The tinted bar is the chart's flat shadow.
    auto theme = std::make_shared<fw::Theme>(fw::Theme::current());
    theme->progress.background = fw::StyleBox::flat({0, 0, 0, 0}, 10);
    theme->progress.fill = fw::StyleBox::flat({1, 1, 1, 1}, 10);
    plate->set_theme(theme);
    plate->set_value(plate->max_value());
  }
  image(*soup, "Frame", "assets/ui/shop/order_chart_frame.png", {{0, 0}, {60, 240}});
  auto* chart = place(*soup, std::make_unique<SauceLevel>(), {{12, 12}, {36, 216}});
  chart->label_font_size = 18;

  // The toppings in a row, the noodle in its bowl, condiment and drink beside it.
  auto* foods = place(*card, std::make_unique<FoodsAreaOrder>(), {{0, 0}, size});
  box(*foods, "Food1", {{308, 174}, {80, 80}});
  box(*foods, "Food2", {{390, 174}, {80, 80}});
  box(*foods, "Food3", {{472, 174}, {80, 80}});
  image(*card, "OrderBowlImage", "assets/ui/shop/order_bowl.png", {{310, 330}, {150, 98}});
  auto* noodle = place(*card, std::make_unique<NoodleAreaOrder>(), {{0, 0}, size});
  box(*noodle, "Anchor", {{345, 297}, {80, 80}});
  auto* condiment = place(*card, std::make_unique<CondimentsAreaOrder>(), {{0, 0}, size});
  box(*condiment, "Condiments1", {{469, 258}, {80, 80}});
  auto* drink = place(*card, std::make_unique<DrinkAreaOrder>(), {{0, 0}, size});
  box(*drink, "Anchor", {{465, 344}, {88, 88}});

  // The rating, stamped across the ticket when the order is judged.
  auto* stamp = place(*card, std::make_unique<fw::Panel>("Stamp"), {{97, 238}, {380, 104}});
  stamp->set_style_override(stamp_style(kStampBad));
  stamp->set_pivot_offset({190, 52});
  stamp->set_modulate({1, 1, 1, 0});
  auto label = std::make_unique<fw::Label>("Accuracy");
  label->set_align(fw::HAlign::Center);
  label->set_valign(fw::VAlign::Center);
  const fw::TextStyle look = title_style(type::h2);
  label->set_font_override(look.font);
  label->set_font_size_override(look.size);
  label->set_font_color_override(kStampBad);
  // The label lies over the stamp rather than in it: others find the rating at Card/Accuracy.
  auto* rating = place(*card, std::move(label), {{97, 238}, {380, 104}});
  rating->set_pivot_offset({190, 52});
  rating->set_modulate({1, 1, 1, 0});

  // "play" hangs the ticket in view (backwards it is put away); "close" stamps the rating,
  // lets it be read, then lifts the ticket off.
  auto* anim = order->add<fw::AnimationPlayer>("AnimationPlayer");
  fw::Animation play(0.35);
  play.track<fw::Vec2>([card](const fw::Vec2& p) { card->set_position(p); },
                       {{0.0, {0, -60}}, {0.25, {0, 8}}, {0.35, {0, 0}}}, fw::Interpolation::Linear, card);
  play.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                        {{0.0, {1, 1, 1, 0}}, {0.2, {1, 1, 1, 1}}}, fw::Interpolation::Linear, card);
  anim->add_animation("play", std::move(play));

  fw::Animation close(1.8);
  for (fw::Control* part : {static_cast<fw::Control*>(stamp), static_cast<fw::Control*>(rating)}) {
    close.track<fw::Color>([part](const fw::Color& c) { part->set_modulate(c); },
                           {{0.0, {1, 1, 1, 0}}, {0.12, {1, 1, 1, 1}}}, fw::Interpolation::Linear, part);
    close.track<fw::Vec2>([part](const fw::Vec2& s) { part->set_scale(s); },
                          {{0.0, {1.9, 1.9}}, {0.16, {0.94, 0.94}}, {0.24, {1, 1}}},
                          fw::Interpolation::Linear, part);
  }
  close.track<fw::Vec2>(
      [card](const fw::Vec2& p) { card->set_position(p); },
      {{0.0, {0, 0}}, {0.14, {0, 0}}, {0.18, {0, 5}}, {0.24, {0, 0}}, {1.35, {0, 0}}, {1.8, {0, -90}}},
      fw::Interpolation::Linear, card);
  close.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                         {{0.0, {1, 1, 1, 1}}, {1.35, {1, 1, 1, 1}}, {1.8, {1, 1, 1, 0}}},
                         fw::Interpolation::Linear, card);
  anim->add_animation("close", std::move(close));
  anim->set_autoplay("play");
  return order;
}

}  // namespace game
