// A fresh set of global services per test, from the game's harness: a scene tree, a temporary
// data directory and the services, with every random seed fixed.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "framework/app/DisplayServer.h"
#include "framework/audio/AudioServer.h"
#include "framework/core/Rng.h"
#include "game/harness/Harness.h"
#include "framework/scene/SceneTree.h"
#include "game/BowlManager.h"
#include "game/GameProgram.h"
#include "game/Globals.h"
#include "game/IngredientsManager.h"
#include "game/PlayerManager.h"
#include "game/Services.h"
#include "game/system/Save.h"
#include "sound/Sound.h"

namespace fw {
// Test failures show records in their readable form.
inline void PrintTo(const Value& v, std::ostream* os) { *os << v.debug_string(); }
}  // namespace fw

namespace gametest {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness = std::make_unique<game::harness::Harness>(harness_options());
    ASSERT_TRUE(harness->ok());
    tree = &harness->tree();
    dir = harness->data_dir();
    services = &harness->services();
  }

  void TearDown() override {
    harness.reset();
    // The window and the mixer are process-wide; leave them as the next test expects.
    fw::display_server().set_fullscreen(false);
    fw::AudioServer& audio = fw::audio_server();
    for (int i = 0; i < audio.bus_count(); ++i) audio.set_bus_volume_db(i, 0.0);
  }

  // What the harness sets up besides the services.
  virtual game::harness::Options harness_options() const { return {}; }

  game::Globals& g() { return game::globals(); }
  game::GameProgram& gp() { return game::game_program(); }
  game::BowlManager& bowl() { return game::bowl_manager(); }
  game::PlayerManager& pm() { return game::player_manager(); }
  game::IngredientsManager& im() { return game::ingredients_manager(); }
  game::Save& sv() { return game::save(); }

  // Seeds the global generator so that its next randi() picks `index` of a list of `size`.
  static void next_pick_is(uint32_t index, uint32_t size) {
    for (uint64_t s = 1;; ++s) {
      fw::Rng probe(s);
      if (probe.randi() % size == index) {
        fw::Rng::global().seed(s);
        return;
      }
    }
  }

  // One table pick through the gate, as the preparation table sends it.
  void pick(const std::string& key, const char* kind) {
    const fw::Value& images = im().ingredients;
    gp().food_distribution(images[key].as_text(), key, nullptr, kind);
  }
  // Holds a soup button for `frames` frames.
  void pour(const std::string& soup, int frames) {
    for (int i = 0; i < frames; ++i) gp().food_distribution("game/foods/sauce1", soup, nullptr, "sauce");
  }
  // Sets the order record as order generation would leave it.
  void order(std::vector<std::string> items, std::vector<std::pair<std::string, int>> soups) {
    pm().customer_order_item = std::move(items);
    for (auto& [soup, amount] : soups) pm().customer_sauce_fill_dict[soup]["amount"] = amount;
  }
  // Sets the bowl as the table would have filled it.
  void serve(std::vector<std::string> items, std::vector<std::pair<std::string, int>> soups) {
    bowl().bowl_item = std::move(items);
    for (auto& [soup, amount] : soups) bowl().sauce_fill_dict[soup]["amount"] = amount;
  }

  std::unique_ptr<game::harness::Harness> harness;
  std::filesystem::path dir;
  fw::SceneTree* tree = nullptr;
  game::Services* services = nullptr;
};

}  // namespace gametest
