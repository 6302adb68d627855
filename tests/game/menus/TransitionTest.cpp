// The change of screen with the fade: the close-and-open cycle, requests made in each of its
// states, the pause, and the keys Globals answers on every screen.
#include <filesystem>
#include <set>

#include "MenusFixture.h"
#include "framework/app/DisplayServer.h"
#include "framework/core/Log.h"
#include "framework/scene/Node.h"
#include "game/SceneTransition.h"
#include "game/system/Assists.h"

namespace gametest {
namespace {

// A screen that pauses the game as it arrives, as a dialog screen does.
class PausingScreen : public fw::Node {
 public:
  PausingScreen() : fw::Node("Pausing") {}
  // The pause falls at the moment of the switch, before the opening fade has run, and nothing in
  // this class lifts it again.
  void enter_tree() override { tree()->set_paused(true); }
};

// Every test starts on test/A, and the plain screens carry their id as their name. They hold
// nothing that could affect the fade, so screen() and the animation's state tell the whole story.
class TransitionTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    // The id is captured by value because the factory runs long after the loop variable is gone.
    for (const char* id : {"test/A", "test/B", "test/C"})
      tree->registry().add(id, [id] { return std::make_unique<fw::Node>(id); });
    tree->registry().add("test/Pausing", [] { return std::make_unique<PausingScreen>(); });
    ASSERT_TRUE(tree->set_current_scene("test/A"));
  }
  fw::AnimationPlayer& anim() { return *g().transition()->anim(); }
};

// Length of the close in frames at 60 a second. Adding 0.5 rounds to the nearest frame; otherwise
// a product such as 23.999 would be cut to 23 and the checks would look one frame early.
constexpr int kOutroFrames = static_cast<int>(game::SceneTransition::kOutroSeconds * 60 + 0.5);

TEST_F(TransitionTest, CloseSwitchesAsTheOpeningStartsAndTheNewScreenIsShownWhileItOpens) {
  g().change_scene("test/B");
  EXPECT_EQ(g().next_scene, fw::Value("test/B"));
  EXPECT_EQ(anim().current_animation(), "outro");
  // Stops one frame short of the end, so the single frame after it pins the switch to the exact
  // last frame of the close.
  frames(kOutroFrames - 1);
  EXPECT_EQ(screen(), "test/A") << "the old screen stays while the veil closes";
  EXPECT_GT(g().transition()->cover(), 0.9);
  frames(1);
  EXPECT_EQ(screen(), "test/B");
  EXPECT_EQ(anim().current_animation(), "intro");
  EXPECT_GT(g().transition()->cover(), 0.9) << "the new screen arrives under a closed veil";
  until_faded_in();
  EXPECT_FALSE(transition_busy());
  EXPECT_EQ(g().transition()->cover(), 0.0);
  EXPECT_FALSE(g().transition()->veil()->visible()) << "a clear veil must not take clicks";
}

TEST_F(TransitionTest, ReducedMotionHalvesTheFade) {
  game::set_assist("reduced_motion", true);
  g().change_scene("test/B");
  // Half the frames, rounded up, plus one to spare: a close of 25 frames would get 13 + 1 = 14.
  frames((kOutroFrames + 1) / 2 + 1);
  EXPECT_EQ(screen(), "test/B");
  // Multiplying by 30 instead of 60 gives half the opening's frames, again with one to spare.
  frames(static_cast<int>(game::SceneTransition::kIntroSeconds * 30 + 0.5) + 1);
  EXPECT_EQ(g().transition()->cover(), 0.0);
  EXPECT_FALSE(transition_busy());
}

// The second request, made at different points of the cycle, always decides the screen shown.
TEST_F(TransitionTest, TheLastRequestWinsInEveryStateOfTheCycle) {
  struct Case {
    const char* what;
    int frames_before_second;  // after the first request
    bool restarts_close;       // the second request starts "outro" from its beginning
    bool a_shown_between;      // the first target is shown for a while
  };
  const Case cases[] = {
      {"while closing", kOutroFrames / 2, false, false},
      {"while opening", kOutroFrames + 5, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to the first screen without a fade, so both cases start their cycle from the same
    // place.
    ASSERT_TRUE(tree->set_current_scene("test/A"));
    g().change_scene("test/B");
    frames(c.frames_before_second);
    // Read just before the second request with no frame between, so an equal position afterwards
    // means the request left the running close alone.
    const double before = anim().current_position();
    g().change_scene("test/C");
    EXPECT_EQ(anim().current_animation(), "outro");
    if (c.restarts_close)
      EXPECT_EQ(anim().current_position(), 0.0);
    else
      EXPECT_EQ(anim().current_position(), before) << "the close goes on from where it is";
    std::set<std::string> seen;
    // Collects only what is shown after the second request. Mid-close, test/B must never appear;
    // mid-opening it is already up and stays until the new close ends. The limit of 200 keeps a
    // stuck fade from hanging the test.
    for (int i = 0; i < 200 && transition_busy(); ++i) {
      frames(1);
      seen.insert(screen());
    }
    EXPECT_EQ(screen(), "test/C");
    EXPECT_EQ(seen.count("test/B") > 0, c.a_shown_between);
  }
}

TEST_F(TransitionTest, ARequestUnpausesAtOnceAndAScreenThatPausesOnArrivalStillOpens) {
  tree->set_paused(true);
  g().change_scene("test/B");
  // No frame has run since the request, so the request itself lifts the pause.
  EXPECT_FALSE(tree->paused());
  tree->set_paused(true);  // paused again mid-close: the fade still runs to its end
  until_faded_in();
  EXPECT_EQ(screen(), "test/B");

  g().change_scene("test/Pausing");
  until_faded_in();
  EXPECT_EQ(screen(), "test/Pausing");
  EXPECT_TRUE(tree->paused());
  EXPECT_EQ(g().transition()->cover(), 0.0) << "the veil lifts over a paused screen";
}

TEST_F(TransitionTest, AnUnknownTargetIsLoggedAndTheScreenStays) {
  // Capturing starts before the request so that the message about the unknown id is caught.
  fw::log::Capture log;
  g().change_scene("test/Nowhere");
  until_faded_in();
  EXPECT_EQ(screen(), "test/A");
  EXPECT_TRUE(log.contains("test/Nowhere"));
}

TEST_F(TransitionTest, ScreenshotKeysWriteIndependentlyNamedPicturesEvenWhilePaused) {
  int captures = 0;
  // Supplies a 2 by 2 picture, 16 bytes at four per pixel, in place of a real frame, and counts
  // how often it is asked for.
  g().capture_frame = [&captures] {
    ++captures;
    fw::Image img;
    img.width = 2;
    img.height = 2;
    img.pixels.assign(2 * 2 * 4, 200);
    return std::optional<fw::Image>(img);
  };
  tree->set_paused(true);
  key(fw::keys::F12);
  key(fw::keys::PrintScreen);
  EXPECT_EQ(captures, 2);
  std::set<std::string> pictures;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().extension() == ".png") pictures.insert(e.path().stem().string());
  // The two keys come right after each other, so two files prove that the second picture did not
  // take the first one's name.
  ASSERT_EQ(pictures.size(), 2u);
  for (const std::string& name : pictures) {
    // Needed on its own, since the digits check below also passes for an empty name.
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find_first_not_of("0123456789"), std::string::npos) << name;
    // The number must fit in 32 unsigned bits, whose largest value is 4294967295.
    EXPECT_LE(std::stoull(name), 4294967295ull);
  }
}

TEST_F(TransitionTest, FullScreenKeysToggleTheWindowAndKeepTheChoice) {
  struct Case {
    int key;
    bool alt;
  };
  // The second key undoes the first, so both directions are tried and the window ends as it began.
  // The choice must agree in three places: the window, g() and the stored config.
  for (const Case& c : {Case{fw::keys::F11, false}, Case{fw::keys::Return, true}}) {
    const bool before = fw::display_server().fullscreen();
    key(c.key, c.alt);
    EXPECT_EQ(fw::display_server().fullscreen(), !before);
    EXPECT_EQ(g().full_screen, !before);
    EXPECT_EQ((*sv().load_database("config"))["full_screen"], fw::Value(!before));
  }
  // Enter without Alt, after the two toggles have brought the window back out of full screen.
  key(fw::keys::Return);
  EXPECT_FALSE(fw::display_server().fullscreen()) << "Enter alone is no full-screen key";
}

}  // namespace
}  // namespace gametest
