// The settings panel: what it shows when a screen with it is built, the live volume sliders,
// and Apply / Default / Close, each through the pointer as a player works them.
#include <cmath>
#include <string>

#include "framework/audio/AudioServer.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Slider.h"
#include "game/TableContent/OrderScenes.h"
#include "game/ui/MenuFixture.h"
#include "game/system/Assists.h"
#include "game/ui/Accessibility.h"
#include "game/ui/PauseMenu.h"
#include "game/ui/Settings.h"

namespace gametest {
namespace {

using fw::Value;

class SettingsPanelTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    tree->registry().add("test/WithSettings", [this] {
      auto screen = std::make_unique<fw::Control>("Menu");
      screen->set_rect({{0, 0}, {1920, 1080}});
      screen->set_mouse_filter(fw::MouseFilter::Ignore);
      screen->add_child(tree->registry().instance(game::Settings::kId));
      return std::unique_ptr<fw::Node>(std::move(screen));
    });
  }
  // Builds the screen, as the main menu is built, and opens the panel on it.
  game::Settings* open() {
    EXPECT_TRUE(tree->set_current_scene("test/WithSettings"));
    frames(1);
    game::Settings* s = tree->current_scene()->find_as<game::Settings>("Settings");
    s->show_settings(true);
    frames(25);
    return s;
  }
  double bus_db(const char* bus) {
    fw::AudioServer& audio = fw::audio_server();
    return audio.bus_volume_db(audio.bus_index(bus));
  }
  // A click on the slider's track at `ratio` of its width (the middle is the middle value).
  void click_slider(fw::Slider* s, double ratio) {
    fw::Gui::update_layout(tree->root());
    const fw::Rect2 r = s->get_global_rect();
    click(fw::Vec2{r.position.x + r.size.x * ratio, r.position.y + r.size.y * 0.5});
  }
  // A click at the slider's left end, then the right arrow until it stands at `value`.
  void step_slider_to(fw::Slider* s, double value) {
    click_slider(s, 0.01);
    for (int guard = 0; s->value() < value && guard < 200; ++guard) key(fw::keys::Right);
  }
  void press(game::Settings* s, const char* name) {
    click(s->button(name));
    frames(25);
  }
  Value record() { return *sv().load_database("config"); }
  // The shop with its pause menu open and the settings panel opened from it, by the pointer.
  void open_from_pause_menu(game::PauseMenu*& menu, game::Settings*& s) {
    game::register_order_scenes(tree->registry());
    g().reset_global();
    g().game_mode("normal");
    ASSERT_TRUE(tree->set_current_scene("game/Map"));
    frames(2);
    menu = tree->current_scene()->find_as<game::PauseMenu>("PauseMenu");
    ASSERT_NE(menu, nullptr);
    menu->show_menu(true);
    frames(25);
    click(menu->button("Root/Main/Settings"));
    frames(25);
    s = dynamic_cast<game::Settings*>(menu->settings());
    ASSERT_NE(s, nullptr);
  }
};

TEST_F(SettingsPanelTest, ABuiltPanelShowsTheStoredSettingsAndAppliesTheStoredVolumes) {
  struct Case {
    const char* what;
    Value audio_data;
    double text_speed;
    double master, music, effects;  // the sliders
    int position;
  };
  const Case cases[] = {
      {"nothing stored: the screen defaults", Value::Table{}, 0.05, 1.0, 1.0, 1.0, 3},
      {"a stored volume", Value::Table{{"Master", 0.5}}, 0.08, 0.5, 1.0, 1.0, 2},
      {"all three", Value::Table{{"Master", 0.8}, {"background", 0.25}, {"effects", 0.0}}, 0.3, 0.8, 0.25,
       0.0, 4},
      {"a speed the list lacks takes the nearest", Value::Table{}, 0.07, 1.0, 1.0, 1.0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().audio_data = c.audio_data;
    g().text_speed = c.text_speed;
    game::Settings* s = open();
    EXPECT_DOUBLE_EQ(s->volume_slider("Master")->value(), c.master);
    EXPECT_DOUBLE_EQ(s->volume_slider("background")->value(), c.music);
    EXPECT_DOUBLE_EQ(s->volume_slider("effects")->value(), c.effects);
    EXPECT_DOUBLE_EQ(s->text_speed_slider()->value(), c.position);
    EXPECT_NEAR(bus_db("Master"), fw::AudioServer::linear_to_db(c.master), 1e-6);
    EXPECT_NEAR(bus_db("background"), fw::AudioServer::linear_to_db(c.music), 1e-6);
    EXPECT_NEAR(bus_db("effects"), fw::AudioServer::linear_to_db(c.effects), 1e-6);
    for (const char* bus : game::Settings::kBuses)
      fw::audio_server().set_bus_volume_db(fw::audio_server().bus_index(bus), 0.0);
  }
}

TEST_F(SettingsPanelTest, AVolumeSliderActsAtOnceAndReachesTheRecordAtTheNextWrite) {
  game::Settings* s = open();
  std::string heard_bus;
  double heard = -1;
  s->volume_changed.connect([&](const std::string& bus, double v) {
    heard_bus = bus;
    heard = v;
  });
  click_slider(s->volume_slider("Master"), 0.5);
  EXPECT_NEAR(s->volume_slider("Master")->value(), 0.5, 0.011);
  const double v = s->volume_slider("Master")->value();
  EXPECT_EQ(heard_bus, "Master");
  EXPECT_DOUBLE_EQ(heard, v);
  EXPECT_NEAR(bus_db("Master"), 20 * std::log10(v), 1e-9);
  EXPECT_EQ(g().audio_data["Master"], Value(v));
  // Close keeps the level; the record has it only after the next write of the settings.
  press(s, "Close");
  EXPECT_FALSE(s->showing);
  EXPECT_NEAR(bus_db("Master"), 20 * std::log10(v), 1e-9);
  EXPECT_EQ(record()["audio_data"], Value(Value::Table{}));
  g().update_settings();  // a slot load, say
  EXPECT_EQ(record()["audio_data"]["Master"], Value(v));
}

TEST_F(SettingsPanelTest, ApplyDefaultAndCloseTakeOverWhatTheyShould) {
  struct Case {
    const char* what;
    bool start_full;   // full screen before the panel opens
    int position;      // the text-speed position moved to, 0 for untouched
    bool tick;         // flip the full-screen box
    bool defaults;     // press Default first
    const char* last;  // then this button
    double speed;      // after
    bool full_screen;  // in memory after
    bool window_full;  // the window after
    bool written;      // the record holds the new values
  };
  const Case cases[] = {
      {"Apply at position 4 stores 0.3", false, 4, false, false, "Apply", 0.3, false, false, true},
      {"Apply with the box ticked goes full screen", false, 0, true, false, "Apply", 0.08, true, true, true},
      {"Default then Apply keeps the box", false, 5, true, true, "Apply", 0.05, true, true, true},
      {"Default then Close keeps the window", true, 0, false, true, "Close", 0.05, false, true, false},
      {"Close takes neither speed nor box", false, 5, true, false, "Close", 0.08, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g().text_speed = 0.08;
    g().full_screen = c.start_full;
    g().audio_data = Value::Table{{"Master", 0.4}};
    g().update_settings();
    game::Settings* s = open();
    EXPECT_EQ(s->check_box()->is_pressed(), c.start_full);
    if (c.position) {
      step_slider_to(s->text_speed_slider(), c.position);
      EXPECT_DOUBLE_EQ(s->text_speed_slider()->value(), c.position);
    }
    if (c.tick) click(s->check_box());
    const bool box = s->check_box()->is_pressed();
    if (c.defaults) {
      press(s, "Default");
      EXPECT_TRUE(s->showing);
      EXPECT_DOUBLE_EQ(s->volume_slider("Master")->value(), 1.0);
      EXPECT_DOUBLE_EQ(s->text_speed_slider()->value(), 3);
      EXPECT_EQ(s->check_box()->is_pressed(), box);
    }
    press(s, c.last);
    EXPECT_FALSE(s->showing);
    EXPECT_DOUBLE_EQ(g().text_speed, c.speed);
    EXPECT_EQ(g().full_screen, c.full_screen);
    EXPECT_EQ(fw::display_server().fullscreen(), c.window_full);
    const Value r = record();
    if (c.written) {
      EXPECT_EQ(r["text_speed"], Value(c.speed));
      EXPECT_EQ(r["full_screen"], Value(c.full_screen));
      EXPECT_EQ(r["audio_data"]["Master"], Value(c.defaults ? 1.0 : 0.4));
      if (c.defaults) {
        EXPECT_EQ(r["audio_data"], (Value::Table{{"Master", 1.0}, {"background", 1.0}, {"effects", 1.0}}));
      }
    } else {
      EXPECT_EQ(r["text_speed"], Value(0.08));
      EXPECT_EQ(r["audio_data"], (Value::Table{{"Master", 0.4}}));
    }
  }
}

TEST_F(SettingsPanelTest, TheFullScreenKeyMovesTheBoxSoApplyKeepsTheWindowAsItIs) {
  game::Settings* s = open();
  ASSERT_FALSE(s->check_box()->is_pressed());
  key(fw::keys::F11);
  EXPECT_TRUE(fw::display_server().fullscreen());
  EXPECT_TRUE(s->check_box()->is_pressed());
  press(s, "Apply");
  EXPECT_TRUE(fw::display_server().fullscreen());
  EXPECT_EQ(record()["full_screen"], Value(true));
}

TEST_F(SettingsPanelTest, ThePauseMenusCopyOpensOverThePausedShopAndEscapeClosesIt) {
  game::PauseMenu* menu = nullptr;
  game::Settings* s = nullptr;
  ASSERT_NO_FATAL_FAILURE(open_from_pause_menu(menu, s));
  EXPECT_TRUE(s->showing);
  EXPECT_TRUE(menu->settings_showing());
  // Save and Load wait while it is open.
  menu->save_pressed();
  EXPECT_FALSE(menu->load_menu()->showing);
  // The sliders work while the game is paused.
  click_slider(s->volume_slider("effects"), 0.5);
  EXPECT_NEAR(g().audio_data["effects"].as_real(), 0.5, 0.011);
  key(fw::keys::Escape);
  frames(25);
  EXPECT_FALSE(s->showing);
  EXPECT_TRUE(menu->showing);
  EXPECT_TRUE(tree->paused());
}

// From the pause menu's settings to the assists' page and back, over the paused shop: a tick
// takes effect at once, Escape backs out one page at a time and the keyboard comes back to the
// button that opened the page.
TEST_F(SettingsPanelTest, TheAccessibilityButtonOpensTheAssistsOverThePanel) {
  game::PauseMenu* menu = nullptr;
  game::Settings* s = nullptr;
  ASSERT_NO_FATAL_FAILURE(open_from_pause_menu(menu, s));
  auto* opener = s->find_as<fw::Button>("Panel/More/Accessibility");
  auto* page = s->find_as<game::Accessibility>("Accessibility");
  ASSERT_TRUE(opener && page);
  click(opener);
  frames(25);
  ASSERT_TRUE(page->showing());
  click(page->boxes()[0]);
  EXPECT_TRUE(game::assists().tap_to_pour);
  EXPECT_TRUE(tree->paused());

  key(fw::keys::Escape);
  frames(25);
  EXPECT_FALSE(page->showing());
  EXPECT_TRUE(s->showing) << "Escape closes the page on top only";
  EXPECT_TRUE(opener->has_focus());
  key(fw::keys::Escape);
  frames(25);
  EXPECT_FALSE(s->showing);
  EXPECT_TRUE(menu->showing);
}

}  // namespace
}  // namespace gametest
