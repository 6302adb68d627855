// TreeRenderer: draws a scene tree onto a canvas — every visible CanvasItem in draw order
// (screens first, then the display layers in ascending order), each under its global
// transform and inherited modulation.
#pragma once

namespace fw {

class Canvas;
class Node;

class TreeRenderer {
 public:
  // Draws the items under `root`. Returns the number of items drawn.
  static int render(Node* root, Canvas& canvas);
};

}  // namespace fw
