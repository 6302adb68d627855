// The boot screen's hand-over to Globals and the disclaimer's reveal and Continue.
#include "MenusFixture.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/Label.h"
#include "game/intro/Disclaimer.h"
#include "sound/Sound.h"

namespace gametest {
namespace {

// Drives the boot screen into the disclaimer and checks what that leaves in Globals, how the
// note's reveal ends and when Continue leads on. The fixture keeps a copy of the build data, which
// is shared through a reference, so a test can overwrite it before calling boot(). Each test then
// works on the Disclaimer that boot() returns, stepping frames and sending input in order.
class BootTest : public MenusTest {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    saved_ = game::Intro::build();
    // The menu may not be built in this test program: any screen under its identifier will do.
    if (!tree->registry().has(game::Globals::path_menu))
      tree->registry().add(game::Globals::path_menu, [] { return std::make_unique<fw::Node>("Menu"); });
  }
  void TearDown() override {
    // Put back before the base class tears down, so a build set by one test doesn't reach the
    // next.
    game::Intro::build() = saved_;
    MenusTest::TearDown();
  }
  // One frame is enough for the boot screen to hand over. The checks here don't stop the test, and
  // the cast gives null on any other screen, so callers assert the result before using it.
  game::Disclaimer* boot() {
    EXPECT_TRUE(tree->set_current_scene(game::Intro::kId));
    frames(1);
    EXPECT_EQ(screen(), game::Disclaimer::kId);
    return dynamic_cast<game::Disclaimer*>(tree->current_scene());
  }
  game::Intro::Build saved_;
};

TEST_F(BootTest, BootHandsTheBuildToGlobalsAndGoesStraightToTheDisclaimer) {
  struct Case {
    bool developer;
    const char* version_name;
  };
  for (const Case& c : {Case{false, ""}, Case{true, "dev"}}) {
    SCOPED_TRACE(c.developer);
    // Emptied on each pass, so "dev" can only come from this boot and the release case starts from
    // an empty name.
    g().version_name.clear();
    game::Intro::build() = {"0.1.20", c.developer};
    ASSERT_NE(boot(), nullptr);
    EXPECT_FALSE(transition_busy()) << "the boot screen switches without the fade";
    EXPECT_EQ(g().version, "0.1.20");
    EXPECT_EQ(g().developer_version, c.developer);
    EXPECT_EQ(g().version_name, c.version_name);
    EXPECT_EQ(g().starting_scene, fw::Value("prologue"));
    EXPECT_EQ(g().starting_arc, fw::Value("sofia"));
  }
}

TEST_F(BootTest, TheNoteIsRevealedLetterByLetterAndNextShowsItWhole) {
  game::Disclaimer* d = boot();
  ASSERT_NE(d, nullptr);
  auto* hint = d->find_as<fw::Label>("Panel/Hint");
  ASSERT_NE(hint, nullptr);
  // Copied before any key is sent, to compare with the hint once the note is whole.
  const std::string revealing = hint->text();
  const int letters = d->content()->total_character_count();
  EXPECT_LT(d->content()->visible_characters(), letters / 10);
  // The reveal has to outlast these frames, or the count would already equal the total and Space
  // would have nothing left to finish.
  frames(30);
  const int partly = d->content()->visible_characters();
  EXPECT_GT(partly, 0);
  EXPECT_LT(partly, letters);
  key(fw::keys::Space);
  EXPECT_FALSE(d->anim()->is_playing());
  EXPECT_EQ(d->content()->visible_characters(), letters);
  EXPECT_EQ(screen(), game::Disclaimer::kId) << "the press that shows the note is not Continue";
  EXPECT_FALSE(transition_busy());
  // Once the note is whole the keyboard is on Continue, so the next Enter goes on, and the hint
  // says so instead of still offering to show the whole note.
  EXPECT_TRUE(d->continue_button()->has_focus());
  EXPECT_NE(hint->text(), revealing);
  EXPECT_NE(hint->text().find("Enter"), std::string::npos) << hint->text();
  key(fw::keys::Return);
  EXPECT_TRUE(d->animating_back);
  EXPECT_TRUE(transition_busy());
}

TEST_F(BootTest, ANoteLeftToRevealItselfAlsoHandsTheKeyboardToContinue) {
  game::Disclaimer* d = boot();
  ASSERT_NE(d, nullptr);
  // The extra 0.2 seconds carries the clock past the end of the reveal without any key.
  seconds(d->anim()->current_length() + 0.2);
  EXPECT_TRUE(d->continue_button()->has_focus());
  EXPECT_EQ(screen(), game::Disclaimer::kId);
}

TEST_F(BootTest, ContinueDuringTheRevealOnlyClicksThenLeadsToTheMenuWithTheFade) {
  game::Disclaimer* d = boot();
  ASSERT_NE(d, nullptr);
  // Emitted directly, so the handler runs whatever the pointer or focus is doing.
  d->continue_button()->pressed.emit();
  EXPECT_TRUE(game::sound().click()->is_playing());
  EXPECT_FALSE(d->animating_back);
  EXPECT_TRUE(d->anim()->is_playing());
  EXPECT_FALSE(transition_busy());

  // This press only completes the note; the click after it is the one that leaves.
  key(fw::keys::Return);
  frames(1);
  click(d->continue_button());
  EXPECT_TRUE(d->animating_back);
  EXPECT_TRUE(transition_busy());
  EXPECT_EQ(g().next_scene, fw::Value(game::Globals::path_menu));
  until_faded_in();
  EXPECT_EQ(screen(), game::Globals::path_menu);
}

}  // namespace
}  // namespace gametest
