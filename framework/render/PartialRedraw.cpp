/*
 * Redraws only the parts of a kept output that differ from the last frame. The commands'
 * footprints are probed and compared with the stored ones to get damage rectangles, the list is
 * replayed for each rectangle, and the state for the next comparison is saved last.
 */
#include "framework/render/PartialRedraw.h"

#include "framework/render/DisplayList.h"
#include "framework/render/SdlCanvas.h"

namespace fw {

const std::vector<PixelBox>& PartialRedraw::draw(SdlCanvas& canvas, const DisplayList& list,
                                                 const Transform2D& view, const Color& clear, int width,
                                                 int height, const DisplayList* previous,
                                                 std::size_t same_prefix) {
  after_.clear();
  const PixelBox output{0, 0, width, height};
  const bool whole =
      !valid_ || width != width_ || height != height_ || !(view == view_) || !(clear == clear_);
  // The last frame's footprints hold under the same view only.
  const bool same_view = valid_ && view == view_;
  canvas.probe(list, view, after_,
               same_view && previous ? ProbedList{previous, &before_, same_prefix} : ProbedList{});
  if (whole)
    drawn_.assign(1, output);
  else
    drawn_ = damage::between(before_, after_, output);
  full_ = drawn_.size() == 1 && drawn_.front() == output;
  if (full_) {
    canvas.begin_frame(view, clear);
    list.replay(canvas);
  } else {
    for (const PixelBox& region : drawn_) {
      canvas.begin_region(view, region, clear);
      // Clip commands run for each region whatever their box, so the clip state stays in step for
      // the commands that follow.
      for (std::size_t i = 0; i < list.size(); ++i)
        if (list.is_clip(i) || after_[i].box.intersects(region)) list.replay_command(i, canvas);
    }
  }
  // The swap makes these footprints the next frame's reference and keeps both vectors' storage.
  std::swap(before_, after_);
  valid_ = true;
  width_ = width;
  height_ = height;
  view_ = view;
  clear_ = clear;
  return drawn_;
}

}  // namespace fw
