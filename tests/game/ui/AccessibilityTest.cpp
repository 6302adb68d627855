// The accessibility page over the shop, worked as a player works it: each tick turns its assist
// on at once and keeps it, the page dims what lies behind it, and Close or Escape puts it away.
#include <memory>
#include <optional>

#include "framework/render/OffscreenRenderer.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "game/shop/ShopFixture.h"
#include "game/system/Assists.h"
#include "game/ui/Accessibility.h"

using fw::Value;

namespace gametest {
namespace {

class AccessibilityTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    tree->registry().add(game::Accessibility::kId, game::Accessibility::build_scene);
    auto screen = std::make_unique<fw::Control>("Screen");
    screen->set_rect({0, 0, 1920, 1080});
    screen->add<fw::ColorRect>("Ground", fw::Color(1, 1, 1, 1))->set_rect({0, 0, 1920, 1080});
    screen->add_child(tree->registry().instance(game::Accessibility::kId));
    screen->set_scene_root(true);
    tree->change_scene_to_node(std::move(screen), "screen");
    frames(1);
    page = tree->current_scene()->find_as<game::Accessibility>("Accessibility");
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->boxes().size(), game::Assists::entries().size());
  }
  void key(int code) {
    tree->push_input(fw::InputEvent::key_event(code, true));
    tree->push_input(fw::InputEvent::key_event(code, false));
    frames(1);
  }
  // How bright the white ground shows in a corner of the picture, well away from the card.
  int corner_brightness() {
    const std::optional<fw::Image> shot = fw::OffscreenRenderer::render(tree->root());
    if (!shot) return -1;
    return shot->pixel(40, 40)[0];
  }

  game::Accessibility* page = nullptr;
};

TEST_F(AccessibilityTest, EachTickTurnsItsAssistOnAndTheRecordKeepsIt) {
  EXPECT_FALSE(page->showing());
  page->open();
  seconds(0.5);
  EXPECT_LT(corner_brightness(), 180) << "the screen behind the page is dimmed";
  for (std::size_t i = 0; i < page->boxes().size(); ++i) {
    const char* key = game::Assists::entries()[i].key;
    SCOPED_TRACE(key);
    EXPECT_FALSE(game::assists().get(key));
    click(page->boxes()[i]);
    EXPECT_TRUE(game::assists().get(key));
    EXPECT_EQ((*sv().load_database("accessibility"))[key], Value(true));
  }
  click(page->boxes()[2]);
  EXPECT_FALSE(game::assists().reduced_motion);

  click(page->close_button());
  seconds(0.5);
  EXPECT_FALSE(page->showing());
  EXPECT_EQ(corner_brightness(), 255);

  // Opened again, the ticks show what is on; Escape closes it too.
  page->open();
  frames(2);
  EXPECT_TRUE(page->boxes()[0]->is_pressed());
  EXPECT_FALSE(page->boxes()[2]->is_pressed());
  key(fw::keys::Escape);
  seconds(0.5);
  EXPECT_FALSE(page->showing());
}

TEST_F(AccessibilityTest, ReducedMotionOpensDialogsInHalfTheTime) {
  auto* card = page->find_as<fw::Control>("Root/Panel");
  ASSERT_NE(card, nullptr);
  struct Case {
    bool reduced;
    bool open_after_9_frames;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.reduced ? "reduced motion" : "full motion");
    game::set_assist("reduced_motion", c.reduced);
    page->open();
    frames(9);  // 0.15 s of the 0.28 s opening
    EXPECT_EQ(card->scale().x == 1.0, c.open_after_9_frames) << card->scale().x;
    page->close();
    seconds(0.5);
  }
}

}  // namespace
}  // namespace gametest
