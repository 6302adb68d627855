/*
 * Fills its whole area with one colour, skipping the fill when the area is empty or the colour
 * fully transparent.
 */
#include "framework/ui/ColorRect.h"

#include "framework/render/Canvas.h"

namespace fw {

ColorRect::ColorRect(std::string name, Color color) : Control(std::move(name)), color_(color) {}

void ColorRect::draw(Canvas& canvas) {
  if (size().x > 0 && size().y > 0 && color_.a > 0) canvas.fill_rect(Rect2({}, size()), color_);
}

}  // namespace fw
