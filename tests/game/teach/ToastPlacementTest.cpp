// Toasts over the shop: a notice never covers what the player must keep reading while an order
// runs — the ticket, its timer, the soup gauge and SERVE — at any frame of its slide.
#include <string>
#include <vector>

#include "WalkthroughFixture.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"

using fw::Value;

namespace gametest {
namespace {

class ToastPlacementTest : public WalkthroughFixture {
 protected:
  void SetUp() override {
    WalkthroughFixture::SetUp();
    g().reset_global();
    open("game/Map");
    ASSERT_FALSE(g().walkthrough_mode);
  }
  // What must stay in view, each as the player sees it now.
  std::vector<std::pair<std::string, fw::Rect2>> keep_clear() {
    std::vector<std::pair<std::string, fw::Rect2>> out;
    auto add = [&](const char* what, fw::Node* n) {
      if (auto* c = dynamic_cast<fw::Control*>(n); c && c->is_visible_in_tree())
        out.push_back({what, c->get_global_rect()});
    };
    if (fw::Control* ticket = order_bowl()) {
      add("the ticket", ticket->find("Card"));
      add("the ticket's timer", ticket->find("Card/TimeOut"));
    }
    add("the soup gauge", screen->find("Bowl/ServingBowl/sauce_level_for_serving_bowl"));
    add("SERVE", serve_button());
    return out;
  }
};

TEST_F(ToastPlacementTest, ThreeAchievementsAnnouncedOverARunningOrderNeverCoverIt) {
  greet();
  ASSERT_TRUE(serving->order_open());
  ASSERT_EQ(keep_clear().size(), 4u);
  for (const char* ending : {"youwin", "neutral", "caught2"}) g().update_progress(ending);

  game::Notification& toast = *g().toast;
  game::NotifUI* card = toast.card();
  int shown_frames = 0;
  std::vector<std::string> titles;
  for (int frame = 0; frame < 60 * 16 && (toast.notifying || !toast.queue.empty()); ++frame) {
    frames(1);
    if (!card->is_visible_in_tree() || card->modulate().a <= 0) continue;
    if (titles.empty() || titles.back() != card->title()->text()) titles.push_back(card->title()->text());
    const fw::Rect2 at = card->get_global_rect();
    // Frames with the whole card on the canvas, where it is read.
    if (at.position.x >= 0 && at.position.y >= 0 && at.end().x <= 1920 && at.end().y <= 1080) ++shown_frames;
    for (const auto& [what, rect] : keep_clear())
      ASSERT_FALSE(overlaps(at, rect))
          << "frame " << frame << ": the toast \"" << card->title()->text() << "\" covers " << what;
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Relief", "Return", "Shameless"}));
  // Each was held in full view for its few seconds, not pushed off the screen.
  EXPECT_GT(shown_frames, 3 * 3 * 60);
  EXPECT_TRUE(serving->order_open());
}

}  // namespace
}  // namespace gametest
