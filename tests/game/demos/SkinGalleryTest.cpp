// The skin gallery builds headless with the real fonts and keeps every control inside its
// panel and every panel on the canvas.
#include <gtest/gtest.h>

#include "framework/render/AssetMetrics.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/Slider.h"
#include "framework/ui/TextEdit.h"
#include "framework/ui/Theme.h"
#include "game/Registry.h"
#include "game/demos/SkinGallery.h"
#include "game/ui/HouseStyle.h"

namespace {

// Counts the node itself and everything below it. The dynamic_cast also accepts classes derived
// from T.
template <typename T>
int count(const fw::Node* n) {
  int c = dynamic_cast<const T*>(n) ? 1 : 0;
  for (const auto& ch : n->children()) c += count<T>(ch.get());
  return c;
}

// Gathers the controls at any depth below n, but not n itself. A node that is no control is left
// out, though its children are still searched.
void collect_controls(fw::Node* n, std::vector<fw::Control*>& out) {
  for (const auto& ch : n->children()) {
    if (auto* c = dynamic_cast<fw::Control*>(ch.get())) out.push_back(c);
    collect_controls(ch.get(), out);
  }
}

bool inside(const fw::Rect2& inner, const fw::Rect2& outer) {
  // Half a pixel of slack for fractional layout: against an edge at 1080, an end at 1080.5 passes
  // and 1080.6 does not.
  constexpr double e = 0.5;
  return inner.position.x >= outer.position.x - e && inner.position.y >= outer.position.y - e &&
         inner.end().x <= outer.end().x + e && inner.end().y <= outer.end().y + e;
}

TEST(SkinGallery, ShowsEveryControlInsideItsPanel) {
  fw::AssetMetrics metrics;
  fw::set_metrics(&metrics);
  game::HouseStyle::install();
  {
    // The inner block destroys the gui and the tree before the theme is reset and the metrics are
    // withdrawn.
    fw::SceneTree tree;
    fw::Gui gui(tree);
    game::register_all(tree.registry());
    ASSERT_TRUE(tree.set_current_scene(game::SkinGallery::kId));
    // Runs two frames before any rectangle is read.
    for (int i = 0; i < 2; ++i) tree.frame(1.0 / 60);
    fw::Node* page = tree.current_scene();

    EXPECT_GE(count<fw::Button>(page), 5);
    EXPECT_GE(count<fw::CheckBox>(page), 3);
    EXPECT_GE(count<fw::Slider>(page), 3);
    EXPECT_GE(count<fw::ProgressBar>(page), 3);
    EXPECT_EQ(count<fw::TextEdit>(page), 1);
    EXPECT_EQ(count<fw::RichTextLabel>(page), 1);

    for (const char* name :
         {"Style/Buttons", "Style/Settings", "Style/Orders", "Widgets/Keypad", "Widgets/Boxes"}) {
      auto* panel = page->find_as<fw::Panel>(name);
      ASSERT_TRUE(panel) << name;
      const fw::Rect2 box = panel->get_global_rect();
      EXPECT_TRUE(inside(box, fw::Rect2(0, 0, 1920, 1080))) << name;
      std::vector<fw::Control*> controls;
      // Nested controls are measured against the panel itself, not against their direct parent.
      collect_controls(panel, controls);
      for (fw::Control* c : controls)
        EXPECT_TRUE(inside(c->get_global_rect(), box))
            << name << "/" << c->name() << " spills out of its panel";
    }
  }
  fw::Theme::reset_current();
  // The pointer refers to a local object, so it is cleared before that object goes out of scope.
  fw::set_metrics(nullptr);
}

}  // namespace
