// The speech box: order lines start the order when they end, reactions start nothing, and a
// line can be skipped only in its first three seconds.
#include "ShopFixture.h"
#include "framework/render/AssetMetrics.h"
#include "framework/ui/Theme.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/RichTextLabel.h"
#include "game/Dialog.h"
#include "game/SpeechBox.h"
#include "game/WalkthroughPhases.h"
#include "game/ui/HouseStyle.h"

namespace gametest {
namespace {

// Stands in for the walkthrough element of the walkthrough screen.
class PhaseLog : public fw::Node, public game::WalkthroughPhases {
 public:
  PhaseLog() : fw::Node("walkthrough") { set_unique_name(true); }
  void change_phase(int phase) override { phases.push_back(phase); }
  std::vector<int> phases;
};

// Puts the speech box on a bare screen holding just a cover and a phase log, so each test drives
// it through signals and checks what it does to those two and to the order.
class SpeechBoxTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    auto screen = std::make_unique<fw::Control>("Screen");
    cover = screen->add<fw::ColorRect>("Cover");
    // The spelling matters: the tag is matched as a string, and the shop screen's cover is looked
    // up by this same one.
    cover->add_tag("screnn_cover");
    walkthrough = screen->add_child(std::make_unique<PhaseLog>());
    screen->add_child(tree->registry().instance("game/SpeechBox"));
    screen->set_scene_root(true);
    // The tree takes over the screen here; `cover` and `walkthrough` are plain pointers into it,
    // good only while this scene lives.
    tree->change_scene_to_node(std::move(screen), "screen");
    frames(1);
    box = dynamic_cast<game::SpeechBox*>(tree->current_scene()->find("SpeechBox"));
    ASSERT_NE(box, nullptr);
    bowl().start_order_signal.connect([this] {
      ++orders;
      // Keeps how many phase changes had come before the order, so a test can tell which of the
      // two happened first.
      phases_when_ordered = walkthrough->phases.size();
    });
  }
  fw::BaseButton* skip() { return box->skip_button(); }

  game::SpeechBox* box = nullptr;
  fw::ColorRect* cover = nullptr;
  PhaseLog* walkthrough = nullptr;
  int orders = 0;
  std::size_t phases_when_ordered = 0;
};

TEST_F(SpeechBoxTest, TheOrderLineStartsTheOrderWhenItEndsEvenWhenSkipped) {
  EXPECT_FALSE(box->visible());
  pm().start_order_for_character();
  frames(1);
  EXPECT_TRUE(box->visible());
  const std::string line = box->text_label()->text();
  bool known = false;
  // Which line is spoken is left open; any entry's first content text will do.
  for (const auto& [key, entry] : game::dialog().dialog.as_table())
    known = known || entry["content"][0].as_text() == line;
  EXPECT_TRUE(known) << line;

  seconds(1.0);
  click(skip());
  EXPECT_FALSE(box->visible());
  EXPECT_FALSE(cover->visible());
  EXPECT_EQ(orders, 0);  // the line plays on, unseen, to its end
  const double left = box->anim()->current_length() - box->anim()->current_position();
  EXPECT_LE(left, 0.35) << "after a skip the order comes almost at once";
  // Stops 0.1 s short of the end, then steps 0.2 s across it: with 0.3 s left, 0.2 s passes
  // without an order and 0.4 s has brought it.
  seconds(left - 0.1);
  EXPECT_EQ(orders, 0);
  seconds(0.2);
  EXPECT_EQ(orders, 1);
}

TEST_F(SpeechBoxTest, SkipIsDisabledFromTheThreeSecondMarkOn) {
  pm().start_order_for_character();
  frames(1);
  fw::AnimationPlayer* anim = box->anim();
  // At 60 frames a second the next frame adds about 0.017 s, so the position is still some 0.03 s
  // under the limit.
  anim->seek(game::SpeechBox::kSkipLimit - 0.05);
  frames(1);
  EXPECT_FALSE(skip()->disabled());
  anim->seek(game::SpeechBox::kSkipLimit);
  frames(1);
  EXPECT_TRUE(skip()->disabled());
  click(skip());  // too late: nothing happens
  EXPECT_TRUE(box->visible());
}

TEST_F(SpeechBoxTest, AReactionShowsItsPoolAndStartsNoOrderButHidesTheCover) {
  // With the mode on, an order line would change the phase, so an empty log at the end says
  // something about reactions.
  g().walkthrough_mode = true;
  for (bool satisfied : {true, false}) {
    SCOPED_TRACE(satisfied);
    // The first round leaves the cover hidden; without showing it again the second round would
    // prove nothing.
    cover->show();
    pm().character_positive_comment.emit(satisfied);
    const fw::Value& pool =
        satisfied ? game::dialog().compliment_dialog_table : game::dialog().complain_dialog_table;
    bool known = false;
    for (const auto& [key, entry] : pool.as_table())
      known = known || entry["content"][0].as_text() == box->text_label()->text();
    EXPECT_TRUE(known);
    seconds(4.0);
    EXPECT_FALSE(box->visible());
    EXPECT_FALSE(cover->visible());
  }
  EXPECT_EQ(orders, 0);
  EXPECT_TRUE(walkthrough->phases.empty());
}

TEST_F(SpeechBoxTest, InTheWalkthroughTheOrderLineMovesToPhaseOneAfterTheOrder) {
  g().walkthrough_mode = true;
  pm().start_order_for_character();
  seconds(4.5);
  EXPECT_EQ(orders, 1);
  // Zero is also the starting value, so this only counts together with the check that an order
  // came.
  EXPECT_EQ(phases_when_ordered, 0u);
  EXPECT_EQ(walkthrough->phases, (std::vector<int>{1}));
}

TEST_F(SpeechBoxTest, EveryLineFitsOnTheBubblesPaperAboveItsSkipButton) {
  // Measured with the game's own fonts and look.
  fw::AssetMetrics metrics;
  // The metrics are a local object behind a global pointer, which must be cleared before the test
  // returns. The checks below are therefore EXPECTs: a failing ASSERT would leave at once and skip
  // the clean-up.
  fw::set_metrics(&metrics);
  game::HouseStyle::install();
  fw::RichTextLabel* text = box->text_label();
  const fw::Rect2 room = text->get_rect();
  // The paper of the bubble (turned to point right), inside its outline, in the bubble's frame.
  const double paper_left = 20 + 12, paper_right = 676 - 12;
  const double skip_top = skip()->get_rect().position.y;
  for (const fw::Value* pool : {&game::dialog().dialog, &game::dialog().compliment_dialog_table,
                                &game::dialog().complain_dialog_table}) {
    for (const auto& [key, entry] : pool->as_table()) {
      const std::string line = entry["content"][0].as_text();
      text->set_text(line);
      SCOPED_TRACE(line);
      EXPECT_LE(text->content_height(), room.size.y);
      EXPECT_LE(room.position.y + text->content_height(), skip_top);
      for (const auto& l : text->layout())
        for (const auto& piece : l.pieces) {
          // A piece's x counts from its line and the line's from the label, so adding the label's
          // own x gives the bubble's frame, where the paper runs from 32 to 664.
          EXPECT_GE(room.position.x + l.x + piece.x, paper_left);
          EXPECT_LE(room.position.x + l.x + piece.x + piece.width, paper_right);
        }
    }
  }
  fw::Theme::reset_current();
  fw::set_metrics(nullptr);
}

}  // namespace
}  // namespace gametest
