/*
 * Builds small scene trees and checks the sequence in which visit_draw_order hands out canvas
 * items. Each visited item is flattened to a string of its name and layer, so a whole traversal
 * compares against one literal list. One test covers sorting, the other what is left out.
 */
#include "framework/scene/DrawOrder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/scene/CanvasItem.h"
#include "framework/scene/SceneTree.h"

namespace {

std::vector<std::string> names(fw::Node* root) {
  std::vector<std::string> out;
  fw::visit_draw_order(root, [&](fw::CanvasItem* item, int layer) {
    out.push_back(item->name() + "@" + std::to_string(layer));
  });
  return out;
}

TEST(DrawOrder, LayersThenTreeOrderThenZ) {
  fw::SceneTree tree;
  fw::Node* root = tree.root();
  auto* top = root->add<fw::CanvasLayer>("Top", 5);
  top->add<fw::Node2D>("Toast");
  auto* screen = root->add<fw::Node2D>("Screen");
  auto* a = screen->add<fw::Node2D>("A");
  a->add<fw::Node2D>("A1");
  auto* b = screen->add<fw::Node2D>("B");
  // With z -1, B is visited ahead of its sibling A, which was added first, yet still after its
  // parent Screen.
  b->set_z_index(-1);
  screen->add<fw::Node2D>("C");
  auto* under = root->add<fw::CanvasLayer>("Under", -2);
  under->add<fw::Node2D>("Back");
  auto* mid = root->add<fw::CanvasLayer>("Mid", 0);
  mid->add<fw::Node2D>("Cover");
  EXPECT_EQ(names(root), (std::vector<std::string>{"Back@-2", "Screen@0", "B@0", "A@0", "A1@0", "C@0",
                                                   "Cover@0", "Toast@5"}));
}

TEST(DrawOrder, HiddenItemsAndLayersAreLeftOut) {
  fw::SceneTree tree;
  fw::Node* root = tree.root();
  auto* screen = root->add<fw::Node2D>("Screen");
  auto* hidden = screen->add<fw::Node2D>("Hidden");
  hidden->add<fw::Node2D>("UnderHidden");
  hidden->hide();
  // A layer keeps its own visibility even under a hidden item.
  auto* nested = hidden->add<fw::CanvasLayer>("Nested", 3);
  nested->add<fw::Node2D>("InNested");
  auto* off = root->add<fw::CanvasLayer>("Off", 2);
  off->add<fw::Node2D>("InOff");
  off->set_visible(false);
  auto* dying = screen->add<fw::Node2D>("Dying");
  // No frame runs before the check, so an item has to drop out as soon as it is queued for
  // removal.
  dying->queue_free();
  EXPECT_EQ(names(root), (std::vector<std::string>{"Screen@0", "InNested@3"}));
}

}  // namespace
