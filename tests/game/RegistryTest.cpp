// Every registered identifier builds headless and runs a few frames cleanly: no missing or
// mistyped child (scripts log those), no reference to an unregistered identifier and no other
// error in the log. A screen joins this test by being registered in game::register_all.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Gui.h"
#include "game/Registry.h"
#include "game/ServicesFixture.h"
#include "game/ui/HouseStyle.h"

namespace gametest {
namespace {

std::vector<std::string> registered_ids() {
  fw::SceneRegistry registry;
  game::register_all(registry);
  return registry.ids();
}

class EveryIdentifier : public ServicesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryIdentifier, BuildsAndRunsWithoutErrors) {
  game::HouseStyle::install();
  tree->input_map().add_default_actions();
  fw::Gui gui(*tree);
  std::vector<std::string> errors;
  const int listener = fw::log::add_listener([&errors](fw::log::Level level, std::string_view line) {
    if (level == fw::log::Level::Error) errors.emplace_back(line);
  });

  // Some elements rightly end themselves (a drag preview without a drag), so only the build
  // and the log are judged.
  const bool built = tree->set_current_scene(GetParam());
  if (built)
    for (int i = 0; i < 30; ++i) tree->frame(1.0 / 60);
  fw::log::remove_listener(listener);

  EXPECT_TRUE(built);
  EXPECT_EQ(errors, std::vector<std::string>{});
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryIdentifier, ::testing::ValuesIn(registered_ids()), test_name);

// The screens main may start on are in the list (an empty list would test nothing above).
TEST(Registry, HoldsTheScreensTheGameStartsOn) {
  fw::SceneRegistry registry;
  game::register_all(registry);
  for (const char* id : {"game/Map", "game/demos/SkinGallery"}) EXPECT_TRUE(registry.has(id)) << id;
}

}  // namespace
}  // namespace gametest
