// Small element makers the screen builders share. Each lays its element out at a rectangle and
// lets the pointer through: decoration and layout boxes must never swallow a click.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Math.h"
#include "framework/ui/Control.h"
#include "framework/ui/TextureRect.h"

namespace game::make {

template <typename T>
T* place(fw::Node& parent, std::unique_ptr<T> node, const fw::Rect2& rect) {
  node->set_mouse_filter(fw::MouseFilter::Ignore);
  node->set_rect(rect);
  return parent.add_child(std::move(node));
}

inline fw::Control* box(fw::Node& parent, const char* name, const fw::Rect2& rect) {
  return place(parent, std::make_unique<fw::Control>(name), rect);
}

inline fw::TextureRect* image(fw::Node& parent, const char* name, const std::string& path,
                              const fw::Rect2& rect, fw::StretchMode mode = fw::StretchMode::Scale) {
  auto img = std::make_unique<fw::TextureRect>(name, path);
  img->set_expand(true);
  img->set_stretch_mode(mode);
  return place(parent, std::move(img), rect);
}

}  // namespace game::make
