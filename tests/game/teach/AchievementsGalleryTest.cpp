// The achievements gallery: every card in table order, red until its ending is reached.
#include <string>
#include <vector>

#include "framework/ui/GridContainer.h"
#include "framework/ui/Label.h"
#include "game/shop/ShopFixture.h"
#include "game/system/Achievements.h"
#include "game/ui/AchievementsGallery.h"
#include "game/ui/NotifUI.h"

using fw::Value;

namespace gametest {
namespace {

// Opens the achievements gallery on prepared progress and checks its cards, their layout and the
// ways back to the menu. open makes the gallery the current scene and runs one frame before
// returning it, or returns null if the current scene is something else. Progress has to be written
// to ACHIEVEMENTS before that call for the cards to show it.
class GalleryTest : public ShopTest {
 protected:
  game::AchievementsGallery* open() {
    tree->set_current_scene(game::AchievementsGallery::kId);
    frames(1);
    return dynamic_cast<game::AchievementsGallery*>(tree->current_scene());
  }
};

TEST_F(GalleryTest, CardsFollowTheTableAndOnlyReachedOnesAreUntinted) {
  // "neutral" was reached but not announced; "caught2" was announced once.
  g().ACHIEVEMENTS->achievements_data =
      Value::Table{{"seen", Value::List{"caught2"}}, {"neutral", 2}, {"caught2", 1}, {"other", 1}};
  game::AchievementsGallery* gallery = open();
  ASSERT_NE(gallery, nullptr);
  auto* grid = gallery->find_as<fw::GridContainer>("Panel/GridContainer");
  ASSERT_NE(grid, nullptr);
  // "other" has a count in the data but no card, so it adds neither a fifth child nor one to the
  // number of endings reached.
  ASSERT_EQ(grid->child_count(), 4u);

  struct Row {
    const char* title;
    const char* content;
    bool tinted;
  };
  // A card counts as reached by its count in the data, not by an entry in "seen": Return is
  // untinted although only "caught2" is listed there.
  const Row rows[] = {{"Relief", "You unlocked the good ending!", true},
                      {"Return", "You unlocked the neutral ending!", false},
                      {"Shameless", "You unlocked the adult ending!", false},
                      {"What!?", "You unlocked the idiot ending!", true}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].title);
    auto* card = dynamic_cast<game::NotifUI*>(grid->child(i));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title()->text(), rows[i].title);
    EXPECT_EQ(card->content()->text(), rows[i].content);
    const fw::Color expected = rows[i].tinted ? fw::Color(1, 0.1, 0.1, 1) : fw::Color(1, 1, 1, 1);
    EXPECT_EQ(card->modulate(), expected);
  }
  EXPECT_EQ(gallery->find_as<fw::Label>("Panel/Count")->text(), "2 of 4 endings reached");

  // Laid out as the player sees them: each card whole, inside the panel, none over another.
  fw::Gui::update_layout(tree->root());
  const fw::Rect2 panel = gallery->find_as<fw::Control>("Panel")->get_global_rect();
  for (std::size_t i = 0; i < 4; ++i) {
    const fw::Rect2 a = dynamic_cast<fw::Control*>(grid->child(i))->get_global_rect();
    EXPECT_EQ(a.size, game::NotifUI::kSize) << i;
    EXPECT_TRUE(a.position.x >= panel.position.x && a.end().x <= panel.end().x && a.end().y <= panel.end().y)
        << i;
    // Starting at i + 1 takes each pair once, six pairs for four cards.
    for (std::size_t j = i + 1; j < 4; ++j) {
      const fw::Rect2 b = dynamic_cast<fw::Control*>(grid->child(j))->get_global_rect();
      // Two cards overlap only if they do so on both axes; the strict comparisons let cards share
      // an edge.
      EXPECT_FALSE(a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
                   b.position.y < a.end().y)
          << "card " << i << " over card " << j;
    }
  }
}

TEST_F(GalleryTest, MenuLeadsBackToTheMainMenuByPointerOrKeyboard) {
  struct Case {
    const char* what;
    int key;  // 0: a click on Menu
  };
  for (const Case& c :
       {Case{"click", 0}, Case{"Return", fw::keys::Return}, Case{"Escape", fw::keys::Escape}}) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a value left by the one before cannot satisfy the check.
    g().next_scene = Value();
    game::AchievementsGallery* gallery = open();
    if (c.key == 0) {
      click(gallery->find_as<fw::Control>("Panel/Menu"));
    } else {
      // Nothing touched yet: the keyboard alone must find the way back.
      tree->push_input(fw::InputEvent::key_event(c.key, true));
      frames(1);
      // Press and release fall in separate frames, and the release leaves no key held down for the
      // next case.
      tree->push_input(fw::InputEvent::key_event(c.key, false));
      frames(1);
    }
    EXPECT_EQ(g().next_scene, Value("game/Menu"));
  }
}

}  // namespace
}  // namespace gametest
