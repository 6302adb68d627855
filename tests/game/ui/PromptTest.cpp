/*
 * Drives one prompt, added under the tree's root, with pointer and keyboard and collects what its
 * done signal reports. Showing it pauses the tree and records whether it was paused already;
 * answering emits the caller's code with yes or no, and lifts the pause only if the prompt made
 * it. The card closes with an animation, so the tests step frames before clicking a freshly opened
 * card and before looking at a closed one.
 */
#include <string>
#include <utility>
#include <vector>

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "game/ui/Prompt.h"
#include "game/shop/ShopFixture.h"

namespace gametest {
namespace {

using fw::Value;

class PromptTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    prompt = tree->root()->add_child(game::Prompt::build_scene());
    auto* p = dynamic_cast<game::Prompt*>(prompt);
    ASSERT_NE(p, nullptr);
    self = p;
    // Keeps every emission, not just the latest, so a test can tell one answer from two by the
    // size of the list.
    self->done.connect([this](const Value& code, bool yes) { answers.emplace_back(code, yes); });
    frames(1);
  }
  // Takes a name relative to the panel, so "Confirm" looks up "Root/Panel/Confirm".
  fw::Button* button(const char* name) {
    return self->find_as<fw::Button>(std::string("Root/Panel/") + name);
  }

  fw::Node* prompt = nullptr;
  game::Prompt* self = nullptr;
  std::vector<std::pair<Value, bool>> answers;
};

TEST_F(PromptTest, StartsHiddenAndAnswersWithTheCallersCode) {
  EXPECT_FALSE(self->find_as<fw::Control>("Root")->visible());
  self->change_title("Overwrite?");
  self->show_prompt(Value("slot-2"), "Overwrite 2 - HARD JUL-3?", false, "Overwrite", "Keep it");
  frames(20);
  EXPECT_TRUE(self->find_as<fw::Control>("Root/Panel")->is_visible_in_tree());
  EXPECT_EQ(self->find_as<fw::Label>("Root/Panel/Title")->text(), "Overwrite?");
  EXPECT_EQ(self->find_as<fw::Label>("Root/Panel/Content")->text(), "Overwrite 2 - HARD JUL-3?");
  EXPECT_EQ(self->find_as<fw::Label>("Root/Panel/Confirm/Label")->text(), "Overwrite");
  EXPECT_EQ(self->find_as<fw::Label>("Root/Panel/Decline/Label2")->text(), "Keep it");
  EXPECT_FALSE(button("Decline2")->visible());

  click(button("Confirm"));
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(Value("slot-2"), true));
  EXPECT_FALSE(self->showing);
  // The buttons go dead with the answer itself, ahead of the closing animation, while the card can
  // still be seen.
  for (const char* b : {"Confirm", "Decline", "Decline2"}) EXPECT_TRUE(button(b)->disabled()) << b;
  frames(30);  // it closes with its animation, then goes out of sight
  EXPECT_FALSE(self->find_as<fw::Control>("Root")->visible());
}

TEST_F(PromptTest, LeavesAPauseItDidNotMakeToItsCaller) {
  struct Case {
    bool paused_before;
    const char* answer;
    bool paused_after;
  };
  const Case cases[] = {
      {false, "Confirm", false},
      {false, "Decline", false},
      {true, "Confirm", true},
      {true, "Decline", true},
      // The same element shown again over a running game unpauses after the answer: each
      // showing records the pause afresh.
      {false, "Decline", false},
  };
  // The same prompt serves all cases in turn, so a pause remembered from one showing would surface
  // in the next. The last case follows two that began paused: had pause_override stayed true from
  // them, the tree would still be paused after its Decline.
  for (const Case& c : cases) {
    tree->set_paused(c.paused_before);
    self->show_prompt(Value(1), "Quit?");
    EXPECT_TRUE(tree->paused());
    // pause_override holds the state found before showing, since the tree itself is paused by now
    // in either case.
    EXPECT_EQ(self->pause_override, c.paused_before);
    frames(20);
    click(button(c.answer));
    EXPECT_EQ(tree->paused(), c.paused_after) << c.answer << " paused before " << c.paused_before;
    EXPECT_EQ(answers.back().second, std::string(c.answer) == "Confirm");
    // Lets the card finish closing before the next case shows it again.
    frames(20);
  }
  EXPECT_EQ(answers.size(), std::size(cases));
}

TEST_F(PromptTest, NoticeFormShowsOnlyTheDismissButtonWithTheDeclineButtonsOwnText) {
  self->show_prompt(Value(), "The game could not be saved.", true, "Yes", "Not this caption");
  frames(20);
  EXPECT_FALSE(button("Confirm")->visible());
  EXPECT_FALSE(button("Decline")->visible());
  ASSERT_TRUE(button("Decline2")->is_visible_in_tree());
  // The dismiss button copies the caption Decline has at that moment, and the decline text passed
  // with a notice is ignored.
  EXPECT_EQ(button("Decline2")->text(), button("Decline")->text());
  EXPECT_NE(button("Decline2")->text(), "Not this caption");
  // The keyboard answers it as well as the pointer does.
  EXPECT_TRUE(button("Decline2")->has_focus());
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, true));
  tree->push_input(fw::InputEvent::key_event(fw::keys::Return, false));
  frames(1);
  ASSERT_EQ(answers.size(), 1u);
  // Dismissing a notice counts as a no, so a caller listening to done gets false and never a yes.
  EXPECT_FALSE(answers[0].second);
  EXPECT_FALSE(tree->paused());

  // Back to the question form: both answers again.
  frames(20);
  // Leaving out the third argument asks for the question form, which must undo the visibility the
  // notice set on all three buttons.
  self->show_prompt(Value(), "Delete?");
  frames(20);
  EXPECT_TRUE(button("Confirm")->visible());
  EXPECT_TRUE(button("Decline")->visible());
  EXPECT_FALSE(button("Decline2")->visible());
}

TEST_F(PromptTest, APressWhileItClosesIsNoSecondAnswer) {
  self->show_prompt(Value(7), "Sure?");
  frames(20);
  // The point is taken once, while the card is fully open, so both clicks land on the same spot
  // whatever the closing animation does to the button.
  const fw::Vec2 at = centre(button("Confirm"));
  click(at);
  click(at);  // the card is still fading out under the pointer
  EXPECT_EQ(answers.size(), 1u);
}

}  // namespace
}  // namespace gametest
