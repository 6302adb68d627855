#include "walkthrough/walkthrough.h"

#include <algorithm>
#include <cmath>

#include "framework/render/Canvas.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/NamedChild.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/scene/Timer.h"
#include "framework/ui/BaseButton.h"
#include "game/BowlManager.h"
#include "game/DragNDropPanel.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/Prompt.h"
#include "walkthrough/WalkthroughEnding.h"

namespace game {

using fw::Rect2;
using fw::Value;
using fw::Vec2;

namespace {

constexpr const char* kTable = "TableContent";
constexpr const char* kBody = "TableContent/Body";
constexpr const char* kPot = "TableContent/Body/NoodleArea/CookingArea/Pot";
constexpr const char* kPotServe = "TableContent/Body/NoodleArea/CookingArea/Pot/PotImage/Serve";
constexpr const char* kServe = "TableContent/Body/ServingArea/ServeBtn";
constexpr const char* kServingArea = "TableContent/Body/ServingArea";
constexpr const char* kResetBtn = "TableContent/Body/ServingArea/ResetBtn";
constexpr const char* kMiniTutorial = "TableContent/Body/NoodleArea/MiniTutorial";
// Where the order ticket hangs: the hint never covers the order the player is reading.
constexpr const char* kOrderArea = "OrderArea";

// The area a phase points at while the order has not yet said which of its controls.
const char* area_of_phase(int phase) {
  switch (phase) {
    case 1: return "TableContent/Body/NoodleArea/CookingArea/NoodleContainer";
    case 2: return "TableContent/Body/SauceArea/Grid";
    case 3: return "TableContent/Body/FoodsArea/FoodArea";
    case 4: return "TableContent/Body/DrinksArea/Drinks";
    default: return nullptr;
  }
}

// The noodle step's hint once the nest is in the pot: the drag is done, the pot's Serve is next.
constexpr const char* kCookingHint =
    "The noodle is boiling. When it is done, press Serve on the pot to put it in the bowl.";

constexpr double kHintWidth = 520;
// Space between a control's ring and the hint card.
constexpr double kGap = 26;
constexpr Rect2 kCanvas{0, 0, 1920, 1080};
// The readouts along the top edge stay in view.
constexpr double kTopMargin = 108;
// The card keeps this far from the canvas's edges.
constexpr double kEdge = 16;

bool overlaps(const Rect2& a, const Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

Rect2 grown(const Rect2& r, double by) { return {r.position - Vec2{by, by}, r.size + Vec2{2 * by, 2 * by}}; }

Rect2 united(const std::vector<Rect2>& rects) {
  Vec2 lo = rects.front().position, hi = rects.front().end();
  for (const Rect2& r : rects) {
    lo = {std::min(lo.x, r.position.x), std::min(lo.y, r.position.y)};
    hi = {std::max(hi.x, r.end().x), std::max(hi.y, r.end().y)};
  }
  return {lo, hi - lo};
}

}  // namespace

// --- the rings ---

WalkthroughHighlight::WalkthroughHighlight(std::string name) : fw::Control(std::move(name)) {
  set_rect(kCanvas);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void WalkthroughHighlight::process(double dt) { time_ = std::fmod(time_ + dt, kPulse); }

Rect2 WalkthroughHighlight::ring_of(const Rect2& target) const {
  const double pulse = 0.5 - 0.5 * std::cos(2 * M_PI * time_ / kPulse);
  return grown(target, 6 + 5 * pulse);
}

void WalkthroughHighlight::draw(fw::Canvas& canvas) {
  const double pulse = 0.5 - 0.5 * std::cos(2 * M_PI * time_ / kPulse);
  const Vec2 origin = get_global_rect().position;
  for (const Rect2& target : targets) {
    Rect2 ring = ring_of(target);
    ring.position = ring.position - origin;
    const double r = std::min(radius::medium + 6, std::min(ring.size.x, ring.size.y) * 0.5);
    // A soft halo that breathes with the pulse, the gold ring, and a thin light edge inside it
    // so it reads on the dark wood and on the light tickets alike.
    fw::Color halo = palette::gold;
    halo.a = 0.22 + 0.22 * pulse;
    canvas.stroke_rounded_rect(grown(ring, 7), r + 7, 14, halo);
    canvas.stroke_rounded_rect(grown(ring, 1), r + 1, line::ui + 4, palette::ink);
    fw::Color gold = palette::gold;
    gold.a = 0.8 + 0.2 * pulse;
    canvas.stroke_rounded_rect(ring, r, line::ui + 2, gold);
    canvas.stroke_rounded_rect(grown(ring, -5), std::max(2.0, r - 5), 2,
                               fw::Color(1, 0.97, 0.88, 0.6 * gold.a));
  }
}

// --- the hint card ---

WalkthroughHint::WalkthroughHint(std::string name) : fw::Label(std::move(name)) {
  set_mouse_filter(fw::MouseFilter::Ignore);
  set_autowrap(true);
  set_font_size_override(type::small + 2);
  set_font_color_override(palette::ink);
}

Rect2 WalkthroughHint::card_rect() const {
  Rect2 r = get_global_rect();
  r.position.y -= rise;
  return grown(r, kPadding);
}

void WalkthroughHint::draw(fw::Canvas& canvas) {
  if (text().empty()) return;
  const Rect2 own = get_global_rect();
  Rect2 card = card_rect();
  card.position = card.position - own.position;
  // The pointer: a small paper wedge from the card's nearest edge toward the control.
  if (points_at != Vec2{}) {
    const Vec2 to = points_at - own.position;
    const Vec2 c = card.center();
    Vec2 base = c;
    if (to.y > card.end().y)
      base = {std::clamp(to.x, card.position.x + 40, card.end().x - 40), card.end().y - 2};
    else if (to.y < card.position.y)
      base = {std::clamp(to.x, card.position.x + 40, card.end().x - 40), card.position.y + 2};
    else if (to.x > card.end().x)
      base = {card.end().x - 2, std::clamp(to.y, card.position.y + 30, card.end().y - 30)};
    else
      base = {card.position.x + 2, std::clamp(to.y, card.position.y + 30, card.end().y - 30)};
    Vec2 dir = to - base;
    const double len = std::hypot(dir.x, dir.y);
    if (len > 1) {
      dir = dir * (1.0 / len);
      const Vec2 tip = base + dir * std::min(18.0, len);
      canvas.draw_line(base, tip, 16, palette::ink);
      canvas.fill_circle(tip, 9, palette::ink);
      canvas.fill_circle(tip, 5, palette::gold);
    }
  }
  canvas.fill_rounded_rect({card.position + Vec2{0, 6}, card.size}, radius::medium, kShadow);
  canvas.fill_rounded_rect(card, radius::medium, palette::cream);
  canvas.stroke_rounded_rect(card, radius::medium, line::ui, palette::ink);
  // A gold tab on the left edge marks it as the guide's voice.
  canvas.fill_rounded_rect({card.position + Vec2{10, 14}, {8, card.size.y - 28}}, 4, palette::gold);
  fw::Label::draw(canvas);
}

// --- the guide ---

walkthrough::walkthrough(std::string name) : fw::Control(std::move(name)) {
  set_rect(kCanvas);
  set_mouse_filter(fw::MouseFilter::Ignore);
  _text = Value::Table{
      {"1", "Drag the selected noodle into the pot to begin cooking."},
      {"2",
       "These are the soup choices. Fill up the soup bar based on the customer's requests. There could be "
       "more "
       "than one soup or stock in order, so be thorough."},
      {"3",
       "It wouldn't be ramen without toppings, so select the correct toppings depending on the order chart."},
      {"4", "Lastly, from the list of drinks, pick one that the customer liked the most."},
      {"5", "And SERVE!"},
      {"6", ""},
  };
}

fw::Node* walkthrough::screen() const { return parent(); }

void walkthrough::enter_tree() {
  globals().walkthrough_mode = true;
  bowl_manager().phase_3_done = false;
  game_program().walkthrough_node = this;
}

void walkthrough::exit_tree() {
  // At the end of the run the services may already be gone.
  if (Services::running()) globals().walkthrough_mode = false;
}

void walkthrough::ready() {
  text_ = fw::child<WalkthroughHint>(*this, "text");
  text_anim_ = fw::child<fw::AnimationPlayer>(*this, "text_anim");
  timer_ = fw::child<fw::Timer>(*this, "Timer");
  ending_ = fw::child<fw::Control>(*this, "ending");
  prompt_ = fw::child<Prompt>(*this, "ending/Prompt");
  ending_anim_ = fw::child<fw::AnimationPlayer>(*this, "ending/ending_anim");
  if (timer_) timer_->timeout.connect([this] { on_timer(); }, this);
  if (prompt_) prompt_->done.connect([this](const Value& code, bool yes) { on_answer(code, yes); }, this);
  // Nothing shows before the first phase.
  for (const auto& child : children())
    if (auto* item = dynamic_cast<fw::CanvasItem*>(child.get()); item) item->hide();

  // The two steps the bowl does not announce: the noodle served into the bowl leads to the
  // soups, and a satisfied order to the closing question.
  bowl_manager().noodle_added.connect(
      [this](const std::string&) {
        if (globals().walkthrough_mode) change_phase(2);
      },
      this);
  player_manager().character_positive_comment.connect(
      [this](bool satisfied) {
        if (globals().walkthrough_mode && satisfied) change_phase(6);
      },
      this);
}

void walkthrough::change_phase(int phase) {
  current_phase = phase;
  hint_quiet_ = false;
  if (phase >= 4 && bowl_manager().food_in_bowl > 0) toppings_learned_ = true;
  for (const auto& child : children()) {
    fw::Node* n = child.get();
    if (dynamic_cast<fw::Timer*>(n) || dynamic_cast<fw::AnimationPlayer*>(n)) continue;
    if (auto* item = dynamic_cast<fw::CanvasItem*>(n)) item->hide();
  }
  if (auto* shown = find_as<fw::CanvasItem>("phase" + std::to_string(phase))) shown->show();
  const std::string key = std::to_string(phase);
  if (_text.as_table().contains(key) && text_) {
    text_->set_text(_text[key].as_text());
    if (text_anim_) {
      text_anim_->stop(true);
      text_anim_->play("show");
    }
  }
  if (phase == 6 && timer_) timer_->start(kClosingDelay);
}

fw::Control* walkthrough::table_control(const std::string& key) const {
  fw::Node* body = screen() ? screen()->find(kBody) : nullptr;
  if (!body) return nullptr;
  std::vector<fw::Node*> todo{body};
  while (!todo.empty()) {
    fw::Node* n = todo.back();
    todo.pop_back();
    if (n->name() == key)
      if (auto* c = dynamic_cast<fw::Control*>(n)) return c;
    for (const auto& child : n->children()) todo.push_back(child.get());
  }
  return nullptr;
}

int walkthrough::needed_step() const {
  const BowlManager& bowl = bowl_manager();
  if (bowl.noodle_in_bowl == 0) return 1;
  if (bowl.sauce_fill_amount < BowlManager::kFullSoupBar) return 2;
  int toppings = 0;
  for (const std::string& key : player_manager().customer_order_item)
    if (key.find("Foods") != std::string::npos) ++toppings;
  if (bowl.food_in_bowl < std::min(std::max(toppings, 1), BowlManager::kMaxToppings)) return 3;
  if (bowl.drink_in_bowl == 0) return 4;
  return 5;
}

std::vector<fw::Control*> walkthrough::phase_targets() const {
  std::vector<fw::Control*> out;
  fw::Node* s = screen();
  if (!s || current_phase < 1 || current_phase > 5) return out;
  // Between orders (the judged one closing, a customer walking) nothing on the table is to be
  // used, so nothing is ringed.
  if (auto* serving = s->find_as<ServingArea>(kServingArea); serving && !serving->order_open()) return out;
  // With the table put away, the first thing to do is to bring it back.
  auto* body = s->find_as<fw::Control>(kBody);
  auto* table = s->find_as<fw::Control>(kTable);
  auto* table_anim = table ? table->find_as<fw::AnimationPlayer>("Anim") : nullptr;
  if (!body || !body->is_visible_in_tree() || (table_anim && table_anim->is_playing()) ||
      (body->get_global_rect().position.y > table->get_global_rect().position.y + 1)) {
    if (auto* tab = table ? table->find_as<fw::Control>("Button") : nullptr) out.push_back(tab);
    return out;
  }
  const PlayerManager& pm = player_manager();
  auto ordered = [&](const char* kind) {
    std::vector<fw::Control*> found;
    for (const std::string& key : pm.customer_order_item)
      if (key.find(kind) != std::string::npos)
        if (fw::Control* c = table_control(key); c && std::find(found.begin(), found.end(), c) == found.end())
          found.push_back(c);
    return found;
  };
  switch (current_phase) {
    case 1: {
      auto* pot = s->find_as<Pot>(kPot);
      auto* serve = s->find_as<fw::Control>(kPotServe);
      if (pot && pot->cooking) {
        // The noodle cooks; once it is done the pot's Serve puts it into the bowl.
        out.push_back(serve && serve->is_visible_in_tree() ? serve : static_cast<fw::Control*>(pot));
      } else {
        out = ordered("Noodle");
        if (pot) out.push_back(pot);
      }
      break;
    }
    case 2: {
      if (bowl_manager().sauce_fill_amount >= BowlManager::kFullSoupBar) {
        // A bar filled again on a later order: the toppings hint is not shown twice, so the
        // rings alone lead on to the toppings.
        out = ordered("Foods");
        break;
      }
      // The soups of the order still short of their share; all of them once none is.
      const Value& soups = pm.customer_sauce_fill_dict;
      const Value& poured = bowl_manager().sauce_fill_dict;
      std::vector<fw::Control*> ordered_soups;
      if (soups.is_table())
        for (const auto& [key, entry] : soups.as_table())
          if (const int64_t wanted = entry["amount"].as_int(); wanted > 0)
            if (fw::Control* c = table_control(key)) {
              ordered_soups.push_back(c);
              if (poured[key]["amount"].as_int() < wanted) out.push_back(c);
            }
      if (out.empty()) out = ordered_soups;
      break;
    }
    case 3: out = ordered("Foods"); break;
    case 4: out = ordered("Drink"); break;
    case 5:
      if (auto* serve = s->find_as<fw::Control>(kServe)) out.push_back(serve);
      break;
  }
  if (out.empty())
    if (const char* area = area_of_phase(current_phase))
      if (auto* c = s->find_as<fw::Control>(area)) out.push_back(c);
  return out;
}

void walkthrough::keep_on_course() {
  if (current_phase == 6) return;
  auto* serving = screen() ? screen()->find_as<ServingArea>(kServingArea) : nullptr;
  // Between orders (a customer walking, a judged order closing) there is nothing to guide.
  if (!serving || !serving->order_open()) return;
  const int step = needed_step();
  if (step == current_phase) return;
  // A bar filled again later in the walkthrough does not bring the toppings hint back.
  if (step == 3 && current_phase < 3 && current_phase > 0 && toppings_learned_) return;
  change_phase(step);
}

void walkthrough::place_hint(const std::vector<Rect2>& targets) {
  if (!text_) return;
  text_->set_size({kHintWidth, 0});
  const double line = fw::metrics().line_height(text_->text_style());
  const double height = std::max(1, text_->line_count()) * line;
  const Vec2 size{kHintWidth, height};
  const double pad = WalkthroughHint::kPadding;

  std::vector<Rect2> avoid;
  for (const Rect2& t : targets) avoid.push_back(grown(t, 14));
  if (auto* order = screen() ? screen()->find_as<fw::Control>(kOrderArea) : nullptr)
    avoid.push_back(order->get_global_rect());
  const double in = pad + kEdge;
  const Rect2 area{{in, kTopMargin + in}, {kCanvas.size.x - 2 * in, kCanvas.size.y - kTopMargin - 2 * in}};

  Vec2 at{(kCanvas.size.x - size.x) * 0.5, 140};
  Vec2 points{};
  if (!targets.empty()) {
    const Rect2 u = united(targets);
    const Vec2 c = u.center();
    const double span = kGap + pad;
    // Above the controls first (the table is low on the screen), then beside them, then below.
    const Vec2 candidates[] = {
        {c.x - size.x * 0.5, u.position.y - span - size.y},
        {u.end().x + span, c.y - size.y * 0.5},
        {u.position.x - span - size.x, c.y - size.y * 0.5},
        {c.x - size.x * 0.5, u.end().y + span},
    };
    bool placed = false;
    for (int pass = 0; pass < 2 && !placed; ++pass) {
      for (Vec2 p : candidates) {
        // Kept on the canvas, clear of the readouts.
        p.x = std::clamp(p.x, area.position.x, area.end().x - size.x);
        p.y = std::clamp(p.y, area.position.y, area.end().y - size.y);
        const Rect2 card = grown({p, size}, pad);
        bool clear = true;
        for (std::size_t i = 0; i < avoid.size() && clear; ++i) {
          // The second pass lets the hint cover the ticket rather than a control.
          if (pass == 1 && i >= targets.size()) break;
          clear = !overlaps(card, avoid[i]);
        }
        if (clear) {
          at = p;
          placed = true;
          break;
        }
      }
    }
    points = c;
    if (placed) {
      // The pointer aims at the ring nearest to the card.
      const Rect2 card = grown({at, size}, pad);
      double best = 1e18;
      for (const Rect2& t : targets) {
        const Vec2 d = t.center() - card.center();
        const double dist = d.x * d.x + d.y * d.y;
        if (dist < best) {
          best = dist;
          points = t.center();
        }
      }
    }
  }
  text_->set_rect({at, size});
  text_->points_at = points;
}

void walkthrough::process(double dt) {
  // The shop's own helpers are not needed here: the hint does their work, and starting the
  // bowl again is not part of the first lesson.
  if (fw::Node* s = screen()) {
    if (auto* reset = s->find_as<fw::CanvasItem>(kResetBtn)) reset->hide();
    if (auto* mini = s->find_as<fw::CanvasItem>(kMiniTutorial)) mini->hide();
  }
  keep_on_course();
  std::vector<Rect2> rects;
  for (fw::Control* c : phase_targets())
    if (c->is_visible_in_tree()) rects.push_back(c->get_global_rect());
  if (auto* rings = find_as<WalkthroughHighlight>("phase" + std::to_string(current_phase)))
    rings->targets = rects;
  // While the noodle boils the hint says what comes after the drag, and keeps off the whole pot
  // (the ring is on its Serve, but the player watches the pot itself).
  auto* pot = screen() ? screen()->find_as<Pot>(kPot) : nullptr;
  const bool boiling = current_phase == 1 && pot && pot->cooking;
  if (current_phase == 1 && text_) {
    const std::string wanted = boiling ? kCookingHint : _text["1"].as_text();
    if (text_->text() != wanted) {
      text_->set_text(wanted);
      if (text_anim_) {
        text_anim_->stop(true);
        text_anim_->play("show");
      }
    }
  }
  if (boiling && !rects.empty() && pot->is_visible_in_tree())
    place_hint({pot->get_global_rect()});
  else
    place_hint(rects);
  // The soups' hint no longer applies once the bar is full; it steps aside while the rings lead
  // on to the toppings.
  const bool quiet = current_phase == 2 && bowl_manager().sauce_fill_amount >= BowlManager::kFullSoupBar;
  if (text_ && quiet != hint_quiet_) {
    text_->set_visible(!quiet);
    hint_quiet_ = quiet;
  }
}

void walkthrough::on_timer() {
  if (fw::SceneTree* t = tree()) t->set_paused(true);
  if (prompt_) {
    prompt_->change_title("In Game Tutorial");
    prompt_->show_prompt(
        "tutorial",
        "That's how you make the best ramen!\nNow it's your turn to impress your customer.\n\n"
        "Would you like to repeat the tutorial once again?",
        false, "Yes", "No");
  }
  if (ending_anim_) ending_anim_->play("show");
}

void walkthrough::on_answer(const Value& code, bool yes) {
  if (code != Value("tutorial")) return;
  Globals& g = globals();
  fw::SceneTree* t = tree();
  // The lesson's order is not part of the play-through: nothing is rated yet, whichever answer.
  auto forget_lesson = [&g] {
    g.reset_global();
    g.order_accuracy = PlayerManager::check_order_accuracy(player_manager().orders_result);
  };
  if (yes) {
    if (t) t->set_paused(false);
    forget_lesson();
    // Straight back to the first customer's walk-in, without the fade.
    if (t) t->reload_current_scene();
  } else {
    g.walkthrough_mode = false;
    forget_lesson();
    g.change_scene(Globals::path_main_game);
    if (t) t->set_paused(false);
  }
}

}  // namespace game
