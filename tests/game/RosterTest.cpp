// The roster against what the build has: every figure scene a customer is shown in is
// registered and is drawn from part images that are in the resource folder, and her standing
// picture is there too. A new customer or stage joins by its row.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/io/Resources.h"
#include "framework/render/Sprite.h"
#include "framework/scene/SceneRegistry.h"
#include "game/Registry.h"
#include "game/Roster.h"
#include "game/figures/CustomerFigure.h"

namespace gametest {
namespace {

// The images of every sprite under `node`.
std::vector<std::string> sprite_images(const fw::Node& node) {
  std::vector<std::string> images;
  std::function<void(const fw::Node&)> walk = [&](const fw::Node& n) {
    if (const auto* s = dynamic_cast<const fw::Sprite*>(&n)) images.push_back(s->texture());
    for (const auto& child : n.children()) walk(*child);
  };
  walk(node);
  return images;
}

TEST(Roster, EveryFigureSceneIsRegisteredAndDrawnFromImagesTheBuildHas) {
  fw::SceneRegistry registry;
  game::register_all(registry);
  ASSERT_FALSE(game::roster::customers().empty());
  for (const game::roster::Customer& c : game::roster::customers()) {
    SCOPED_TRACE(c.key);
    EXPECT_TRUE(fw::Resources::exists(c.standing)) << c.standing;
    std::vector<std::string> scenes{c.idle_scene};
    for (const game::roster::Stage& stage : c.stages) {
      EXPECT_GE(stage.look, 0) << stage.scene;
      EXPECT_LE(stage.look, game::roster::kLargestFigure) << stage.scene;
      scenes.emplace_back(stage.scene);
    }
    for (const std::string& id : scenes) {
      SCOPED_TRACE(id);
      std::unique_ptr<game::CustomerFigure> figure = registry.instance_as<game::CustomerFigure>(id);
      ASSERT_NE(figure, nullptr) << "not registered as a customer figure";
      const std::vector<std::string> images = sprite_images(*figure);
      EXPECT_FALSE(images.empty());
      for (const std::string& image : images) EXPECT_TRUE(fw::Resources::exists(image)) << image;
    }
  }
}

}  // namespace
}  // namespace gametest
