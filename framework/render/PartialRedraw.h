// PartialRedraw: draws each frame's display list onto an output that keeps its pixels from one
// frame to the next (the software renderer's window surface, an offscreen surface), drawing
// again only where the frame differs from the last one drawn. Each command's footprint is
// probed, the footprints are compared with the last frame's (`damage::between`), and each
// changed rectangle is cleared and drawn with the commands that reach into it, clipped to it.
// The first frame, and the one after `invalidate` or a change of size, view or clear colour,
// is drawn whole.
#pragma once

#include <vector>

#include "framework/core/Math.h"
#include "framework/render/Damage.h"

namespace fw {

class DisplayList;
class SdlCanvas;

class PartialRedraw {
 public:
  // Draws `list` (canvas coordinates, mapped to the output by `view`) over `clear` onto the
  // `width` x `height` output of `canvas`, and returns the rectangles drawn: none when
  // nothing changed, the whole output when everything was drawn. The caller ends the frame
  // (`SdlCanvas::end_frame`) and presents the rectangles.
  // `previous`, when given, is the list of the last frame drawn here: the commands the same as
  // there keep their footprints without being probed again. Its first `same_prefix` commands
  // are known to be the same (`DisplayList::same_prefix`, worked out by the caller).
  const std::vector<PixelBox>& draw(SdlCanvas& canvas, const DisplayList& list, const Transform2D& view,
                                    const Color& clear, int width, int height,
                                    const DisplayList* previous = nullptr, std::size_t same_prefix = 0);
  // The output lost its pixels (a new window surface, an expose): the next frame is drawn whole.
  void invalidate() { valid_ = false; }
  // Whether the last frame was drawn whole.
  bool drew_everything() const { return full_; }

 private:
  std::vector<Footprint> before_, after_;
  std::vector<PixelBox> drawn_;
  bool valid_ = false;
  bool full_ = false;
  int width_ = 0, height_ = 0;
  Transform2D view_;
  Color clear_;
};

}  // namespace fw
