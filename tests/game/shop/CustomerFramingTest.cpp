// The customer framed on the shop screen: however much she has grown and whatever she is doing,
// her head stays whole between the readouts and the counter with some of her body showing,
// and her walks begin and end off the screen.
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "framework/render/AssetMetrics.h"
#include "framework/render/Sprite.h"
#include "framework/scene/AnimationPlayer.h"
#include "game/Character.h"
#include "game/ReadoutLabel.h"

using fw::Rect2;
using fw::Value;
using fw::Vec2;

namespace gametest {
namespace {

// The canvas rectangle covering `r` drawn through `t`.
Rect2 bounds(const fw::Transform2D& t, const Rect2& r) {
  Vec2 lo{std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  Vec2 hi{-lo.x, -lo.y};
  for (Vec2 corner : {r.position, r.position + Vec2{r.size.x, 0}, r.position + Vec2{0, r.size.y}, r.end()}) {
    const Vec2 p = t.apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo, hi - lo};
}

Rect2 merged(const Rect2& a, const Rect2& b) {
  const Vec2 lo{std::min(a.position.x, b.position.x), std::min(a.position.y, b.position.y)};
  const Vec2 hi{std::max(a.end().x, b.end().x), std::max(a.end().y, b.end().y)};
  return {lo, hi - lo};
}

class CustomerFramingTest : public ShopTest {
 protected:
  void SetUp() override {
    // The real image sizes, so each part is measured as drawn.
    fw::set_metrics(&metrics_);
    ShopTest::SetUp();
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
  }

  void TearDown() override {
    ShopTest::TearDown();
    fw::set_metrics(nullptr);
  }

  // Opens the shop screen and measures what frames the customer.
  void open_map() {
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
    map = tree->current_scene();
    character = map->find_as<game::Character>("Character");
    ASSERT_NE(character, nullptr);
    readouts_bottom = 0;
    for (const char* name : {"HUD/Time", "HUD/KG", "HUD/RamenAccuracy", "HUD/Mood"}) {
      auto* r = map->find_as<game::ReadoutLabel>(name);
      ASSERT_NE(r, nullptr) << name;
      const Rect2 plaque{-game::ReadoutLabel::kTextOffset, game::ReadoutLabel::kPlaqueSize};
      readouts_bottom = std::max(readouts_bottom, bounds(r->global_transform(), plaque).end().y);
    }
    auto* table = map->find_as<fw::Control>("TableContent");
    ASSERT_NE(table, nullptr);
    counter_top = table->get_global_rect().position.y;
  }
  // A game restored with `who` at the counter at `stage`, no growth recorded yet.
  void open_restored(const std::string& who, const std::string& stage = "_body_type_0") {
    g().current_character = who;
    g().current_body_type = stage;
    open_map();
    seconds(1.0);  // "entered" has played
  }

  fw::Sprite* sprite(const char* path) const {
    return character->figure() ? character->figure()->find_as<fw::Sprite>(path) : nullptr;
  }
  Rect2 drawn(const fw::Sprite* s) const { return bounds(s->global_transform(), s->rect()); }
  // The head's whole frame, as drawn now.
  Rect2 head() const {
    const fw::Sprite* s = sprite("Body/Head/HeadSprite");
    return s ? drawn(s) : Rect2{};
  }
  // The whole figure: the frames of the body, the arm shown and the head.
  Rect2 figure_bounds() const {
    Rect2 r = head();
    for (const char* path : {"Body/BodySprite", "Body/Arm/ArmRest", "Body/Arm/ArmEat"})
      if (const fw::Sprite* s = sprite(path); s && s->is_visible_in_tree()) r = merged(r, drawn(s));
    return r;
  }

  // Puts the figure through every pose of its animations (sampled every 0.05 s) and hands each
  // to `check`; the figure is left breathing.
  void for_each_pose(const std::function<void(const std::string&, double)>& check) {
    fw::AnimationPlayer* anim = character->figure_player();
    ASSERT_NE(anim, nullptr);
    for (const char* name : {"idle", "eating", "angry"}) {
      anim->stop(true);
      anim->play(name);
      for (double t = 0; t <= anim->current_length() + 1e-9; t += 0.05) {
        anim->seek(t);
        check(name, t);
      }
    }
    anim->play("idle");
  }
  void expect_framed(const std::string& when) {
    for_each_pose([&](const std::string& pose, double t) {
      const Rect2 h = head();
      SCOPED_TRACE(when + ", " + pose + " at " + std::to_string(t) + " s");
      EXPECT_GE(h.position.y, readouts_bottom);
      EXPECT_LE(h.end().y, counter_top);
      EXPECT_GE(h.position.x, 0);
      EXPECT_LE(h.end().x, 1920);
      // Some of the body shows between her chin and the counter.
      EXPECT_GE(counter_top - h.end().y, 100);
    });
  }
  // One judged order, with the mood and stage rules the judge applies before the reaction.
  void judge(bool satisfied) {
    gp().mood_and_weight(satisfied);
    if (satisfied) gp().check_correct_order();
    pm().character_positive_comment.emit(satisfied);
  }

  fw::Node* map = nullptr;
  game::Character* character = nullptr;
  double readouts_bottom = 0;
  double counter_top = 0;

 private:
  fw::AssetMetrics metrics_;
};

TEST_F(CustomerFramingTest, AGrowingCustomerKeepsHerHeadBetweenTheReadoutsAndTheCounter) {
  // The last customer's leave asks for the ending screen; here the shop stays, so her figure
  // can be watched to the end.
  tree->registry().add(game::Globals::path_ending, [] { return std::unique_ptr<fw::Node>(); });
  for (const char* who : {"Marumi", "Tsubane"}) {
    SCOPED_TRACE(who);
    g().reset_global();
    open_restored(who);
    // A mood no run of bowls could bring down: she stays until her last stage sends her off.
    g().set_mood(1000);
    ASSERT_NO_FATAL_FAILURE(expect_framed("on arrival"));
    const Rect2 slim = head();
    double width = figure_bounds().size.x;
    // The 65th satisfied order brings the last stage, at which she leaves as she is.
    for (int order = 1; order <= 65; ++order) {
      judge(true);
      ASSERT_NEAR(character->figure()->scale().x, 1 + order * 0.01, 1e-9);
      // While she takes the bowl in (a new stage filling out), she never looks thinner than
      // before, and her head stays below the readouts.
      for (int f = 0; f < 36; ++f) {
        EXPECT_GE(figure_bounds().size.x, width - 1e-6) << order << " bowls, frame " << f;
        EXPECT_GE(head().position.y, readouts_bottom) << order << " bowls, frame " << f;
        frames(1);
      }
      ASSERT_NO_FATAL_FAILURE(expect_framed(std::to_string(order) + " bowls grown"));
      width = figure_bounds().size.x;
      if (HasFailure()) return;
    }
    EXPECT_EQ(g().current_body_type, "_body_type_5");
    // Grown about her brow: her head widened without drifting sideways.
    EXPECT_NEAR(head().center().x, slim.center().x, 1.0);
    EXPECT_GT(head().size.x, slim.size.x * 1.6);
  }
}

TEST_F(CustomerFramingTest, EveryStageShownAtItsOwnPlaceKeepsTheHeadInFrame) {
  // A game restored at a stage before any growth was recorded shows that stage's own figure
  // at the stage's own position and scale.
  for (const char* who : {"Marumi", "Tsubane"}) {
    for (int stage = 0; stage <= 5; ++stage) {
      const std::string key = "_body_type_" + std::to_string(stage);
      SCOPED_TRACE(std::string(who) + " " + key);
      g().reset_global();
      open_restored(who, key);
      const Value& entry = character->body_type[who][key];
      ASSERT_EQ(character->figure()->position(), entry["position"].as_vec2());
      ASSERT_EQ(character->figure()->scale(), entry["scale"].as_vec2());
      expect_framed(key);
    }
  }
}

TEST_F(CustomerFramingTest, WalksStartAndEndWhollyOffTheScreen) {
  open_map();
  ASSERT_EQ(character->player_animation()->current_animation(), "enter");
  frames(1);
  EXPECT_GT(figure_bounds().position.x, 1920) << "the first step is seen";

  // The largest customer there is walks out: her last step is off the left edge.
  seconds(3.0);
  g().set_mood(1000);
  for (int order = 1; order <= 65; ++order) judge(true);
  ASSERT_EQ(g().current_body_type, "_body_type_5");
  Rect2 last_step;
  for (int i = 0; i < 6 * 60; ++i) {
    fw::AnimationPlayer* walk = character->player_animation();
    if (walk->is_playing() && walk->current_animation() == "leave")
      last_step = figure_bounds();
    else if (last_step.size.x > 0)
      break;
    frames(1);
  }
  ASSERT_GT(last_step.size.x, 0) << "she never left";
  EXPECT_LT(last_step.end().x, 0);
}

}  // namespace
}  // namespace gametest
