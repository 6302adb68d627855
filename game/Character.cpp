/*
 * Runs a customer's visit as a chain of signals and animation ends. walk_in picks the customer and
 * plays "enter", whose end starts the order; each verdict from the player manager then reaches
 * on_positive_comment, which updates the figure and asks for a new order. At the last body stage
 * the game program is asked to let her go, on_character_leave starts a timer, and the end of the
 * "leave" walk resets the visit and calls walk_in again. Customer, stage and saved growth live in
 * Globals, so a restored game can resume at the counter.
 */
#include "game/Character.h"
#include "game/system/Assists.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"
#include "game/ui/ElementMakers.h"
#include "game/figures/CustomerFigure.h"
#include <cmath>
#include <vector>
#include "framework/scene/NamedChild.h"

#include <algorithm>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneTree.h"
#include "framework/scene/Timer.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/LevelSignage.h"
#include "game/PlayerManager.h"
#include "game/Roster.h"
#include "game/Services.h"

namespace game {

using fw::Value;
using fw::Vec2;

namespace {

Value stage(const char* scene, Vec2 position, Vec2 scale) {
  return Value::Table{{"texture", scene}, {"position", position}, {"scale", scale}};
}

// A zero scale in character_weight marks that no growth is saved; its position is then ignored
// too.
bool is_zero(const Value& v) { return v.as_vec2().is_zero(); }

}  // namespace

// Turns the roster into two tables keyed by customer. Stages must be inserted from index 0
// upwards, because refresh_figure takes the last key of the table as the stage at which she
// leaves.
Character::Character(std::string name) : fw::Node2D(std::move(name)) {
  Value::Table idle, stages_of;
  for (const roster::Customer& c : roster::customers()) {
    idle.set(c.key, c.idle_scene);
    Value::Table stages;
    for (int i = 0; i < roster::kStages; ++i) {
      const roster::Stage& st = c.stages[i];
      stages.set(roster::stage_key(i), stage(st.scene, st.position, st.scale));
    }
    stages_of.set(c.key, std::move(stages));
  }
  _idle_default = std::move(idle);
  body_type = std::move(stages_of);
}

void Character::ready() {
  // These paths and names must match the nodes made in build_scene.
  holder_ = fw::child<fw::Node2D>(*this, "Walker/Figure");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "PlayerAnimation");
  leave_delay_ = fw::child<fw::Timer>(*this, "CDBeforeCharacterLeave");
  stage_anim_ = fw::child<fw::AnimationPlayer>(*this, "StageAnimation");
  hum_ = fw::child<fw::AudioPlayer>(*this, "FemaleHUm");
  angry_ = fw::child<fw::AudioPlayer>(*this, "FemalAngry");
  if (parent()) signage_ = dynamic_cast<LevelSignage*>(parent()->find("LevelSignage"));
  if (anim_)
    anim_->animation_finished.connect([this](const std::string& n) { on_animation_finished(n); }, this);
  if (leave_delay_)
    leave_delay_->timeout.connect(
        [this] {
          // Runs 1.6 seconds after on_character_leave starts the timer, the wait set in
          // build_scene; the end of this walk is what brings in the next customer.
          if (anim_) anim_->play("leave");
        },
        this);

  Globals& g = globals();
  game_program().order_timed_out();
  cover_ = tree() ? dynamic_cast<fw::CanvasItem*>(tree()->first_tagged(kCoverTag)) : nullptr;

  if (!g.current_character.is_null()) {
    // A restored game: the customer is already at the counter.
    const auto& roster = g.ordered_characters_keys;
    auto it = std::find(roster.begin(), roster.end(), g.current_character.as_text());
    if (it != roster.end()) {
      current_character_index = static_cast<int>(it - roster.begin());
      const Value* entry = stages() ? stages()->as_table().find(g.current_body_type) : nullptr;
      if (entry) show_scene((*entry)["texture"].as_text(), entry);
      show_cover(false);
    } else {
      // Nothing is repaired here: "entered" still plays with no new figure shown, and its end
      // handler finds the customer unknown and restarts the roster.
      fw::log::error(kUnknownCustomer);
    }
    if (anim_) anim_->play("entered");
  } else {
    walk_in();
  }

  player_manager().character_positive_comment.connect(
      [this](bool satisfied) { on_positive_comment(satisfied); }, this);
  game_program().character_leave.connect([this] { on_character_leave(); }, this);
}

// Finds the holder by itself because holder_ is null until ready has run. It only reads Globals,
// so choosing the customer is left to walk_in, and it does not place the figure, since show_scene
// later replaces whatever the holder contains.
void Character::preview(const fw::SceneRegistry& registry) {
  auto* holder = fw::child<fw::Node2D>(*this, "Walker/Figure");
  if (!holder || holder->child_count() > 0) return;
  const Globals& g = globals();
  const Value& idle = _idle_default;
  const Value& stages = body_type;
  std::string scene;
  if (g.current_character.is_null()) {
    // `walk_in` starts the roster from its first customer.
    const Value& first = idle[g.ordered_characters_keys.front()];
    if (first.is_text()) scene = first.as_text();
  } else if (g.current_character.is_text() && stages[g.current_character.as_text()].is_table()) {
    const Value* entry = stages[g.current_character.as_text()].as_table().find(g.current_body_type);
    if (entry && (*entry)["texture"].is_text()) scene = (*entry)["texture"].as_text();
  }
  if (scene.empty()) return;
  if (std::unique_ptr<fw::Node> figure = registry.instance(scene)) holder->add_child(std::move(figure));
}

// Steps to the next place in the roster and stays on the last one when there is none. With five
// customers, index 1 becomes 2 and index 4 stays 4; an unknown customer counts as -1 and so
// becomes 0.
void Character::choose_character() {
  Globals& g = globals();
  const auto& roster = g.ordered_characters_keys;
  if (g.current_character.is_null()) {
    current_character_index = 0;
  } else {
    auto it = std::find(roster.begin(), roster.end(), g.current_character.as_text());
    const int index = it == roster.end() ? -1 : static_cast<int>(it - roster.begin());
    // A customer who is not in the roster is followed by the first one.
    if (index + 1 < static_cast<int>(roster.size()))
      current_character_index = index + 1;
    else
      current_character_index = index;
  }
  g.current_character = roster[current_character_index];
  g.set_mood(static_cast<int>(g.characters[roster[current_character_index]]["mood"].as_int()));
}

// The customer has to be chosen first, as the idle figure is looked up by the current one. Passing
// no entry to show_scene leaves that figure at its scene's own position and scale.
void Character::walk_in() {
  choose_character();
  show_cover(true);
  character_walking = true;
  const Value& idle = _idle_default[globals().current_character.as_text()];
  if (idle.is_text()) show_scene(idle.as_text(), nullptr);
  if (anim_) anim_->play("enter");
}

// Empties the holder before making the new figure, so a scene that cannot be made, or is not a
// Node2D, leaves no figure at all; figure() then returns null.
void Character::show_scene(const std::string& scene_id, const Value* entry) {
  if (!holder_) return;
  while (holder_->child_count() > 0) {
    // Out at once, destroyed at the end of the frame: a handler still running on the old
    // figure (its own animation's callback) stays safe.
    std::shared_ptr<fw::Node> gone = holder_->remove_child(holder_->child(holder_->child_count() - 1));
    if (tree()) tree()->call_deferred([gone] {});
  }
  game_program().order_timed_out();
  if (!tree()) return;
  std::unique_ptr<fw::Node> scene = tree()->registry().instance(scene_id);
  auto* fig = dynamic_cast<fw::Node2D*>(scene.get());
  if (!fig) return;
  if (entry) {
    const Value& weight = globals().character_weight;
    // Saved growth replaces the stage's own placement completely rather than being added to it, so
    // her size carries over from one stage to the next.
    if (!is_zero(weight["scale"])) {
      fig->set_position(weight["position"].as_vec2());
      fig->set_scale(weight["scale"].as_vec2());
    } else {
      fig->set_position((*entry)["position"].as_vec2());
      fig->set_scale((*entry)["scale"].as_vec2());
    }
  }
  holder_->add_child(std::move(scene));
}

void Character::refresh_figure() {
  Globals& g = globals();
  if (character_walking) {
    const Value& idle = _idle_default[g.current_character.as_text()];
    if (idle.is_text()) show_scene(idle.as_text(), nullptr);
    return;
  }
  if (previous_body_type.is_text() && previous_body_type.as_text() == g.current_body_type) return;
  // A new stage after another (not her first figure of the visit) fills out with a little bulge.
  const bool grew = previous_body_type.is_text();
  // Recorded before the lookup, so a stage missing from the table is tried once and later calls
  // return early.
  previous_body_type = g.current_body_type;
  const Value* table = stages();
  const Value* entry = table ? table->as_table().find(g.current_body_type) : nullptr;
  if (!entry) return;
  show_scene((*entry)["texture"].as_text(), entry);
  if (grew && stage_anim_) stage_anim_->play("grow");
  const std::vector<std::string> keys = table->as_table().keys();
  if (!keys.empty() && keys.back() == g.current_body_type) game_program()._character_leave();
}

void Character::on_positive_comment(bool satisfied) {
  if (!knows_current_customer()) {
    player_manager().new_order();
    return;
  }
  // Must come before the figure is fetched: a stage change removes the old figure, and the
  // animation and growth below would otherwise go to the one on its way out.
  refresh_figure();
  Globals& g = globals();
  fw::Node2D* fig = figure();
  fw::AnimationPlayer* fig_anim = figure_player();
  if (satisfied) {
    if (fig_anim) fig_anim->play("eating");
    if (hum_) hum_->play();
    if (fig) {
      // Growth builds on the saved values, or on the figure's present ones if none are saved. From
      // scale 1 at (100, 200), the first good bowl gives 1.01 at (95, 195) and the second 1.02 at
      // (90, 190). Both values are stored together because show_scene restores them as a pair.
      Value& weight = g.character_weight;
      if (!is_zero(weight["scale"])) {
        fig->set_scale(weight["scale"].as_vec2());
        fig->set_position(weight["position"].as_vec2());
      }
      fig->set_scale(fig->scale() + Vec2{0.01, 0.01});
      fig->set_position(fig->position() - Vec2{5, 5});
      weight["scale"] = fig->scale();
      weight["position"] = fig->position();
    }
  } else {
    if (fig_anim) fig_anim->play("angry");
    if (angry_) angry_->play();
  }
  player_manager().new_order();
  // At the last stage the cover is not hidden, as on_character_leave puts it up, and the growth is
  // cleared so that it does not pass to the next customer.
  if (roster::stage_of(g.current_body_type) != roster::kLastStage) {
    show_cover(false);
  } else {
    g.character_weight["position"] = Vec2{0, 0};
    g.character_weight["scale"] = Vec2{0, 0};
  }
}

void Character::on_character_leave() {
  Globals& g = globals();
  show_cover(true);
  // With five customers, index 4 is the last and leads to the ending scene, with neither sign nor
  // timer started.
  if (current_character_index >= static_cast<int>(g.ordered_characters_keys.size()) - 1) {
    g.change_scene(Globals::path_ending);
    return;
  }
  if (signage_) signage_->show_signage(g.mood() > 0);
  if (leave_delay_) leave_delay_->start();
}

void Character::on_animation_finished(const std::string& name) {
  Globals& g = globals();
  // The state must be reset before walk_in. A null previous_body_type makes the next customer's
  // first stage figure appear without the growth bulge.
  if (name == "leave") {
    g.current_body_type = roster::stage_key(0);
    previous_body_type = Value();
    g.correct_orders = 0;
    g.character_weight["pounds"] = 120;
    g.character_weight["scale"] = Vec2{0, 0};
    g.character_weight["position"] = Vec2{0, 0};
    walk_in();
    // The fresh serving bowl is asked for once the next customer is current: asked for with the
    // leaving customer's mood of 0 it would cancel instead, and the next customer would face
    // the old bowl with the pot's Serve locked.
    bowl_manager().reset_bowl(true);
  } else if (name == "entered") {
    character_walking = false;
    if (!knows_current_customer()) {
      // The save named nobody we know: start the roster from its first customer.
      g.current_character = Value();
      walk_in();
      return;
    }
    bowl_manager().start_order();
  } else {
    // Only PlayerAnimation is connected to this handler, so the remaining name is "enter": a
    // customer who has just walked in.
    character_walking = false;
    player_manager().start_order_for_character();
  }
}

fw::Node2D* Character::figure() const {
  if (!holder_ || holder_->child_count() == 0) return nullptr;
  return dynamic_cast<fw::Node2D*>(holder_->child(0));
}

// The pointer belongs to the figure now held and must not be kept across a show_scene call.
fw::AnimationPlayer* Character::figure_player() const {
  fw::Node2D* fig = figure();
  return fig ? fig->find_as<fw::AnimationPlayer>("AnimationPlayer") : nullptr;
}

void Character::show_cover(bool shown) {
  if (fw::CanvasItem* c = cover_.get()) c->set_visible(shown);
}

const Value* Character::stages() const {
  const Value* v = body_type.as_table().find(globals().current_character.as_text());
  return v && v->is_table() ? v : nullptr;
}

bool Character::knows_current_customer() const {
  const auto& roster = globals().ordered_characters_keys;
  const Value& cur = globals().current_character;
  // The text test comes first so that as_text is not asked of a null customer.
  return cur.is_text() && std::find(roster.begin(), roster.end(), cur.as_text()) != roster.end();
}

namespace {

// The walk, in the customer's own units: in from beyond the right edge, out past the left one,
// far enough that even the largest customer is wholly off the screen at either end.
constexpr double kWalkInFrom = 1900;
constexpr double kWalkOutTo = -1900;

// Keys of a Vec2 track that walks from `from` to `to` in `length` seconds with a step bob.
std::vector<std::pair<double, fw::Vec2>> walk_keys(fw::Vec2 from, fw::Vec2 to, double length, double bob) {
  // Samples the walk about every 0.15 seconds: 2.4 seconds gives 16 steps and 17 keys, 2.2 seconds
  // gives 14 steps and 15 keys. The length must be at least 0.15, or steps would be 0 and the
  // division below would fail.
  std::vector<std::pair<double, fw::Vec2>> keys;
  const int steps = static_cast<int>(length / 0.15);
  for (int i = 0; i <= steps; ++i) {
    const double t = length * i / steps;
    const double u = t / length;
    const double eased = u * u * (3 - 2 * u);  // starts and stops softly
    // The sine peaks at 0.15 seconds and is back to zero at 0.3, one hop per step. The last factor
    // shrinks to 0 at u = 1, so the walk ends exactly on `to`.
    const double hop = -std::abs(std::sin(M_PI * t / 0.3)) * bob * (1 - u * u);
    keys.push_back({t, fw::lerp(from, to, eased) + fw::Vec2{0, hop}});
  }
  return keys;
}

// Walking in, coming back in place (a restored arrival) and walking out.
std::vector<fw::build::NamedAnimation> walks(fw::Node2D& walker) {
  const auto place = fw::anim::position(walker);
  const auto fade = fw::anim::modulate(walker);
  fw::Animation enter(2.4);
  enter.track(place, walk_keys({kWalkInFrom, 0}, {0, 0}, 2.4, 14));
  // Sets full opacity at once, as "entered" starts from alpha 0 on the same node.
  enter.track(fade, {{0.0, {1, 1, 1, 1}}}, fw::Interpolation::Discrete);
  fw::Animation entered(0.8);
  entered.track(place, {{0.0, {0, 24}}, {0.8, {0, 0}}});
  entered.track(fade, {{0.0, {1, 1, 1, 0}}, {0.6, {1, 1, 1, 1}}});
  fw::Animation leave(2.2);
  leave.track(place, walk_keys({0, 0}, {kWalkOutTo, 0}, 2.2, 14));
  // ready, walk_in and on_animation_finished use these names as literals, so rename them together.
  return {{"enter", std::move(enter)}, {"entered", std::move(entered)}, {"leave", std::move(leave)}};
}

// A new body stage fills out sideways with a little wobble, about the growth centre, so the
// change of figure reads as her growing and her head keeps its height.
fw::Animation growth(fw::Node2D& figure) {
  fw::Animation a(0.5);
  const double cx = CustomerFigure::kGrowthCentre.x;
  a.track(fw::anim::property<double>(figure,
                                     [cx](fw::Node2D& f, double wobble) {
                                       const double w = assists().reduced_motion ? 1.0 : wobble;
                                       f.set_scale({w, 1});
                                       // Shifts the node to hold the growth centre still: with cx
                                       // = 100 and w = 1.07 the centre lands at 107 - 7 = 100.
                                       // This moves the holder, not the figure inside it, so saved
                                       // growth is untouched.
                                       f.set_position({cx * (1 - w), 0});
                                     }),
          {{0.0, 1.0}, {0.16, 1.07}, {0.32, 1.0}, {0.42, 1.02}, {0.5, 1.0}});
  return a;
}

}  // namespace

// The walker entry must stay first in the list: braces are evaluated left to right, and keep fills
// both pointers before walks and growth dereference them.
std::unique_ptr<fw::Node> Character::build_scene() {
  using namespace fw::build;
  fw::Node2D* walker = nullptr;
  fw::Node2D* figure = nullptr;
  return with(std::make_unique<Character>(), {},
              {keep(walker, node2d("Walker", {}, {keep(figure, node2d("Figure"))})),
               animation_player("PlayerAnimation", {.animations = walks(*walker)}),
               animation_player("StageAnimation", {.animations = {{"grow", growth(*figure)}}}),
               timer("CDBeforeCharacterLeave", {.wait = 1.6, .one_shot = true}),
               make::sfx("FemaleHUm", "hum.wav"), make::sfx("FemalAngry", "angry.wav")});
}

}  // namespace game
