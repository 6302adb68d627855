// The slide tutorial, and the plain walkthrough element placed on the shop screen.
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/SimpleWalkthrough.h"
#include "game/Tutorial.h"
#include "game/shop/ShopFixture.h"

using fw::Value;

namespace gametest {
namespace {

// Works the slide tutorial through its buttons and keys, then tries the plain phase element on a
// live shop table. The first fixture makes the tutorial the current scene and looks up its nodes
// by path through one cached pointer, which is only good for that load of the scene. Each test
// presses something, lets frames or seconds pass, and reads back the visible slides, the step
// label, the counter or the animation.
class TutorialTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(tree->set_current_scene(game::Tutorial::kId));
    frames(1);
    tutorial = dynamic_cast<game::Tutorial*>(tree->current_scene());
    ASSERT_NE(tutorial, nullptr);
  }
  // The names of the slides shown, in order.
  std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (fw::Control* s : tutorial->tutorial_dict)
      if (s->is_visible_in_tree()) out.push_back(s->name());
    return out;
  }
  fw::Control* button(const char* name) {
    return tutorial->find_as<fw::Control>(std::string("Panel/") + name);
  }
  fw::AnimationPlayer* anim() { return tutorial->find_as<fw::AnimationPlayer>("Panel/Anim"); }
  fw::CanvasItem* closing_card() { return tutorial->find_as<fw::CanvasItem>("Panel/Done"); }
  std::string step() { return tutorial->find_as<fw::Label>("Panel/Step")->text(); }

  game::Tutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, ContinueShowsTheSlidesInOrderThenClosesThePanel) {
  ASSERT_EQ(tutorial->tutorial_dict.size(), 4u);
  EXPECT_EQ(shown(), (std::vector<std::string>{"FirstTutorial"}));
  EXPECT_EQ(step(), "Step 1 of 4");
  // Entry i is what press i + 1 leaves on screen. For i = 0 the counter becomes 1 and the label
  // reads Step 2 of 4, as the counter starts at zero and the label at one.
  const std::vector<std::string> after[] = {{"SecondTutorial"}, {"ThirdTutorial"}, {"FourthTutorial"}};
  for (int i = 0; i < 3; ++i) {
    click(button("Continue"));
    EXPECT_EQ(tutorial->count, i + 1);
    EXPECT_EQ(shown(), after[i]);
    EXPECT_EQ(step(), "Step " + std::to_string(i + 2) + " of 4");
  }
  EXPECT_FALSE(closing_card()->is_visible_in_tree());

  // After the fourth slide: nothing left to show, and the panel closes with its card.
  click(button("Continue"));
  EXPECT_TRUE(shown().empty());
  // The counter stays at 3, the index of the last slide, so the fourth press does not step past
  // the list.
  EXPECT_EQ(tutorial->count, 3);
  EXPECT_EQ(anim()->current_animation(), "play");
  EXPECT_TRUE(anim()->is_playing());
  seconds(2);
  EXPECT_TRUE(closing_card()->is_visible_in_tree());
  EXPECT_EQ(closing_card()->modulate().a, 1.0);

  // Every further press plays the closing again; no slide comes back.
  click(button("Continue"));
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(anim()->is_playing());
  // A position near zero, after two seconds of closing, shows the animation started over.
  EXPECT_LT(anim()->current_position(), 0.1);
}

TEST_F(TutorialTest, TheKeyboardAloneReadsOnAndGoesBack) {
  // No click or Tab comes first, so this works only if Continue holds the focus from the start.
  for (int i = 0; i < 3; ++i) key(fw::keys::Return);
  EXPECT_EQ(shown(), (std::vector<std::string>{"FourthTutorial"}));
  // From Continue the focus reaches Return.
  for (int i = 0; i < 4 && !button("Return")->has_focus(); ++i) key(fw::keys::Tab);
  ASSERT_TRUE(button("Return")->has_focus());
  key(fw::keys::Return);
  seconds(2);
  EXPECT_EQ(tree->current_scene_id(), "game/Menu");
}

TEST_F(TutorialTest, ReturnLeavesForTheMenuFromAnySlide) {
  // Zero presses leave from the first slide, two from the third, and four from the panel after it
  // has closed.
  for (int presses : {0, 2, 4}) {
    SCOPED_TRACE(presses);
    ASSERT_TRUE(tree->set_current_scene(game::Tutorial::kId));
    frames(1);
    // Each pass loads the scene anew, so the pointer must be replaced before button() uses it.
    tutorial = dynamic_cast<game::Tutorial*>(tree->current_scene());
    for (int i = 0; i < presses; ++i) click(button("Continue"));
    click(button("Return"));
    seconds(2);  // the fade closes and opens again
    EXPECT_EQ(tree->current_scene_id(), "game/Menu");
  }
}

TEST_F(TutorialTest, EachSlideShowsItsPhotographWithRingsInsideIt) {
  for (std::size_t i = 0; i < tutorial->tutorial_dict.size(); ++i) {
    fw::Control* slide = tutorial->tutorial_dict[i];
    SCOPED_TRACE(slide->name());
    auto* shot = slide->find_as<fw::TextureRect>("Picture/Shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->texture(), game::Tutorial::kPictures[i]);
    auto* picture = slide->find_as<game::TutorialPicture>("Picture");
    ASSERT_FALSE(picture->callouts.empty());
    // Ring rectangles count from the picture's own corner, so the bounds start at zero; touching
    // an edge is allowed.
    const fw::Rect2 inside{{0, 0}, picture->size()};
    for (std::size_t c = 0; c < picture->callouts.size(); ++c) {
      const fw::Rect2 r = picture->callout_rect(c);
      EXPECT_TRUE(r.position.x >= 0 && r.position.y >= 0 && r.end().x <= inside.end().x &&
                  r.end().y <= inside.end().y);
      // One numbered point of text per ring.
      auto* point = slide->find_as<game::TutorialPoint>("Point" + std::to_string(c + 1));
      ASSERT_NE(point, nullptr);
      EXPECT_FALSE(point->find_as<fw::Label>("Text")->text().empty());
    }
    // With three rings, Point4 must be absent: no text point may lack its ring.
    EXPECT_EQ(slide->find_as<game::TutorialPoint>("Point" + std::to_string(picture->callouts.size() + 1)),
              nullptr);
  }
}

class SimpleWalkthroughTest : public ShopTest {};

TEST_F(SimpleWalkthroughTest, PhasesHideTheTableAndOnlyTheOpeningPhaseBringsTheNoodlesBack) {
  ASSERT_TRUE(tree->set_current_scene("game/Map"));
  frames(1);
  fw::Node* map = tree->current_scene();
  auto* guide = map->add_child(tree->registry().instance(game::SimpleWalkthrough::kId));
  auto* w = dynamic_cast<game::SimpleWalkthrough*>(guide);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(g().walkthrough_mode);
  // It teaches beside the table but is not the services' walkthrough.
  EXPECT_EQ(gp().walkthrough_node.get(), nullptr);

  const char* areas[] = {game::SimpleWalkthrough::kFoodArea, game::SimpleWalkthrough::kDrinkArea,
                         game::SimpleWalkthrough::kNoodleArea, game::SimpleWalkthrough::kSauceArea};
  auto visible = [&] {
    std::vector<bool> out;
    for (const char* a : areas) out.push_back(map->find_as<fw::CanvasItem>(a)->visible());
    return out;
  };
  ASSERT_EQ(visible(), (std::vector<bool>{true, true, true, true}));
  struct Case {
    int phase;
    std::vector<bool> visible;
  };
  // Phase 3 comes first to hide all four areas, so the noodles seen in phase 0, the third entry,
  // were truly brought back and not just left showing.
  for (const Case& c : {Case{3, {false, false, false, false}}, Case{0, {false, false, true, false}},
                        Case{1, {false, false, false, false}}}) {
    SCOPED_TRACE(c.phase);
    w->change_phase(c.phase);
    EXPECT_EQ(w->current_phase, c.phase);
    EXPECT_EQ(visible(), c.visible);
  }

  // The detached guide stays alive in this pointer until the test ends, so walkthrough mode must
  // go off on removal from the tree, not on destruction.
  std::unique_ptr<fw::Node> gone = map->remove_child(guide);
  EXPECT_FALSE(g().walkthrough_mode);
}

}  // namespace
}  // namespace gametest
