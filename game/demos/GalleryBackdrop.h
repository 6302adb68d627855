// GalleryBackdrop: the set behind the skin gallery — a plank wall, an indigo noren across the
// top with the game's name, and a wooden counter along the bottom that carries the palette.
#pragma once

#include "framework/ui/Control.h"

namespace game {

class GalleryBackdrop : public fw::Control {
 public:
  explicit GalleryBackdrop(std::string name = "Backdrop");

  void draw(fw::Canvas& canvas) override;

  // Top of the counter, in the backdrop's coordinates.
  static constexpr double kCounterTop = 948;
  // Bottom of the noren's flaps.
  static constexpr double kNorenBottom = 178;

 private:
  void draw_wall(fw::Canvas& canvas) const;
  void draw_noren(fw::Canvas& canvas) const;
  void draw_counter(fw::Canvas& canvas) const;
};

}  // namespace game
