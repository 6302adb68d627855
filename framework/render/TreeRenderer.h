// TreeRenderer: draws a scene tree onto a canvas — every visible CanvasItem in draw order
// (screens first, then the display layers in ascending order), each under its global
// transform and inherited modulation.
#pragma once

#include <climits>

namespace fw {

class Canvas;
class Node;

class TreeRenderer {
 public:
  // Draws the items under `root`. Returns the number of items drawn. With `clear_too`, the
  // shown items faded out altogether are drawn too, at full alpha: what a screen about to be
  // shown will fade in.
  // Only the items of the layers from `first_layer` up to (not including) `end_layer` are drawn.
  static int render(Node* root, Canvas& canvas, bool clear_too = false, int first_layer = INT_MIN,
                    int end_layer = INT_MAX);
};

}  // namespace fw
