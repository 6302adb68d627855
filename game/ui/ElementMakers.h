// Small element makers the screen builders share. Each lays its element out at a rectangle and
// lets the pointer through: decoration and layout boxes must never swallow a click.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/core/Math.h"
#include "framework/ui/Build.h"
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

// The same in the builder kit's form (fw::build), for trees written as they are laid out.
namespace game::make {

// The tint of the greyed, dimmed copy a table control shows while it is disabled.
constexpr fw::Color kDisabledTint{0.42, 0.38, 0.36, 0.82};

// The shop's own art: "assets/ui/shop/" + `file`.
inline std::string shop_art(const std::string& file) { return "assets/ui/shop/" + file; }

// A layout box at `rect` that lets the pointer through.
inline std::unique_ptr<fw::Control> layout(std::string name, const fw::Rect2& rect,
                                           fw::build::Children children = {}) {
  return fw::build::control(std::move(name), {.rect = rect, .mouse = fw::MouseFilter::Ignore}, children);
}

// A picture stretched to `rect` (as `mode` says) that lets the pointer through.
inline std::unique_ptr<fw::TextureRect> picture(std::string name, std::string path, const fw::Rect2& rect,
                                                fw::StretchMode mode = fw::StretchMode::Scale,
                                                fw::build::Children children = {}) {
  return fw::build::texture_rect(std::move(name),
                                 {.rect = rect,
                                  .mouse = fw::MouseFilter::Ignore,
                                  .texture = std::move(path),
                                  .expand = true,
                                  .stretch = mode},
                                 children);
}

// A line of text at `rect` that lets the pointer through.
inline std::unique_ptr<fw::Label> text(std::string name, std::string text, const fw::Rect2& rect, int size,
                                       const fw::Color& color, fw::HAlign align = fw::HAlign::Left) {
  return fw::build::label(std::move(name), {.rect = rect,
                                            .mouse = fw::MouseFilter::Ignore,
                                            .text = std::move(text),
                                            .align = align,
                                            .font_size = size,
                                            .font_color = color});
}

// A sound effect on the effects bus: "assets/sounds/" + `file`.
inline std::unique_ptr<fw::AudioPlayer> sfx(std::string name, const std::string& file, double db = 0.0) {
  return fw::build::audio(std::move(name),
                          {.stream = "assets/sounds/" + file, .bus = "effects", .volume_db = db});
}

}  // namespace game::make
