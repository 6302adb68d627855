// The shop's fixture plus the menus' dialogs, a stand-in main menu holding a save/load panel,
// stand-ins for the screens a load leads to, and a home of its own whose trash
// receives the deleted saves.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/scene/InputEvent.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "game/shop/ShopFixture.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/MenuDialogs.h"
#include "game/ui/SaveEntry.h"

namespace gametest {

// The desktop trash reads HOME once per process, so every test shares one temporary home.
inline const std::filesystem::path& trash_home() {
  static const std::filesystem::path home = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "rc-home-XXXXXX").string();
    if (!::mkdtemp(templ.data())) return std::filesystem::path();
    setenv("HOME", templ.c_str(), 1);
    setenv("XDG_DATA_HOME", (std::filesystem::path(templ) / ".local/share").c_str(), 1);
    return std::filesystem::path(templ);
  }();
  return home;
}
inline std::filesystem::path trash_files() { return trash_home() / ".local/share/Trash/files"; }

class MenuTest : public ShopTest {
 protected:
  void SetUp() override {
    trash_home();
    ShopTest::SetUp();
    game::register_menu_dialogs(tree->registry());
    // A main menu: its root is named "Menu", so loads from it lead on to the shop.
    tree->registry().add("game/Menu", [this] {
      auto menu = std::make_unique<fw::Control>("Menu");
      menu->set_rect({{0, 0}, {1920, 1080}});
      menu->set_mouse_filter(fw::MouseFilter::Ignore);
      menu->add_child(tree->registry().instance(game::LoadMenu::kId));
      return std::unique_ptr<fw::Node>(std::move(menu));
    });
    tree->registry().add("game/tutorial_option",
                         [] { return std::make_unique<fw::Node>("tutorial_option"); });
    std::error_code ec;
    std::filesystem::remove_all(trash_home() / ".local/share/Trash", ec);
  }

  game::LoadMenu* panel() {
    return tree->current_scene() ? tree->current_scene()->find_as<game::LoadMenu>("LoadMenu") : nullptr;
  }
  std::vector<std::string> titles(game::LoadMenu* m) {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i) out.push_back(m->entry(i) ? m->entry(i)->label()->text() : "?");
    return out;
  }
  bool slot_file(int i) { return std::filesystem::exists(dir / ("noodle" + std::to_string(i) + ".dat")); }
  // Writes slot i at a difficulty, as a play-through would have.
  void write_slot(int i, const char* difficulty, int correct = 0) {
    g().difficulty = difficulty;
    g().correct_orders = correct;
    ASSERT_TRUE(sv().update_save("noodle" + std::to_string(i)));
  }
  std::vector<std::string> trashed() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(trash_files(), ec))
      out.push_back(e.path().filename());
    std::sort(out.begin(), out.end());
    return out;
  }
};

}  // namespace gametest
