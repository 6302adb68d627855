/*
 * Builds and runs a slide show that teaches the game, ending in an animated closing card. The
 * slide table feeds build_slide, which makes a photograph with numbered rings and a matching list
 * of numbered points. build_tutorial puts the slides, card, buttons and animation into one tree,
 * and ready then finds them again by name, fits the points to their text and shows the first
 * slide. From there Continue moves the shared index count forward or plays the closing card, and
 * show_progress words the step label from that index and the animation's state.
 */
#include "game/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/render/Canvas.h"
#include "framework/scene/AnimTracks.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/NamedChild.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

using fw::Rect2;
using fw::Vec2;

namespace {

// Where the picture sits on a slide, and its size: the canvas at 13/24.
constexpr Rect2 kPictureRect{0, 0, 1040, 585};
// The text column starts 56 units to the right of the 1040-wide picture.
constexpr double kTextX = 1096, kTextWidth = 488;
constexpr double kBadge = 22;  // radius of a number badge
// Where the first point of a slide's text starts, below its title; the room a point starts
// with before its text is measured.
constexpr double kPointsTop = 96, kPointHeight = 150;

// Parts of the shop screen as the photographs show them, in canvas coordinates.
namespace part {
constexpr Rect2 ticket{1262, 128, 552, 424};
constexpr Rect2 patience{1356, 206, 358, 50};
constexpr Rect2 noodles{22, 646, 420, 420};
constexpr Rect2 soups{456, 646, 560, 270};
constexpr Rect2 gauge{12, 292, 84, 336};
constexpr Rect2 toppings{1034, 646, 864, 270};
constexpr Rect2 condiments{1034, 934, 356, 130};
constexpr Rect2 drinks{456, 934, 560, 130};
constexpr Rect2 serve{1420, 972, 226, 80};
constexpr Rect2 stamp{1344, 330, 384, 110};
constexpr Rect2 mood{924, 14, 276, 76};
}  // namespace part

// One slide as data. The name becomes the element's name, by which ready looks the slide up; each
// point pairs the area to ring with the words that explain it.
struct SlideText {
  const char* name;
  const char* title;
  std::vector<std::pair<Rect2, const char*>> points;
};

// Built once, on the first call. The order of the entries is the order of the lesson and must
// match Tutorial::kPictures, which is read by the same index; the order of the points gives the
// badge numbers.
const std::vector<SlideText>& slides() {
  static const std::vector<SlideText> all{
      {"FirstTutorial",
       "Read the order",
       {{part::ticket,
         "Each customer's order hangs on the ticket: the noodle, the soups and their share of the bowl, the "
         "toppings, a condiment and the drink."},
        {part::patience,
         "The bar under ORDER is her patience. When it runs out, the bowl is judged as it is."}}},
      {"SecondTutorial",
       "Noodles and soups",
       {{part::noodles,
         "Drag the noodle the ticket shows into the pot. Once it has cooked, press the pot's Serve to put it "
         "in the bowl."},
        {part::soups, "Hold a soup's button to pour it, in the shares of the ticket's chart."},
        {part::gauge, "The gauge beside the bowl fills as you pour. Stop at the top."}}},
      {"ThirdTutorial",
       "Toppings, condiment and drink",
       {{part::toppings,
         "Tap the toppings on the ticket, up to three. More of them unlock as you serve good bowls."},
        {part::condiments, "Add the condiment when the ticket asks for one."},
        {part::drinks, "Pick the drink she wants."}}},
      {"FourthTutorial",
       "Serve and be judged",
       {{part::serve, "Press SERVE when the bowl matches the ticket."},
        {part::stamp,
         "The ticket is stamped with how close you came. A pleased customer grows happier and rounder; a "
         "wrong bowl costs her mood."},
        {part::mood, "If her mood falls to nothing she leaves upset, and the game is over."}}},
  };
  return all;
}

// Widens a rectangle by the same amount on all four sides, so the size grows by twice that: (10,
// 10, 100, 50) grown by 3 becomes (7, 7, 106, 56).
Rect2 grown(const Rect2& r, double by) { return {r.position - Vec2{by, by}, r.size + Vec2{2 * by, 2 * by}}; }

// Paints from back to front: a shadow 3 units lower, an ink disc, then a slightly smaller gold
// disc that leaves the ink as a rim. The number is measured first so that it can be centred.
void draw_badge(fw::Canvas& canvas, Vec2 centre, int number) {
  canvas.fill_circle(centre + Vec2{0, 3}, kBadge, kShadow);
  canvas.fill_circle(centre, kBadge, palette::ink);
  canvas.fill_circle(centre, kBadge - line::fine, palette::gold);
  const std::string digits = std::to_string(number);
  const fw::TextStyle style = title_style(type::small, palette::ink);
  const Vec2 size = fw::metrics().text_size(digits, style);
  canvas.draw_text(digits, centre - size * 0.5, style);
}

}  // namespace

// --- the picture ---

TutorialPicture::TutorialPicture(std::string name) : fw::Control(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

// Scales a callout from the photograph's own coordinates to the control's present size, each axis
// by itself. At a scale of 13/24 the ticket's width of 552 becomes 299. The index must be below
// callouts.size(), or at() throws.
Rect2 TutorialPicture::callout_rect(std::size_t i) const {
  const Vec2 k{size().x / kShotSize.x, size().y / kShotSize.y};
  const Rect2& r = callouts.at(i);
  return {r.position * k, r.size * k};
}

void TutorialPicture::process(double dt) { time_ = std::fmod(time_ + dt, kPulse); }

void TutorialPicture::draw(fw::Canvas& canvas) {
  // The frame around the photograph; the photograph itself is the child TextureRect.
  canvas.fill_rounded_rect({Vec2{0, 8}, size()}, radius::small, kShadow);
  // Grown by 3 so that the outline runs around the picture's edge, where the child photograph does
  // not cover all of it.
  canvas.stroke_rounded_rect(grown({{0, 0}, size()}, 3), radius::small, line::ui + 2, palette::ink);
}

TutorialPoint::TutorialPoint(std::string name, int number) : fw::Control(std::move(name)), number_(number) {
  set_mouse_filter(fw::MouseFilter::Ignore);
}

// With a radius of 22 the badge touches the left edge of the point and ends at x = 44, which
// leaves 18 units before the text that build_slide places at 62.
void TutorialPoint::draw(fw::Canvas& canvas) { draw_badge(canvas, {kBadge, kBadge + 2}, number_); }

namespace {

// The rings go over the photograph, so they are a control of their own drawn after it.
class CalloutRings : public fw::Control {
 public:
  // Keeps a reference to the picture, which is also the parent of the rings in build_slide, and
  // reads the callouts from it at each draw instead of holding a copy.
  explicit CalloutRings(TutorialPicture& picture) : fw::Control("Rings"), picture_(picture) {
    set_mouse_filter(fw::MouseFilter::Ignore);
  }
  // Wrapping at a full period keeps the time small without a visible jump, as the cosine in draw
  // has the same value at both ends.
  void process(double dt) override { time_ = std::fmod(time_ + dt, TutorialPicture::kPulse); }
  void draw(fw::Canvas& canvas) override {
    // Runs smoothly from 0 to 1 and back in one period. The ring then stands 3 to 6 units outside
    // its area, and the halo's opacity moves between 0.25 and 0.45.
    const double pulse = 0.5 - 0.5 * std::cos(2 * M_PI * time_ / TutorialPicture::kPulse);
    for (std::size_t i = 0; i < picture_.callouts.size(); ++i) {
      const Rect2 ring = grown(picture_.callout_rect(i), 3 + 3 * pulse);
      fw::Color halo = palette::gold;
      halo.a = 0.25 + 0.2 * pulse;
      canvas.stroke_rounded_rect(grown(ring, 5), radius::small + 5, 8, halo);
      canvas.stroke_rounded_rect(grown(ring, 1), radius::small + 1, line::ui + 3, palette::ink);
      canvas.stroke_rounded_rect(ring, radius::small, line::ui, palette::gold);
      // The badge sits on the ring's top-left corner, kept inside the photograph.
      Vec2 at = ring.position + Vec2{4, 4};
      // The gauge, at x = 12 in the photograph, shows the need: at 13/24 its ring starts near 3.5,
      // so the badge centre would be at 7.5 and is moved to 24. The control must be at least 48
      // units wide and high, since std::clamp needs its lower bound not to exceed the upper.
      at.x = std::clamp(at.x, kBadge + 2, size().x - kBadge - 2);
      at.y = std::clamp(at.y, kBadge + 2, size().y - kBadge - 2);
      draw_badge(canvas, at, static_cast<int>(i) + 1);
    }
  }

 private:
  TutorialPicture& picture_;
  double time_ = 0;
};

// The closing card's emblem: a bowl with its steam curling up.
class SteamingBowl : public fw::Control {
 public:
  SteamingBowl() : fw::Control("Bowl") { set_mouse_filter(fw::MouseFilter::Ignore); }
  double steam = 0;  // 0 to 1, how far the curls have risen
  void process(double dt) override { time_ += dt; }
  void draw(fw::Canvas& canvas) override {
    const Vec2 c{size().x * 0.5, size().y * 0.62};
    // Only the part of the circle below c.y may show, which turns the disc into a bowl. The clip
    // must be popped again before the rim, which lies across the cut edge and starts above it.
    canvas.push_clip({c.x - 130, c.y, 260, 140});
    canvas.fill_circle({c.x, c.y + 8}, 112, palette::noren_indigo);
    canvas.pop_clip();
    canvas.fill_rounded_rect({c.x - 132, c.y - 12, 264, 26}, 12, palette::lantern_red);
    canvas.fill_rounded_rect({c.x - 50, c.y + 116, 100, 20}, 8, palette::noren_indigo);
    canvas.draw_line({c.x + 30, c.y - 40}, {c.x + 180, c.y - 150}, 10, palette::wood_dark);
    canvas.draw_line({c.x + 58, c.y - 30}, {c.x + 204, c.y - 126}, 10, palette::wood_dark);
    for (int i = -1; i <= 1; ++i) {
      const double x = c.x + i * 56;
      Vec2 prev{x, c.y - 24};
      // Each curl is a chain of short lines whose length follows steam: at 0 nothing is drawn, at
      // 0.5 the curl reaches about 60 units up, at 1 about 120. The sine bends it, time_ makes it
      // sway and i puts the three curls out of step.
      for (double u = 0.05; u <= steam; u += 0.05) {
        const Vec2 p{x + 12 * std::sin(u * 2.4 * M_PI + time_ * 2 + i), c.y - 24 - u * 120};
        fw::Color s = palette::ink_soft;
        // Fades with height, from nearly 0.7 at the bowl to 0.28 at the top of a full curl.
        s.a = 0.7 * (1 - u * 0.6);
        canvas.draw_line(prev, p, 9, s);
        prev = p;
      }
    }
  }

 private:
  double time_ = 0;
};

}  // namespace

// --- the screen ---

Tutorial::Tutorial(std::string name) : fw::Control(std::move(name)) {}

// Needs the finished tree from build_tutorial, because slides, buttons, label and animation are
// all found by name. A slide that is not found is left out, and the later code works with those
// that are.
void Tutorial::ready() {
  tutorial_dict.clear();
  for (const SlideText& s : slides())
    if (auto* slide = fw::child<fw::Control>(*this, std::string("Panel/") + s.name))
      tutorial_dict.push_back(slide);
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Panel/Anim");
  step_ = fw::child<fw::Label>(*this, "Panel/Step");
  if (auto* b = fw::child<fw::BaseButton>(*this, "Panel/Continue")) {
    b->pressed.connect([this] { on_continue_pressed(); }, this);
    // Enter reads on from the first slide.
    look::take_keyboard(b);
  }
  if (auto* b = fw::child<fw::BaseButton>(*this, "Panel/Return"))
    b->pressed.connect([this] { on_return_pressed(); }, this);
  // Each point takes the lines its text needs, the next one below it.
  for (fw::Control* slide : tutorial_dict) {
    double y = kPointsTop;
    // Stops at the first number without a point or text, so the points must be numbered from 1
    // without gaps.
    for (int n = 1;; ++n) {
      auto* point = slide->find_as<TutorialPoint>("Point" + std::to_string(n));
      auto* text = point ? point->find_as<fw::Label>("Text") : nullptr;
      if (!text) break;
      // The height is never less than 52, enough for the badge. Three lines of 30 units would give
      // 98, and the next point would start 98 plus the gap further down.
      const double height =
          std::max(2 * kBadge + 8, text->line_count() * fw::metrics().line_height(text->text_style()) + 8);
      text->set_size({text->size().x, height});
      point->set_rect({point->position().x, y, point->size().x, height});
      y += height + space::m;
    }
  }
  // The slides are built visible on top of one another, so all are hidden before the first is
  // shown.
  hide_slides();
  if (!tutorial_dict.empty()) tutorial_dict.front()->show();
  show_progress();
}

void Tutorial::hide_slides() {
  for (fw::Control* slide : tutorial_dict) slide->hide();
}

void Tutorial::show_progress() {
  if (!step_) return;
  // The size is cast to int before 1 is taken off, because with no slides the unsigned subtraction
  // would wrap to a huge number. Being on the last slide is not enough to count as closed; the
  // closing animation must be running too.
  const bool closed = count >= static_cast<int>(tutorial_dict.size()) - 1 && anim_ && anim_->is_playing();
  // The index counts from 0 and the label from 1, so index 0 reads "Step 1".
  step_->set_text(closed ? "All set"
                         : "Step " + std::to_string(count + 1) + " of " + std::to_string(kSlides));
}

void Tutorial::on_continue_pressed() {
  sound().play_click();
  hide_slides();
  // Moves on only while another slide exists. On the last one count stays where it is, so a
  // further press takes the other branch again and replays the closing card.
  if (count + 1 < static_cast<int>(tutorial_dict.size())) {
    ++count;
    tutorial_dict[count]->show();
  } else if (anim_) {
    anim_->stop(true);
    anim_->play("play");
  }
  // Must come after play, since show_progress recognises the closing card by the running
  // animation.
  show_progress();
}

void Tutorial::on_return_pressed() {
  sound().play_click();
  globals().change_scene(Globals::path_menu);
}

namespace {

// Makes one slide with the picture on the left and the title and points on the right. Callouts and
// points are filled from the same list in the same order, so ring 2 on the photograph belongs to
// point 2 in the text.
std::unique_ptr<fw::Node> build_slide(const SlideText& text, const char* picture) {
  using namespace fw::build;
  auto slide = control(text.name, {.rect = Rect2(64, 168, 1552, 600), .mouse = fw::MouseFilter::Ignore});
  auto shot = std::make_unique<TutorialPicture>();
  shot->set_rect(kPictureRect);
  for (const auto& [where, _] : text.points) shot->callouts.push_back(where);
  // Taken while shot still owns the picture; the reference stays good after the move below,
  // because only ownership passes to the slide.
  TutorialPicture& pic = *shot;
  shot->add_child(texture_rect("Shot", {.rect = Rect2({0, 0}, kPictureRect.size),
                                        .mouse = fw::MouseFilter::Ignore,
                                        .texture = picture,
                                        .expand = true,
                                        .stretch = fw::StretchMode::Scale}));
  // Added after the photograph so that the rings are drawn over it, and given the same size so
  // that callout_rect fits both.
  auto rings = std::make_unique<CalloutRings>(pic);
  rings->set_rect(Rect2({0, 0}, kPictureRect.size));
  shot->add_child(std::move(rings));
  slide->add_child(std::move(shot));

  slide->add_child(label("Title", {.rect = Rect2(kTextX, 0, kTextWidth, 64),
                                   .mouse = fw::MouseFilter::Ignore,
                                   .text = text.title,
                                   .autowrap = true,
                                   .font_size = type::h3,
                                   .font_color = palette::noren_indigo,
                                   .font = "title"}));
  double y = kPointsTop;
  int n = 1;
  for (const auto& [_, words] : text.points) {
    auto point = std::make_unique<TutorialPoint>("Point" + std::to_string(n), n);
    // The width set here decides where the text wraps, and ready keeps it when it counts the
    // lines.
    auto body = label("Text", {.position = Vec2{62, 4},
                               .size = Vec2{kTextWidth - 62, kPointHeight},
                               .mouse = fw::MouseFilter::Ignore,
                               .text = words,
                               .autowrap = true,
                               .font_size = type::small + 2,
                               .font_color = palette::ink});
    // A provisional place only: ready stacks the points anew with their measured heights.
    point->set_rect({kTextX, y, kTextWidth, kPointHeight});
    point->add_child(std::move(body));
    slide->add_child(std::move(point));
    y += kPointHeight + space::s;
    ++n;
  }
  return slide;
}

// Builds the whole screen without any behaviour for the buttons, which ready connects. The names
// Panel, Step, Anim, Continue and Return are the paths ready searches for, so renaming one here
// would leave it unfound there.
std::unique_ptr<fw::Node> build_tutorial() {
  using namespace fw::build;
  auto t = std::make_unique<Tutorial>();
  t->set_rect({0, 0, 1920, 1080});
  t->set_mouse_filter(fw::MouseFilter::Ignore);
  t->add_child(texture_rect("Background", {.rect = Rect2(0, 0, 1920, 1080),
                                           .mouse = fw::MouseFilter::Ignore,
                                           .texture = "assets/ui/shop/background.png",
                                           .expand = true}));
  t->add_child(color_rect("Dim", {.rect = Rect2(0, 0, 1920, 1080),
                                  .mouse = fw::MouseFilter::Ignore,
                                  .color = fw::Color(0x2B / 255.0, 0x23 / 255.0, 0x20 / 255.0, 0.55)}));

  fw::Panel* panel = nullptr;
  fw::Control* done = nullptr;
  SteamingBowl* bowl = nullptr;
  // The tree takes ownership of the panel while the raw pointer is kept for adding its children.
  // The panel is centred, with 120 units free at the sides and 56 above and below.
  t->add_child(keep(
      panel, fw::build::panel("Panel", {.rect = Rect2(120, 56, 1680, 968), .mouse = fw::MouseFilter::Stop})));
  panel->add_child(label("Heading", {.rect = Rect2(64, 40, 1100, 72),
                                     .mouse = fw::MouseFilter::Ignore,
                                     .text = "How to run the counter",
                                     .font_size = type::h2,
                                     .font_color = palette::noren_indigo,
                                     .font = "title"}));
  panel->add_child(label("Step", {.rect = Rect2(1216, 52, 400, 48),
                                  .mouse = fw::MouseFilter::Ignore,
                                  .align = fw::HAlign::Right,
                                  .font_size = type::small,
                                  .font_color = palette::ink_soft}));
  panel->add_child(color_rect("Rule", {.rect = Rect2(64, 124, 120, 6), .color = palette::gold}));
  // Each slide takes the picture at its own index, so kPictures needs an entry for every slide.
  for (std::size_t i = 0; i < slides().size(); ++i)
    panel->add_child(build_slide(slides()[i], Tutorial::kPictures[i]));

  // The closing card: the lesson over, the shop ready to open.
  panel->add_child(keep(done, control("Done", {.rect = Rect2(64, 168, 1552, 600),
                                               .mouse = fw::MouseFilter::Ignore,
                                               .visible = false})));
  auto steaming = std::make_unique<SteamingBowl>();
  // The pointer is taken before the move, because the steam track below still needs the bowl. At x
  // = 576 the 400-wide bowl is centred in the card's 1552.
  bowl = steaming.get();
  steaming->set_rect({576, 0, 400, 300});
  done->add_child(std::move(steaming));
  done->add_child(label("Title", {.rect = Rect2(0, 320, 1552, 72),
                                  .mouse = fw::MouseFilter::Ignore,
                                  .text = "You're ready to open the shop!",
                                  .align = fw::HAlign::Center,
                                  .font_size = type::h2,
                                  .font_color = palette::lantern_red,
                                  .font = "title"}));
  done->add_child(label("Text", {.rect = Rect2(276, 412, 1000, 120),
                                 .mouse = fw::MouseFilter::Ignore,
                                 .text = "Back at the menu, start a new game. The first order can be played "
                                         "with a guide at your side.",
                                 .align = fw::HAlign::Center,
                                 .autowrap = true,
                                 .font_size = type::body,
                                 .font_color = palette::ink}));

  fw::Button* back = nullptr;
  panel->add_child(keep(back, button("Return", {.rect = Rect2(64, 840, 300, 84),
                                                .focus = fw::FocusMode::All,
                                                .tooltip = "Back to the main menu",
                                                .text = "Return"})));
  look::secondary(*back);
  panel->add_child(button("Continue", {.rect = Rect2(1316, 840, 300, 84),
                                       .focus = fw::FocusMode::All,
                                       .tooltip = "The next slide",
                                       .text = "Continue"}));

  // "play": the last slide gives way to the closing card, which rises into place while the
  // bowl's steam curls up.
  auto* anim = panel->add<fw::AnimationPlayer>("Anim");
  fw::Animation play(1.6);
  // A visibility flag has no values in between, so it switches at the start, while the card is
  // still fully transparent.
  play.track(fw::anim::visible(*done), {{0.0, true}}, fw::Interpolation::Discrete);
  play.track(fw::anim::modulate(*done), {{0.0, {1, 1, 1, 0}}, {0.45, {1, 1, 1, 1}}});
  // The card rises from 208 past its place to 160 and settles at 168, the position it was built
  // with. The steam starts at 0.4, when the card has almost faded in.
  play.track(fw::anim::position(*done), {{0.0, {64, 208}}, {0.45, {64, 160}}, {0.6, {64, 168}}});
  play.track(fw::anim::property<double>(*bowl, [](SteamingBowl& b, double s) { b.steam = s; }),
             {{0.0, 0.0}, {0.4, 0.0}, {1.6, 1.0}});
  anim->add_animation("play", std::move(play));
  return t;
}

}  // namespace

// Hands over the builder function, not a finished tree, under the id of this screen.
void Tutorial::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_tutorial); }

}  // namespace game
