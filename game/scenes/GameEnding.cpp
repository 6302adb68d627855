/*
 * Builds the ending screen as a tree of named nodes and runs it from there. ready() finds the
 * nodes by those names, fills in the verdict and summary from Globals and PlayerManager, and only
 * then resets the play-through and starts the typing timer. Each tick adds one character to the
 * title; the tick after the last starts the "end" animation, and its finish signal counts the
 * ending and leads to the menu. The two private controls, Glitch and Curtain, draw from plain
 * public numbers that the animation's tracks write.
 */
#include "game/scenes/GameEnding.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "framework/core/Rng.h"
#include "framework/render/Canvas.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/Timer.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RichTextLabel.h"
#include "game/Globals.h"
#include "game/PlayerManager.h"
#include "game/Roster.h"
#include "game/Services.h"
#include "game/system/Save.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Animation;
using fw::Color;
using fw::Interpolation;
using fw::Rect2;
using fw::Vec2;

namespace {

// The characters of a UTF-8 text, each as its own text.
std::vector<std::string> characters_of(const std::string& text) {
  // The lead byte gives the length: 0xC3, which opens "é", shifted right by 5 is 0x6, so two bytes
  // are taken. A byte that fits no pattern is taken alone, so the loop moves on whatever the
  // input.
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 1;
    // A sequence cut off by the end of the text yields the bytes that are left, and i stops
    // exactly at the end.
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// The picture breaking up as the shift ends: bands of the screen torn sideways in the
// lantern's red and the noren's indigo, re-torn a few dozen times a second.
class Glitch : public fw::Control {
 public:
  Glitch() : fw::Control("Glitch"), rng_(fw::Rng()) { set_mouse_filter(fw::MouseFilter::Ignore); }

  double intensity = 1.0;

  // New bands are made at once when there are none, then after at least a 24th of a second. The
  // time left over is dropped, so the rate follows the frames: at 60 frames a second the third
  // frame passes the limit, giving about 20 tears a second.
  void process(double dt) override {
    since_ += dt;
    if (since_ < 1.0 / 24.0 && !bands_.empty()) return;
    since_ = 0;
    bands_.clear();
    const int count = 5 + static_cast<int>(rng_.randi() % 7);
    for (int i = 0; i < count; ++i) {
      Band b;
      b.y = rng_.randf_range(0, size().y);
      b.h = rng_.randf_range(6, 54);
      b.shift = rng_.randf_range(-90, 90);
      // draw() uses kind as an index into its colours, so this divisor must equal the length of
      // that array.
      b.kind = static_cast<int>(rng_.randi() % 3);
      bands_.push_back(b);
    }
  }

  // Intensity scales opacity, height and sideways offset together, so the tear fades out smoothly
  // without new bands being made.
  void draw(fw::Canvas& canvas) override {
    if (intensity <= 0) return;
    const Color colours[] = {palette::lantern_red_light, palette::noren_indigo_light, palette::cream};
    for (const Band& b : bands_) {
      Color c = colours[b.kind];
      c.a = 0.55 * intensity;
      // The further a band is torn, the wider it is: on 1920 pixels a shift of 0 gives 576 and a
      // shift of 90 gives 1536. The 90 matches the range drawn in process().
      const double w = size().x * (0.3 + 0.5 * std::abs(b.shift) / 90.0);
      // The band is centred, then moved by up to 270 pixels at full intensity; at 0.12 the same
      // shift of 90 moves it only about 32.
      const double x = (size().x - w) * 0.5 + b.shift * intensity * 3;
      canvas.fill_rect({x, b.y, w, b.h * intensity}, c);
      Color line = palette::ink;
      line.a = 0.6 * intensity;
      canvas.fill_rect({0, b.y + b.h * intensity, size().x, 3}, line);
    }
  }

 private:
  // y, h and shift are in pixels before intensity is applied; kind picks the colour.
  struct Band {
    double y, h, shift;
    int kind;
  };
  fw::Rng rng_;
  std::vector<Band> bands_;
  double since_ = 1.0;
};

// The shop closing for the night: the indigo noren drops over the whole screen, its flaps
// swinging, with the shop's bowl drawn on it in cream.
class Curtain : public fw::Control {
 public:
  Curtain() : fw::Control("Curtain") { set_mouse_filter(fw::MouseFilter::Ignore); }

  double drop = 0;    // 0 rolled up, 1 down to the floor
  double emblem = 0;  // the bowl on the cloth, 0 to 1
  double sway = 0;    // sideways swing of the flaps' hems, in pixels

  // Everything is laid out from h, the present height of the cloth, so a single number lowers the
  // whole curtain. Later shapes cover earlier ones: shadowed back, band, flaps, decoration, rod,
  // then the emblem.
  void draw(fw::Canvas& canvas) override {
    if (drop <= 0) return;
    const double w = size().x, h = size().y * drop;
    const int flaps = 4;
    const double gap = 10;
    // At a width of 1920, three gaps of 10 leave four flaps of 472.5 pixels each.
    const double flap_w = (w - gap * (flaps - 1)) / flaps;
    // The rod and the top band join the flaps; the slits open over the lower third, onto the
    // cloth's shadowed back rather than the shop behind it.
    canvas.fill_rect({0, 0, w, h}, shadow_of(shadow_of(palette::noren_indigo)));
    canvas.fill_rect({0, 0, w, h * 0.62}, palette::noren_indigo);
    for (int i = 0; i < flaps; ++i) {
      const double x = i * (flap_w + gap);
      // Neighbouring flaps swing opposite ways, so the slits open and close in turn: with a sway
      // of 18 the first flap moves right and the second left, and they overlap by 26 pixels, while
      // the next slit widens to 46.
      const double swing = sway * (i % 2 == 0 ? 1 : -1);
      canvas.fill_rect({x, 0, flap_w, h * 0.7}, palette::noren_indigo);
      // The hem starts at 0.6 of the height, above the band's end at 0.62, so at full drop its
      // rounded top corners vanish in cloth of the same colour.
      canvas.fill_rounded_rect({x + swing, h * 0.6, flap_w, h * 0.4}, 6, palette::noren_indigo);
      // A fold of light cloth down each flap.
      Color fold = palette::noren_indigo_light;
      fold.a = 0.55;
      // While the cloth is shorter than 110 pixels the fold would have a negative height, so it is
      // held at zero.
      canvas.fill_rect({x + flap_w * 0.08 + swing * 0.5, 90, 14, std::max(0.0, h - 110)}, fold);
      // Two rows of waves along the hem, as on the shop's own noren.
      Color wave = palette::cream;
      wave.a = 0.7;
      for (int row = 0; row < 2; ++row) {
        const double y = h - 70 - row * 34;
        // A wave row waits until it is clear of the rod: at a height of 180 the lower row sits at
        // 110 and is drawn, while the upper one at 76 is skipped.
        if (y < 100) continue;
        Vec2 prev{x + swing + 16, y};
        for (double u = 16; u <= flap_w - 16; u += 8) {
          const Vec2 p{x + swing + u, y + 7 * std::sin(u / flap_w * 6 * M_PI)};
          canvas.draw_line(prev, p, 5, wave);
          prev = p;
        }
      }
    }
    canvas.fill_rect({0, std::max(0.0, h - 12), w, 12}, shadow_of(palette::noren_indigo));
    canvas.fill_rect({-20, 0, w + 40, 26}, palette::wood_dark);
    if (emblem <= 0) return;
    // The shop's bowl with three rising curls of steam, centred on the cloth.
    Color cream = palette::cream;
    cream.a = emblem;
    // The centre is a share of the cloth's height, so the emblem rides along when the curtain
    // bounces.
    const Vec2 c{w * 0.5, h * 0.46};
    canvas.fill_circle(c, 170, Color(cream.r, cream.g, cream.b, 0.12 * emblem));
    // The bowl: the lower half of a disc under its rim.
    canvas.push_clip({c.x - 150, c.y, 300, 160});
    // The disc's centre lies 16 pixels below the clip's top edge, so 144 pixels of bowl remain and
    // reach 12 pixels into the foot drawn at 132.
    canvas.fill_circle({c.x, c.y + 16}, 128, cream);
    // The clip has to end here, since the rim, the steam and the chopsticks reach outside it.
    canvas.pop_clip();
    canvas.fill_rounded_rect({c.x - 150, c.y - 10, 300, 26}, 12, cream);
    canvas.fill_rounded_rect({c.x - 60, c.y + 132, 120, 22}, 10, cream);
    for (int i = -1; i <= 1; ++i) {
      const double x = c.x + i * 70;
      Vec2 prev{x, c.y - 36};
      for (double u = 0; u <= 1.0; u += 0.05) {
        const Vec2 p{x + 16 * std::sin(u * 2.2 * M_PI), c.y - 36 - u * 130};
        canvas.draw_line(prev, p, 11, cream);
        prev = p;
      }
    }
    // The chopsticks resting across the rim.
    canvas.draw_line({c.x + 40, c.y - 60}, {c.x + 210, c.y - 190}, 12, cream);
    canvas.draw_line({c.x + 70, c.y - 50}, {c.x + 235, c.y - 165}, 12, cream);
  }
};

// Adds a mouse-ignoring label to the parent and returns it, so that a caller can go on to change
// its font or keep it for an animation.
fw::Label* text(fw::Node& parent, const char* name, const std::string& s, const Rect2& rect, int size,
                const Color& color, fw::HAlign align = fw::HAlign::Left) {
  auto* l = parent.add<fw::Label>(name, s);
  l->set_rect(rect);
  l->set_font_size_override(size);
  l->set_font_color_override(color);
  l->set_align(align);
  l->set_mouse_filter(fw::MouseFilter::Ignore);
  return l;
}

}  // namespace

GameEnding::GameEnding(std::string name) : fw::Control(std::move(name)) {}

// A mood of 0 already counts as lost; 1 is the lowest that gives the completed verdict.
std::string GameEnding::verdict_markup(int mood) {
  const std::string font = std::string("[font=") + kFont + "]";
  if (mood <= 0) return font + "[center] Game Over [fill] [center]Your actions have made the customer upset.";
  return font + "[center] Game Completed[fill]";
}

// Only reads the shared state, and must run before reset_global() for the figures to be those of
// the finished game. Values of the wrong kind fall back to zero or to the first stage.
GameEnding::Summary GameEnding::summarise() {
  const Globals& g = globals();
  const PlayerManager& pm = player_manager();
  Summary s;
  // The last customer's place in the roster stands for the number served: index 4 gives 5. An
  // unknown name gives -1 + 1, so 0, as does a value that is not text.
  if (g.current_character.is_text())
    s.customers_served = roster::index_of(g.current_character.as_text()).value_or(-1) + 1;
  s.orders_judged = static_cast<int>(pm.orders_result.size());
  s.satisfied_orders = static_cast<int>(std::count(pm.orders_result.begin(), pm.orders_result.end(), true));
  const double accuracy = g.order_accuracy.is_number() ? g.order_accuracy.as_real() : 0.0;
  // Rounded to the nearest whole number, so 66.7 is shown as "67%".
  s.accuracy = std::to_string(static_cast<long long>(std::lround(accuracy))) + "%";
  // Stages are counted from 0 inside and from 1 on the card; an unknown body type is shown as
  // stage 1.
  const int stage = roster::stage_of(g.current_body_type).value_or(0);
  s.last_stage = "Stage " + std::to_string(stage + 1) + " of " + std::to_string(roster::kStages);
  return s;
}

// The paths must match the names given in build_ending(). A node that is not found leaves its
// pointer null, and the steps that use it are skipped.
void GameEnding::ready() {
  verdict_ = find_as<fw::RichTextLabel>("Stage/Verdict");
  title_ = find_as<fw::Label>("Stage/Title");
  timer_ = find_as<fw::Timer>("Timer");
  glitch_ = find_as<fw::CanvasItem>("Glitch");
  anim_ = find_as<fw::AnimationPlayer>("Anim");
  if (timer_) timer_->timeout.connect([this] { on_timer(); }, this);
  if (anim_)
    anim_->animation_finished.connect([this](const std::string& n) { on_animation_finished(n); }, this);

  Globals& g = globals();
  // The verdict and the summary come from the play-through as it ended.
  if (verdict_) verdict_->set_text(verdict_markup(g.mood()));
  // The figures are copied into the member before the reset below, so the card and later readers
  // keep them.
  summary = summarise();
  show_summary();
  g.reset_global();
  // Saving comes after the reset, so the slot holds a play-through ready to begin anew rather than
  // the finished one.
  save().update_save();
  // The text is taken as it stands after the reset and split into whole characters, so a tick
  // never adds half of a multi-byte one.
  end_text_arr = characters_of(g.end_text);
  if (timer_) timer_->start(kTypePeriod);
}

void GameEnding::show_summary() {
  const std::pair<const char*, std::string> rows[] = {
      {"Stage/Summary/Customers/Value", std::to_string(summary.customers_served)},
      {"Stage/Summary/Satisfied/Value",
       std::to_string(summary.satisfied_orders) + " of " + std::to_string(summary.orders_judged)},
      {"Stage/Summary/Accuracy/Value", summary.accuracy},
      {"Stage/Summary/Stage/Value", summary.last_stage},
  };
  for (const auto& [path, value] : rows)
    if (auto* l = find_as<fw::Label>(path)) l->set_text(value);
}

// A text of 12 characters is complete after 12 ticks, at 3.0 seconds; the 13th, at 3.25, stops the
// timer and starts the closing. With an empty text the first tick does so.
void GameEnding::on_timer() {
  if (!end_text_arr.empty()) {
    if (title_) title_->set_text(title_->text() + end_text_arr.front());
    end_text_arr.erase(end_text_arr.begin());
    return;
  }
  // Without the stop, a further tick would find the list empty again and restart the animation.
  if (timer_) timer_->stop();
  if (glitch_) glitch_->show();
  if (anim_) anim_->play("end");
}

// The ending is counted before the scene changes, and only when "end" has run through, so leaving
// earlier does not count it here.
void GameEnding::on_animation_finished(const std::string& name) {
  if (name != "end") return;
  Globals& g = globals();
  g.reset_global();
  g.update_progress(g.end_code);
  g.change_scene(Globals::path_menu);
}

namespace {

// Children go in from back to front: shop, night tint, stage, glitch, curtain, fade. A new layer
// has to be placed with that order in mind.
std::unique_ptr<fw::Node> build_ending() {
  auto e = std::make_unique<GameEnding>();
  e->set_rect({0, 0, 1920, 1080});
  e->set_mouse_filter(fw::MouseFilter::Ignore);

  make::image(*e, "Background", "assets/ui/shop/background.png", {0, 0, 1920, 1080});
  auto* night = e->add<fw::ColorRect>("Night", Color(0x1A / 255.0, 0x16 / 255.0, 0x2A / 255.0, 0.82));
  night->set_rect({0, 0, 1920, 1080});
  night->set_mouse_filter(fw::MouseFilter::Ignore);

  // The verdict, large, left of the summary.
  auto* stage = make::box(*e, "Stage", {0, 0, 1920, 1080});
  // The title starts empty because on_timer() appends to whatever it holds.
  auto* title = text(*stage, "Title", "", {100, 190, 1120, 90}, type::h2, palette::gold, fw::HAlign::Center);
  title->set_font_override("title");
  auto* verdict = stage->add<fw::RichTextLabel>("Verdict");
  verdict->set_rect({100, 320, 1120, 520});
  verdict->set_font_size_override(104);
  verdict->set_default_color_override(palette::cream);
  verdict->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* rule = stage->add<fw::ColorRect>("Rule", palette::gold);
  rule->set_rect({560, 470, 200, 6});
  rule->set_mouse_filter(fw::MouseFilter::Ignore);

  // What the play-through achieved, on a paper card.
  auto* card = stage->add<fw::Panel>("Summary");
  card->set_rect({1290, 250, 540, 580});
  card->set_mouse_filter(fw::MouseFilter::Ignore);
  text(*card, "Heading", "Tonight's service", {0, 36, 540, 60}, type::h3, palette::noren_indigo,
       fw::HAlign::Center)
      ->set_font_override("title");
  auto* card_rule = card->add<fw::ColorRect>("Rule", palette::gold);
  card_rule->set_rect({220, 100, 100, 5});
  // The first column names the row's node, which show_summary() and the entry animation look up;
  // the second is the caption. A changed name must be changed there as well.
  const char* rows[][2] = {{"Customers", "Customers served"},
                           {"Satisfied", "Satisfied orders"},
                           {"Accuracy", "Accuracy"},
                           {"Stage", "Last body stage"}};
  for (int i = 0; i < 4; ++i) {
    // Rows start at 136, 244, 352 and 460, so the last ends at 556, inside the card's 580.
    auto* row = make::box(*card, rows[i][0], {40, 136.0 + i * 108, 460, 96});
    text(*row, "Caption", rows[i][1], {0, 0, 460, 36}, type::small, palette::ink_soft);
    text(*row, "Value", "", {0, 34, 460, 56}, type::h3, palette::ink)->set_font_override("title");
    auto* line = row->add<fw::ColorRect>("Line", palette::cream_dark);
    line->set_rect({0, 94, 460, 3});
  }

  auto* glitch = e->add_child(std::make_unique<Glitch>());
  glitch->set_rect({0, 0, 1920, 1080});
  glitch->hide();
  auto* curtain = e->add_child(std::make_unique<Curtain>());
  curtain->set_rect({0, 0, 1920, 1080});
  auto* fade = e->add<fw::ColorRect>("Fade", Color(0, 0, 0, 0));
  fade->set_rect({0, 0, 1920, 1080});
  fade->set_mouse_filter(fw::MouseFilter::Ignore);

  e->add_child(std::make_unique<fw::Timer>("Timer", GameEnding::kTypePeriod, false));

  // On entry the verdict rises into place and the summary's rows come in one by one.
  auto* show = e->add<fw::AnimationPlayer>("ShowAnim");
  {
    Animation a(1.6);
    a.track<Color>([verdict](const Color& c) { verdict->set_modulate(c); },
                   {{0.0, {1, 1, 1, 0}}, {0.5, {1, 1, 1, 1}}}, Interpolation::Linear, verdict);
    // The verdict rises from 360 past its place to 314 and settles at 320. The last key repeats
    // the position set above, so moving the label means changing both.
    a.track<Vec2>([verdict](const Vec2& p) { verdict->set_position(p); },
                  {{0.0, {100, 360}}, {0.5, {100, 314}}, {0.62, {100, 320}}}, Interpolation::Linear, verdict);
    a.track<Vec2>([rule](const Vec2& s) { rule->set_scale(s); },
                  {{0.0, {0, 1}}, {0.3, {0, 1}}, {0.7, {1, 1}}}, Interpolation::Linear, rule);
    a.track<Color>([card](const Color& c) { card->set_modulate(c); },
                   {{0.0, {1, 1, 1, 0}}, {0.4, {1, 1, 1, 0}}, {0.7, {1, 1, 1, 1}}}, Interpolation::Linear,
                   card);
    for (int i = 0; i < 4; ++i) {
      fw::CanvasItem* row = card->find_as<fw::CanvasItem>(rows[i][0]);
      // Rows begin to appear at 0.6, 0.8, 1.0 and 1.2 seconds. The last is fully visible at 1.45,
      // within the animation's 1.6; the doubled zero key keeps each hidden until its turn.
      const double t = 0.6 + i * 0.2;
      a.track<Color>([row](const Color& c) { row->set_modulate(c); },
                     {{0.0, {1, 1, 1, 0}}, {t, {1, 1, 1, 0}}, {t + 0.25, {1, 1, 1, 1}}},
                     Interpolation::Linear, row);
    }
    show->add_animation("show", std::move(a));
    show->set_autoplay("show");
  }

  // The closing: the picture tears, the noren comes down over the shop with its bowl, and
  // the night takes it.
  auto* anim = e->add<fw::AnimationPlayer>("Anim");
  {
    // The verdict and the summary hold the screen first while the picture only flickers.
    const double hold = 2.8;
    // The closing lasts 8.4 seconds. Its later keys are offsets from hold, so changing hold moves
    // the tear, curtain and fade together.
    const double len = hold + 5.6;
    Animation a(len);
    // The casts rely on these two nodes having been created above as exactly these types.
    auto* g = static_cast<Glitch*>(glitch);
    auto* c = static_cast<Curtain*>(curtain);
    // A faint flicker runs from 0.4 to 2.4 seconds, the full tear from 3.0 to 3.7, and it is gone
    // at 4.3, when the track below also hides the node.
    a.track<double>([g](const double& v) { g->intensity = v; },
                    {{0.0, 0.0},
                     {0.4, 0.12},
                     {hold - 0.4, 0.12},
                     {hold + 0.2, 1.0},
                     {hold + 0.9, 1.0},
                     {hold + 1.5, 0.0}},
                    Interpolation::Linear, g);
    a.track<bool>([g](const bool& v) { g->set_visible(v); }, {{0.0, true}, {hold + 1.5, false}},
                  Interpolation::Discrete, g);
    std::vector<std::pair<double, Vec2>> shake{{0.0, {0, 0}}, {hold, {0, 0}}};
    for (int i = 1; i <= 14; ++i) {
      const double t = hold + i * 0.09;
      // The shake weakens evenly: the first step is 13 pixels to the left and 5.2 down, and the
      // 14th has amplitude 0, which leaves the stage back at its origin at 4.06 seconds.
      const double amp = 14.0 * (1 - i / 14.0);
      shake.push_back({t, {(i % 2 == 0 ? 1 : -1) * amp, (i % 3 == 0 ? -1 : 1) * amp * 0.4}});
    }
    a.track<Vec2>([stage](const Vec2& p) { stage->set_position(p); }, shake, Interpolation::Linear, stage);
    // The cloth falls from 4.0 to 5.1 seconds, overshoots to 1.03, springs back to 0.98 and rests
    // at 1.0.
    a.track<double>(
        [c](const double& v) { c->drop = v; },
        {{0.0, 0.0}, {hold + 1.2, 0.0}, {hold + 2.3, 1.03}, {hold + 2.5, 0.98}, {hold + 2.65, 1.0}},
        Interpolation::Linear, c);
    // The flaps start swinging at 5.0 seconds, just before the cloth lands, and come to rest at
    // 6.1, when the bowl is fully drawn.
    a.track<double>([c](const double& v) { c->sway = v; },
                    {{0.0, 0.0},
                     {hold + 2.2, 0.0},
                     {hold + 2.45, 18.0},
                     {hold + 2.75, -10.0},
                     {hold + 3.05, 5.0},
                     {hold + 3.3, 0.0}},
                    Interpolation::Linear, c);
    a.track<double>([c](const double& v) { c->emblem = v; },
                    {{0.0, 0.0}, {hold + 2.6, 0.0}, {hold + 3.3, 1.0}}, Interpolation::Linear, c);
    // Black comes in from 7.1 seconds and is complete on the last frame, so the change to the menu
    // starts from a dark screen.
    a.track<Color>([fade](const Color& col) { fade->set_color(col); },
                   {{0.0, {0, 0, 0, 0}}, {hold + 4.3, {0, 0, 0, 0}}, {len, {0, 0, 0, 1}}},
                   Interpolation::Linear, fade);
    anim->add_animation("end", std::move(a));
  }
  return e;
}

}  // namespace

void GameEnding::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_ending); }

}  // namespace game
