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

// The stamp and the notes under it sit centred on this line of the ticket's body.
constexpr double kVerdictMiddle = 290;
constexpr fw::Vec2 kStampSize{380, 104};
constexpr double kStampLeft = 97;
constexpr double kNotesGap = 8;
// More slips than this are summed up in a last line.
constexpr std::size_t kMostNotes = 4;
// The ticket lifts off after this long; each line of notes keeps it a little longer.
constexpr double kCloseHold = 1.35;
constexpr double kHoldPerNote = 0.6;
constexpr double kLiftLength = 0.45;

// The rating's stamp: paper over the ticket with a thick rim in the rating's colour.
fw::StyleBox stamp_style(const fw::Color& ink) {
  fw::StyleBox box = fw::StyleBox::flat(palette::cream, radius::medium);
  box.with_border(ink, 6);
  box.with_shadow(kShadow, {0, 6});
  return box;
}

// The notes under the stamp: a slip of paper with a thin ink rim.
fw::StyleBox notes_style() {
  fw::StyleBox box = fw::StyleBox::flat(palette::cream, radius::small);
  box.with_border(palette::ink_soft, 2);
  box.with_shadow(kShadow, {0, 4});
  return box;
}

// "close": the stamp slams down, the notes follow, all is read for `hold` seconds, then the
// ticket lifts off.
fw::Animation close_animation(fw::Control* card, fw::Control* stamp, fw::Control* rating, fw::Control* notes,
                              double hold) {
  fw::Animation close(hold + kLiftLength);
  for (fw::Control* part : {stamp, rating}) {
    if (!part) continue;
    close.track<fw::Color>([part](const fw::Color& c) { part->set_modulate(c); },
                           {{0.0, {1, 1, 1, 0}}, {0.12, {1, 1, 1, 1}}}, fw::Interpolation::Linear, part);
    close.track<fw::Vec2>([part](const fw::Vec2& s) { part->set_scale(s); },
                          {{0.0, {1.9, 1.9}}, {0.16, {0.94, 0.94}}, {0.24, {1, 1}}},
                          fw::Interpolation::Linear, part);
  }
  if (notes)
    close.track<fw::Color>([notes](const fw::Color& c) { notes->set_modulate(c); },
                           {{0.0, {1, 1, 1, 0}}, {0.24, {1, 1, 1, 0}}, {0.4, {1, 1, 1, 1}}},
                           fw::Interpolation::Linear, notes);
  close.track<fw::Vec2>([card](const fw::Vec2& p) { card->set_position(p); },
                        {{0.0, {0, 0}},
                         {0.14, {0, 0}},
                         {0.18, {0, 5}},
                         {0.24, {0, 0}},
                         {hold, {0, 0}},
                         {hold + kLiftLength, {0, -90}}},
                        fw::Interpolation::Linear, card);
  close.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                         {{0.0, {1, 1, 1, 1}}, {hold, {1, 1, 1, 1}}, {hold + kLiftLength, {1, 1, 1, 0}}},
                         fw::Interpolation::Linear, card);
  return close;
}

}  // namespace

std::vector<std::string> OrderBowlPattern::note_lines(const std::vector<std::string>& mistakes) {
  if (mistakes.size() <= kMostNotes) return mistakes;
  std::vector<std::string> lines(mistakes.begin(), mistakes.begin() + (kMostNotes - 1));
  lines.push_back("and " + std::to_string(mistakes.size() - (kMostNotes - 1)) + " more");
  return lines;
}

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
  // The stamp's colour tells whether the customer is pleased, whatever the percentage: on
  // hard one slip is a bad bowl, on easy two are still good. The judge's comparisons are still
  // in place while its rating is announced, and so are its words for what was wrong.
  const fw::Color ink = player_manager().ramen_order_func() ? kStampGood : kStampBad;
  const std::vector<std::string> lines = note_lines(player_manager().mistakes);
  auto* card = fw::child<fw::Control>(*this, "Card");
  auto* label = fw::child<fw::Label>(*this, "Card/Accuracy");
  auto* stamp = fw::child<fw::Panel>(*this, "Card/Stamp");
  auto* notes = fw::child<fw::Panel>(*this, "Card/Notes");
  auto* notes_text = fw::child<fw::Label>(*this, "Card/Notes/Text");

  // The stamp and its notes are centred together on the ticket's body.
  double notes_h = 0;
  if (notes && notes_text) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "\u2022 " : "\n\u2022 ") + line;
    notes_text->set_text(text);
    // A long line wraps rather than running off the slip.
    const double line_h = fw::metrics().line_height(notes_text->text_style());
    notes_h = lines.empty() ? 0 : static_cast<double>(notes_text->line_count()) * line_h + 20;
    notes_text->set_size({notes_text->size().x, notes_h - 20});
    notes->set_size({kStampSize.x, notes_h});
    notes->set_visible(!lines.empty());
  }
  const double block = kStampSize.y + (notes_h > 0 ? kNotesGap + notes_h : 0);
  const double top = kVerdictMiddle - kStampSize.y * 0.5 - (block - kStampSize.y) * 0.5;
  if (label) {
    label->set_text(rating);
    label->set_font_color_override(ink);
    label->set_position({kStampLeft, top});
  }
  if (stamp) {
    stamp->set_style_override(stamp_style(ink));
    stamp->set_position({kStampLeft, top});
  }
  if (notes) notes->set_position({kStampLeft, top + kStampSize.y + kNotesGap});

  if (auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer")) {
    if (card)
      anim->add_animation("close",
                          close_animation(card, stamp, label, notes,
                                          kCloseHold + kHoldPerNote * static_cast<double>(lines.size())));
    anim->play("close");
  }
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
  // The noodle's thickness on a tag across the bowl's foot, as the nests on the table carry it.
  auto* thickness = place(*noodle, std::make_unique<fw::Panel>("Thickness"), {{339, 400}, {92, 28}});
  {
    fw::StyleBox tag = fw::StyleBox::flat(palette::noren_indigo, 8);
    tag.with_border(palette::ink, 3);
    thickness->set_style_override(tag);
    thickness->set_mouse_filter(fw::MouseFilter::Pass);
    thickness->hide();
    auto text = std::make_unique<fw::Label>("Text");
    text->set_align(fw::HAlign::Center);
    text->set_valign(fw::VAlign::Center);
    const fw::TextStyle tag_look = title_style(type::caption, palette::cream);
    text->set_font_override(tag_look.font);
    text->set_font_size_override(16);
    text->set_font_color_override(fw::Color(1, 1, 1, 1));
    text->set_mouse_filter(fw::MouseFilter::Ignore);
    place(*thickness, std::move(text), {{0, 0}, {92, 28}});
  }
  auto* condiment = place(*card, std::make_unique<CondimentsAreaOrder>(), {{0, 0}, size});
  box(*condiment, "Condiments1", {{469, 258}, {80, 80}});
  auto* drink = place(*card, std::make_unique<DrinkAreaOrder>(), {{0, 0}, size});
  box(*drink, "Anchor", {{465, 344}, {88, 88}});
  // The chart's tags are drawn over the pictures: with larger text a long soup name reaches the
  // toppings' row, and the name and units must stay readable.
  card->move_child(soup, card->child_count() - 1);

  // The rating, stamped across the ticket when the order is judged.
  const fw::Rect2 stamp_rect{{kStampLeft, kVerdictMiddle - kStampSize.y * 0.5}, kStampSize};
  auto* stamp = place(*card, std::make_unique<fw::Panel>("Stamp"), stamp_rect);
  stamp->set_style_override(stamp_style(kStampBad));
  stamp->set_pivot_offset(kStampSize * 0.5);
  stamp->set_modulate({1, 1, 1, 0});
  auto label = std::make_unique<fw::Label>("Accuracy");
  label->set_align(fw::HAlign::Center);
  label->set_valign(fw::VAlign::Center);
  const fw::TextStyle look = title_style(type::h2);
  label->set_font_override(look.font);
  label->set_font_size_override(look.size);
  label->set_font_color_override(kStampBad);
  // The label lies over the stamp rather than in it: others find the rating at Card/Accuracy.
  auto* rating = place(*card, std::move(label), stamp_rect);
  rating->set_pivot_offset(kStampSize * 0.5);
  rating->set_modulate({1, 1, 1, 0});

  // Under the stamp, in plain words, what was wrong with the bowl.
  auto* notes = place(*card, std::make_unique<fw::Panel>("Notes"),
                      {{kStampLeft, stamp_rect.position.y + kStampSize.y + kNotesGap}, {kStampSize.x, 0}});
  notes->set_style_override(notes_style());
  notes->set_modulate({1, 1, 1, 0});
  notes->hide();
  auto text = std::make_unique<fw::Label>("Text");
  const fw::TextStyle note_look = body_style(type::small);
  text->set_font_override(note_look.font);
  text->set_font_size_override(note_look.size);
  text->set_font_color_override(palette::ink);
  text->set_autowrap(true);
  place(*notes, std::move(text), {{18, 10}, {kStampSize.x - 36, 0}});

  // "play" hangs the ticket in view (backwards it is put away); "close" stamps the rating,
  // lets it be read, then lifts the ticket off.
  auto* anim = order->add<fw::AnimationPlayer>("AnimationPlayer");
  fw::Animation play(0.35);
  play.track<fw::Vec2>([card](const fw::Vec2& p) { card->set_position(p); },
                       {{0.0, {0, -60}}, {0.25, {0, 8}}, {0.35, {0, 0}}}, fw::Interpolation::Linear, card);
  play.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                        {{0.0, {1, 1, 1, 0}}, {0.2, {1, 1, 1, 1}}}, fw::Interpolation::Linear, card);
  anim->add_animation("play", std::move(play));
  anim->add_animation("close", close_animation(card, stamp, rating, notes, kCloseHold));
  anim->set_autoplay("play");
  return order;
}

}  // namespace game
