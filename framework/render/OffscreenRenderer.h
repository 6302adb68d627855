// OffscreenRenderer: draws a scene tree into an image of the whole canvas with SDL's software
// renderer — no window needed. Screenshots use it, so a capture is always the full 1920x1080
// canvas whatever the window's size, and headless runs can take one too.
#pragma once

#include <memory>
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

// Small pictures of a screen, drawn again and again at one scale (a save slot's picture after
// every save): the reduced copies of the images it has drawn are kept from one picture to the
// next, and their full-size pixels are let go after each, so a later picture costs little more
// than its drawing and holds little memory.
class OffscreenSnapshots {
 public:
  OffscreenSnapshots(Vec2 canvas, double scale);
  ~OffscreenSnapshots();
  OffscreenSnapshots(const OffscreenSnapshots&) = delete;
  OffscreenSnapshots& operator=(const OffscreenSnapshots&) = delete;

  // The tree under `root` drawn over `background`; nothing when no surface could be made.
  std::optional<Image> render(Node* root, const Color& background);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fw
