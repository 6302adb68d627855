// OffscreenRenderer: draws a scene tree into an image of the whole canvas with SDL's software
// renderer — no window needed. Screenshots use it, so a capture is always the full 1920x1080
// canvas whatever the window's size, and headless runs can take one too.
#pragma once

#include <optional>

#include "framework/core/Math.h"
#include "framework/io/Capture.h"

namespace fw {

class Node;

class OffscreenRenderer {
 public:
  // The tree under `root` drawn over `background` (transparent when its alpha is 0, and the
  // image then keeps its alpha). Nothing when the surface cannot be made. With `scale` below 1
  // the canvas of `size` is drawn into a smaller image (size times scale, rounded), as a
  // picture of the whole screen in little.
  static std::optional<Image> render(Node* root, Vec2 size = {1920, 1080},
                                     const Color& background = Color(0, 0, 0, 0), double scale = 1.0);
};

}  // namespace fw
