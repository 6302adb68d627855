/*
 * Builds the soup surface as a plain control with one progress bar inside it, empty at first.
 * Whoever pours finds the bar through fill() and raises its value from 0 towards 100.
 */
#include "game/foods/sauce1.h"

#include "framework/ui/TextureProgress.h"

namespace game {

sauce1::sauce1(std::string name) : fw::Control(std::move(name)) { set_mouse_filter(fw::MouseFilter::Ignore); }

// The bar is found by position, not by name, so "Fill" must stay the first child; another type
// there gives null.
fw::TextureProgress* sauce1::fill() const { return dynamic_cast<fw::TextureProgress*>(child(0)); }

std::unique_ptr<fw::Node> sauce1::build_scene() {
  // Sized to the inside of the serving bowl's rim.
  const fw::Vec2 size{344, 92};
  auto soup = std::make_unique<sauce1>();
  soup->set_size(size);
  auto* bar = soup->add<fw::TextureProgress>("Fill");
  bar->set_mouse_filter(fw::MouseFilter::Ignore);
  bar->set_expand(true);
  bar->set_size(size);
  bar->set_min(0);
  bar->set_max(100);
  bar->set_value(0);
  bar->set_fill_mode(fw::FillMode::BottomToTop);
  bar->set_texture_progress("assets/ui/shop/soup_fill.png");
  return soup;
}

}  // namespace game
