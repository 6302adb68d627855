/*
 * Raises toasts through the globals' notify() and reads the result back from the card, stepping
 * the tree by hand at 60 frames a second. A toast raised while none is playing starts within the
 * call; later ones wait in the queue until the one before has ended. The tests therefore check
 * some things straight after notify() and others only after enough frames for the animations to
 * run out. They cover order, pausing, scene changes, a missing icon and an unknown animation name.
 */
#include <string>
#include <vector>

#include "game/ServicesFixture.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"

namespace gametest {
namespace {

using fw::Value;

class NotificationTest : public ServicesTest {
 protected:
  game::Notification& toast() { return *g().toast; }
  game::NotifUI& card() { return *toast().card(); }
  // Game time moves only by these steps: 60 frames are one second to the animations, however long
  // the test really takes.
  void frames(int n) {
    for (int i = 0; i < n; ++i) tree->frame(1.0 / 60);
  }
};

TEST_F(NotificationTest, GlobalsOwnsOneToastOnALayerAboveTheScreens) {
  ASSERT_NE(g().toast, nullptr);
  EXPECT_EQ(g().toast->parent(), &g());
  EXPECT_GT(g().toast->layer(), 100);
  EXPECT_EQ(game::Notification::DEFAULT_ANIM, std::string("top-right-slide"));
  EXPECT_TRUE(toast().player()->has_animation(game::Notification::DEFAULT_ANIM));
}

TEST_F(NotificationTest, ToastsRaisedInOneFramePlayOneAfterAnotherInOrder) {
  g().notify("First", Value("One"));
  g().notify("Second");  // no title
  g().notify("Third", Value("Three"));
  EXPECT_TRUE(toast().notifying);
  // The first toast is already playing and has left the queue, so three calls leave two waiting.
  ASSERT_EQ(toast().queue.size(), 2u);

  struct Seen {
    std::string text;
    bool title_shown;
    std::string title;
    int frame;
  };
  std::vector<Seen> seen;
  std::string last;
  // Gives up after 1200 frames, or 20 seconds of game time, so a stuck queue fails the count below
  // instead of hanging.
  for (int i = 0; i < 60 * 20 && seen.size() < 3; ++i) {
    const std::string now = card().content()->text();
    // A new toast is recognised by its changed text, so the three messages must differ from their
    // neighbours. The card is read before the frame is stepped, which records the first toast at
    // frame 0.
    if (toast().notifying && now != last) {
      seen.push_back({now, card().title()->visible(), card().title()->text(), i});
      last = now;
    }
    frames(1);
  }
  ASSERT_EQ(seen.size(), 3u);
  // Each starts only once the one before has played to its end.
  const int length =
      static_cast<int>(toast().player()->animation(game::Notification::DEFAULT_ANIM)->length() * 60);
  EXPECT_GE(seen[1].frame - seen[0].frame, length);
  EXPECT_GE(seen[2].frame - seen[1].frame, length);
  EXPECT_EQ(seen[0].text, "First");
  EXPECT_TRUE(seen[0].title_shown);
  EXPECT_EQ(seen[1].text, "Second");
  EXPECT_FALSE(seen[1].title_shown);  // a null title hides the title label
  EXPECT_EQ(seen[2].text, "Third");
  EXPECT_TRUE(seen[2].title_shown);  // and the next titled one shows it again
  EXPECT_EQ(seen[2].title, "Three");

  frames(60 * 5);
  EXPECT_FALSE(toast().notifying);
  EXPECT_TRUE(toast().queue.empty());
  EXPECT_FALSE(card().visible());
}

TEST_F(NotificationTest, PlaysWhileTheGameIsPausedAndAcrossAChangeOfScreen) {
  tree->registry().add("test/A", [] { return std::make_unique<fw::Node>("A"); });
  tree->registry().add("test/B", [] { return std::make_unique<fw::Node>("B"); });
  ASSERT_TRUE(tree->set_current_scene("test/A"));
  tree->set_paused(true);
  g().notify("Saved", Value("Game"));
  g().notify("Queued");
  tree->change_scene_to("test/B");
  // Ten seconds cover both toasts one after the other, as well as the change of screen.
  frames(60 * 10);
  EXPECT_EQ(tree->current_scene_id(), "test/B");
  EXPECT_FALSE(toast().notifying);
  EXPECT_TRUE(toast().queue.empty());
  EXPECT_EQ(card().content()->text(), "Queued");
}

TEST_F(NotificationTest, AnIconThatDoesNotExistKeepsThePreviousOne) {
  g().notify("a", Value(), game::Notification::DEFAULT_ANIM, "assets/test_icon.png");
  EXPECT_EQ(card().icon()->texture(), "assets/test_icon.png");
  // The first toast has to end here. Otherwise the second would only be queued, and the icon check
  // would pass without the missing file having been tried.
  frames(60 * 5);
  g().notify("b", Value(), game::Notification::DEFAULT_ANIM, "assets/no_such_icon.png");
  EXPECT_EQ(card().icon()->texture(), "assets/test_icon.png");
}

TEST_F(NotificationTest, AnUnknownPlacementDoesNotBlockTheQueue) {
  g().notify("lost", Value(), "sideways-spin");
  // The flag has to stay down after the failed start, or the next toast would queue behind one
  // that never ends.
  EXPECT_FALSE(toast().notifying);
  g().notify("next");
  EXPECT_TRUE(toast().notifying);
  EXPECT_EQ(card().content()->text(), "next");
}

}  // namespace
}  // namespace gametest
