// Animation track helpers: the properties of a node that value tracks drive, so a builder
// writes `a.track(anim::position(lid), {{0.0, {0, 0}}, {0.2, {0, -30}}})` instead of a setter
// lambda per track. They take any node with the named setter (controls and Node2Ds alike) and
// stop driving it once the node is destroyed.
#pragma once

#include <functional>
#include <string>

#include "framework/core/Math.h"
#include "framework/scene/Animation.h"

namespace fw::anim {

template <typename N>
Property<Color> modulate(N& node) {
  return {[n = &node](const Color& c) { n->set_modulate(c); }, &node};
}

template <typename N>
Property<Color> self_modulate(N& node) {
  return {[n = &node](const Color& c) { n->set_self_modulate(c); }, &node};
}

template <typename N>
Property<Vec2> position(N& node) {
  return {[n = &node](const Vec2& p) { n->set_position(p); }, &node};
}

template <typename N>
Property<Vec2> scale(N& node) {
  return {[n = &node](const Vec2& s) { n->set_scale(s); }, &node};
}

template <typename N>
Property<double> rotation(N& node) {
  return {[n = &node](const double& r) { n->set_rotation(r); }, &node};
}

template <typename N>
Property<bool> visible(N& node) {
  return {[n = &node](const bool& v) { n->set_visible(v); }, &node};
}

// Any other property: `anim::property<double>(bar, [](ProgressBar& b, double v) { b.set_value(v); })`.
template <typename T, typename N, typename F>
Property<T> property(N& node, F set) {
  return {[n = &node, set = std::move(set)](const T& v) { set(*n, v); }, &node};
}

}  // namespace fw::anim
