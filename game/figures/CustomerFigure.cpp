#include "game/figures/CustomerFigure.h"
#include "game/Roster.h"
#include "game/system/Assists.h"
#include "framework/scene/NamedChild.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "framework/render/Sprite.h"
#include "framework/scene/AnimationPlayer.h"

namespace game {

using fw::Animation;
using fw::Interpolation;
using fw::Sprite;
using fw::Vec2;

void CustomerFigure::ready() {
  auto* anim = fw::child<fw::AnimationPlayer>(*this, "AnimationPlayer");
  if (!anim) return;
  anim->animation_finished.connect(
      [anim](const std::string& name) {
        if (name != "idle") anim->play("idle");
      },
      this);
  anim->play("idle");
}

namespace {

// Part frames as the illustrator drew them: the body and the arms share a 640x560 frame, the
// head and the faces a 360x340 one whose top-left sits at (140, -195) in the body frame.
constexpr Vec2 kBodyFrame{640, 560};
constexpr Vec2 kHeadFrame{360, 340};
constexpr Vec2 kHeadInBody{140, -195};
// Where the chin rests in the head frame: the head turns and bobs around it.
constexpr Vec2 kChin{180, 330};
static_assert(CustomerFigure::kBodyBase - kBodyFrame.y + kHeadInBody.y == CustomerFigure::kHeadTop,
              "the head frame's top stands where the figure's frame says");

Sprite* part(fw::Node& parent, const char* name, const std::string& texture, Vec2 offset) {
  auto* s = parent.add<Sprite>(name, texture);
  s->set_centered(false);
  s->set_offset(offset);
  return s;
}

}  // namespace

std::unique_ptr<fw::Node> build_customer_figure(const std::string& name, const FigureLook& look) {
  const std::string& f = look.folder;
  const std::string stage = std::to_string(look.stage);
  auto figure = std::make_unique<CustomerFigure>(name);

  // The body stands centred under the growth centre; its node sits on the base of the body, so
  // breathing swells it upwards.
  auto* body = figure->add<fw::Node2D>("Body");
  body->set_position({CustomerFigure::kGrowthCentre.x, CustomerFigure::kBodyBase});
  const Vec2 body_offset{-kBodyFrame.x / 2, -kBodyFrame.y};
  part(*body, "BodySprite", f + "body_" + stage + ".png", body_offset);

  // The right arm is a child of its own node, pivoting at the shoulder, so a bite can lift it.
  auto* arm = body->add<fw::Node2D>("Arm");
  const Vec2 shoulder{394 - kBodyFrame.x / 2, 240 - kBodyFrame.y};
  arm->set_position(shoulder);
  Sprite* arm_rest = part(*arm, "ArmRest", f + "arm_right_" + stage + ".png", body_offset - shoulder);
  Sprite* arm_eat = part(*arm, "ArmEat", f + "arm_right_eating_" + stage + ".png", body_offset - shoulder);
  arm_eat->hide();

  auto* head = body->add<fw::Node2D>("Head");
  head->set_position(body_offset + kHeadInBody + kChin);
  part(*head, "HeadSprite", f + "head.png", -kChin);
  Sprite* face = part(*head, "Face", f + "face_neutral.png", -kChin);
  // The steam puffs out beside the head, by the ear, where neither the readouts above nor the
  // order ticket to the right can hide it.
  auto* puff = head->add<Sprite>("Puff", f + "puff.png");
  puff->set_position({kHeadFrame.x / 2 - 20, -kChin.y + 96});
  puff->hide();

  auto* anim = figure->add<fw::AnimationPlayer>("AnimationPlayer");
  CustomerFigure* fig = figure.get();
  auto body_scale = [body](const Vec2& s) { body->set_scale(s); };
  auto head_pos = [head](const Vec2& p) { head->set_position(p); };
  // Reduced motion keeps the head still (the faces still tell the mood).
  auto head_turn = [head](const double& r) { head->set_rotation(assists().reduced_motion ? 0.0 : r); };
  auto arm_turn = [arm](const double& r) { arm->set_rotation(r); };
  auto face_is = [face, f](const std::string& which) { face->set_texture(f + "face_" + which + ".png"); };
  auto eating_arm = [arm_rest, arm_eat](const bool& on) {
    arm_eat->set_visible(on);
    arm_rest->set_visible(!on);
  };
  const Vec2 head_rest = head->position();

  // A slow breath: the chest swells a little and lifts the head with it.
  {
    Animation a(3.2, true);
    a.track<Vec2>(body_scale, {{0.0, {1, 1}}, {1.6, {1.012, 1.022}}, {3.2, {1, 1}}}, Interpolation::Linear,
                  fig);
    a.track<Vec2>(head_pos, {{0.0, head_rest}, {1.6, head_rest + Vec2{0, -3}}, {3.2, head_rest}},
                  Interpolation::Linear, fig);
    anim->add_animation("idle", std::move(a));
  }
  // Three happy bites with the chopsticks, then a contented smile.
  {
    Animation a(2.6);
    a.track<bool>(eating_arm, {{0.0, true}, {2.1, false}}, Interpolation::Discrete, fig);
    a.track<std::string>(face_is,
                         {{0.0, "eating"},
                          {0.35, "happy"},
                          {0.7, "eating"},
                          {1.05, "happy"},
                          {1.4, "eating"},
                          {1.75, "happy"},
                          {2.6, "neutral"}},
                         Interpolation::Discrete, fig);
    a.track<double>(arm_turn,
                    {{0.0, 0.0},
                     {0.2, -0.12},
                     {0.35, 0.0},
                     {0.55, -0.12},
                     {0.7, 0.0},
                     {0.9, -0.12},
                     {1.05, 0.0},
                     {1.25, -0.12},
                     {1.4, 0.0}},
                    Interpolation::Linear, fig);
    a.track<double>(
        head_turn,
        {{0.0, 0.0}, {0.35, 0.04}, {0.7, -0.02}, {1.05, 0.04}, {1.4, -0.02}, {1.75, 0.03}, {2.6, 0.0}},
        Interpolation::Linear, fig);
    a.track<Vec2>(body_scale, {{0.0, {1, 1}}, {1.8, {1, 1}}, {2.1, {1.03, 0.985}}, {2.6, {1, 1}}},
                  Interpolation::Linear, fig);
    anim->add_animation("eating", std::move(a));
  }
  // A huff: angry face, a shake of the head, a puff of steam that swells and fades.
  {
    Animation a(2.2);
    a.track<std::string>(face_is, {{0.0, "angry"}, {2.2, "neutral"}}, Interpolation::Discrete, fig);
    a.track<double>(head_turn,
                    {{0.0, 0.0},
                     {0.12, 0.07},
                     {0.24, -0.07},
                     {0.36, 0.06},
                     {0.48, -0.06},
                     {0.6, 0.04},
                     {0.72, -0.03},
                     {0.84, 0.0}},
                    Interpolation::Linear, fig);
    a.track<bool>([puff](const bool& on) { puff->set_visible(on); }, {{0.0, true}, {1.8, false}},
                  Interpolation::Discrete, fig);
    a.track<Vec2>([puff](const Vec2& s) { puff->set_scale(s); },
                  {{0.0, {0.3, 0.3}}, {0.5, {1.0, 1.0}}, {1.8, {1.25, 1.25}}}, Interpolation::Linear, fig);
    a.track<fw::Color>([puff](const fw::Color& c) { puff->set_modulate(c); },
                       {{0.0, {1, 1, 1, 0}}, {0.3, {1, 1, 1, 1}}, {1.2, {1, 1, 1, 1}}, {1.8, {1, 1, 1, 0}}},
                       Interpolation::Linear, fig);
    a.track<fw::Color>(
        [body](const fw::Color& c) { body->set_modulate(c); },
        {{0.0, {1, 1, 1, 1}}, {0.2, {1, 0.86, 0.84, 1}}, {1.0, {1, 0.86, 0.84, 1}}, {1.6, {1, 1, 1, 1}}},
        Interpolation::Linear, fig);
    anim->add_animation("angry", std::move(a));
  }
  return figure;
}

void register_customer_figures(fw::SceneRegistry& registry) {
  for (const roster::Customer& customer : roster::customers()) {
    std::vector<std::string> added;
    const auto add = [&](const std::string& id, int look) {
      if (std::find(added.begin(), added.end(), id) != added.end()) return;
      added.push_back(id);
      const std::string name = id.substr(id.rfind('/') + 1);
      const FigureLook figure_look{customer.parts, look};
      registry.add(id, [name, figure_look] { return build_customer_figure(name, figure_look); });
    };
    add(customer.idle_scene, 0);
    for (const roster::Stage& stage : customer.stages) add(stage.scene, stage.look);
  }
}

}  // namespace game
