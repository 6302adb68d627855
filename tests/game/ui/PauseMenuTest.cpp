#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/io/Capture.h"
#include "framework/render/OffscreenRenderer.h"
#include "framework/ui/TextureRect.h"
#include "game/ui/Confirmation.h"
#include "game/TableContent/OrderScenes.h"
#include "game/system/Save.h"
#include "game/decision_boxes/DecisionBox.h"
#include "game/ui/MenuFixture.h"
#include "game/ui/PauseMenu.h"

namespace gametest {
namespace {

using fw::Value;

class PauseMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    game::register_order_scenes(tree->registry());
    g().reset_global();
    g().difficulty = "normal";
    g().game_mode("normal");
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
    frames(2);
    menu = tree->current_scene()->find_as<game::PauseMenu>("PauseMenu");
    ASSERT_NE(menu, nullptr);
  }
  fw::Button* b(const char* path) { return menu->button(path); }
  game::DecisionBox* box() { return menu->decision_box(); }
  // Presses through the pointer, then lets the panel's animation play.
  void press_button(const char* path) {
    click(b(path));
    frames(25);
  }

  game::PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, PauseButtonPausesAndResumeGoesOn) {
  press_button("Hud/PauseBtn");
  EXPECT_TRUE(menu->showing);
  EXPECT_TRUE(tree->paused());
  press_button("Root/Main/Resume");
  EXPECT_FALSE(menu->showing);
  EXPECT_FALSE(tree->paused());
  EXPECT_FALSE(menu->find_as<fw::Control>("Root")->visible());
}

TEST_F(PauseMenuTest, EscapeOpensAndClosesItAndBacksOutOfItsPanelsFirst) {
  key(fw::keys::Escape);
  EXPECT_TRUE(menu->showing);
  frames(25);
  press_button("Root/Main/Load");
  ASSERT_TRUE(menu->load_menu()->showing);
  key(fw::keys::Escape);  // the panel first
  EXPECT_FALSE(menu->load_menu()->showing);
  EXPECT_TRUE(menu->showing);
  frames(25);
  key(fw::keys::Escape);
  EXPECT_FALSE(menu->showing);
  EXPECT_FALSE(tree->paused());
}

TEST_F(PauseMenuTest, LosingTheWindowFocusPausesOnlyARunningGame) {
  g().focus_lost.emit();
  EXPECT_TRUE(menu->showing);
  EXPECT_TRUE(tree->paused());
  press_button("Root/Main/Resume");

  // A dialog that holds the game still (the condiment notice, a prompt) is left alone.
  tree->set_paused(true);
  g().focus_lost.emit();
  EXPECT_FALSE(menu->showing);
  key(fw::keys::Escape);
  EXPECT_FALSE(menu->showing);
  EXPECT_TRUE(tree->paused());
}

TEST_F(PauseMenuTest, SavingIntoSlotFourClosesEverythingAndLaterSavesGoThere) {
  press_button("Hud/PauseBtn");
  press_button("Root/Main/Save");
  game::LoadMenu* slots = menu->load_menu();
  ASSERT_TRUE(slots->showing);
  EXPECT_TRUE(slots->save_mode);
  // Save and Load do nothing while a panel is open.
  menu->load_pressed();
  EXPECT_TRUE(slots->save_mode);

  click(slots->entry(4));
  EXPECT_TRUE(slot_file(4));
  EXPECT_FALSE(slots->showing);
  EXPECT_FALSE(menu->showing);
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(sv().save_name, "noodle4");
  g().correct_orders = 7;
  sv().update_save();
  EXPECT_EQ((*sv().load_database("noodle4"))["correct_orders"], Value(7));
}

// Loading a slot over a running order: the screen is built again and its customer orders
// afresh; the order that was open before is gone, not added to the new one.
TEST_F(PauseMenuTest, LoadingASlotMidOrderDropsTheOrderThatWasOpen) {
  // Every order holds exactly one noodle and one drink.
  auto count = [this](const char* prefix) {
    int n = 0;
    for (const std::string& item : pm().customer_order_item) n += item.rfind(prefix, 0) == 0;
    return n;
  };
  seconds(12);  // the customer walks in and asks
  ASSERT_EQ(count("Noodle_"), 1) << "an order is open";
  press_button("Hud/PauseBtn");
  press_button("Root/Main/Save");
  click(menu->load_menu()->entry(1));
  frames(2);
  ASSERT_TRUE(slot_file(1));

  tree->current_scene()->add<fw::Node>("BeforeTheLoad");
  key(fw::keys::Escape);
  frames(25);
  press_button("Root/Main/Load");
  click(menu->load_menu()->entry(1));
  frames(2);
  EXPECT_EQ(tree->current_scene()->find("BeforeTheLoad"), nullptr)
      << "the shop was built again from the slot";
  menu = tree->current_scene()->find_as<game::PauseMenu>("PauseMenu");
  seconds(12);
  EXPECT_EQ(count("Noodle_"), 1);
  EXPECT_EQ(count("Drink_"), 1);
  EXPECT_EQ(bowl().bowl_item.size(), 0u);
}

TEST_F(PauseMenuTest, DecliningTheDecisionBoxGivesBackThePauseItFound) {
  struct Case {
    const char* opened_from;
    bool paused_after_no;
  };
  for (const Case& c : {Case{"Root/Main/Menu", true}, Case{"DecisionBox/MenuBtn", false}}) {
    SCOPED_TRACE(c.opened_from);
    if (std::string(c.opened_from) == "Root/Main/Menu") press_button("Hud/PauseBtn");
    press_button(c.opened_from);
    ASSERT_TRUE(box()->showing());
    EXPECT_TRUE(tree->paused());
    click(box()->nope_button());
    frames(25);
    EXPECT_FALSE(box()->showing());
    EXPECT_EQ(tree->paused(), c.paused_after_no);
    EXPECT_EQ(menu->showing, c.paused_after_no);  // still under the pause menu
    if (menu->showing) press_button("Root/Main/Resume");
    EXPECT_FALSE(tree->paused());
  }
}

TEST_F(PauseMenuTest, YesGoesToTheMenuWithoutSavingAndTheSlotKeepsItsLastSave) {
  g().correct_orders = 4;
  ASSERT_TRUE(sv().update_save("noodle1"));
  g().correct_orders = 11;  // played on, not saved
  press_button("Hud/PauseBtn");
  press_button("Root/Main/Menu");
  click(box()->yes_button());
  seconds(0.7);  // the screen changes behind the fade
  EXPECT_EQ(tree->current_scene_id(), "game/Menu");
  EXPECT_FALSE(tree->paused());
  EXPECT_EQ(g().correct_orders, 0);  // the play-through in memory is reset
  EXPECT_EQ((*sv().load_database("noodle1"))["correct_orders"], Value(4));
  ASSERT_TRUE(sv().load_save("noodle1"));
  EXPECT_EQ(g().correct_orders, 4);
}

TEST_F(PauseMenuTest, QuitAsksTheProgramToEndAtOnce) {
  game::harness::SignalRecorder asked(g().quit_requested);
  press_button("Hud/PauseBtn");
  click(b("Root/Main/Quit"));
  EXPECT_EQ(asked.count(), 1u);
  EXPECT_FALSE(slot_file(1));  // nothing is saved
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

TEST_F(PauseMenuTest, ASaveKeepsAPictureOfTheShopWithoutTheMenusOverIt) {
  namespace fs = std::filesystem;
  sv().thumbnails = true;
  // The shop as it stands, held still: what a save made from the pause menu must show.
  tree->set_paused(true);
  ASSERT_TRUE(sv().write_thumbnail("noodle3"));
  const std::optional<fw::Image> shop = fw::load_image(dir / "noodle3.png");
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->width, 240);
  EXPECT_EQ(shop->height, 135);

  menu->show_menu(true);
  frames(25);
  menu->save_pressed();
  frames(25);
  // The screen itself shows the menus now.
  const std::optional<fw::Image> seen = fw::OffscreenRenderer::render(
      tree->current_scene(), {1920, 1080}, fw::Color(0, 0, 0, 1), game::Save::kThumbnailScale);
  ASSERT_TRUE(seen);
  EXPECT_NE(seen->pixels, shop->pixels);
  click(menu->load_menu()->entry(2));
  ASSERT_TRUE(slot_file(2));
  const std::optional<fw::Image> saved = fw::load_image(dir / "noodle2.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->pixels, shop->pixels);

  // The record keeps exactly the keys of a save made without a picture.
  sv().thumbnails = false;
  ASSERT_TRUE(sv().update_save("noodle4"));
  EXPECT_FALSE(fs::exists(dir / "noodle4.png"));
  auto keys = [&](const char* slot) {
    std::vector<std::string> out;
    const Value record = *sv().load_database(slot);
    for (const auto& [k, v] : record.as_table()) out.push_back(k);
    return out;
  };
  EXPECT_EQ(keys("noodle2"), keys("noodle4"));

  // The slot list shows the picture beside its slot, the emblem beside one without a picture
  // and beside one whose picture was cut short (pictures are not synced to the disk).
  std::ofstream(dir / "noodle4.png") << "\x89PNG";
  frames(30);
  menu->show_menu(true);
  frames(25);
  menu->load_pressed();
  frames(25);
  game::LoadMenu* slots = menu->load_menu();
  EXPECT_EQ(slots->entry(2)->picture()->texture(), sv().thumbnail_path("noodle2"));
  EXPECT_EQ(slots->entry(4)->picture()->texture(), "assets/icon.png");
  EXPECT_EQ(slots->entry(1)->picture()->texture(), "assets/icon.png");

  // Deleting the slot takes its picture to the trash with it.
  click(slots->entry(2)->trash());
  frames(20);
  click(slots->confirmation()->yes());
  EXPECT_EQ(trashed(), (std::vector<std::string>{"noodle2.dat", "noodle2.png"}));

  // A new play-through in a slot leaves no picture of the old one beside it.
  sv().new_save("noodle3");
  EXPECT_FALSE(fs::exists(dir / "noodle3.png"));

  // Nor does a save made away from the shop (the ending saves the play-through it restarted).
  sv().thumbnails = true;
  ASSERT_TRUE(sv().update_save("noodle1"));
  ASSERT_TRUE(fs::exists(dir / "noodle1.png"));
  tree->registry().add("test/Ending", [] { return std::make_unique<fw::Node>("GameEnding"); });
  ASSERT_TRUE(tree->set_current_scene("test/Ending"));
  frames(2);
  ASSERT_TRUE(sv().update_save("noodle1"));
  EXPECT_FALSE(fs::exists(dir / "noodle1.png"));
}

}  // namespace
}  // namespace gametest
