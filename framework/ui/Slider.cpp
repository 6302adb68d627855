/*
 * Turns pointer and key input into range values and draws the result. A left press starts a grab
 * and remembers the value it began with, motion moves the value while the grab lasts, and a
 * release or a cancelled pointer ends it through the same function. Input and drawing share one
 * geometry: the grabber's centre travels the slider's length less a radius at each end.
 */
#include "framework/ui/Slider.h"

#include <algorithm>

#include "framework/render/Canvas.h"
#include "framework/ui/Theme.h"

namespace fw {

Slider::Slider(std::string name, Orientation o) : Range(std::move(name)), orientation_(o) {
  set_focus_mode(FocusMode::All);
}

double Slider::grabber_radius() const { return theme().slider.grabber_radius; }

double Slider::value_at(Vec2 p) const {
  const double r = grabber_radius();
  const bool h = orientation_ == Orientation::Horizontal;
  const double length = (h ? size().x : size().y) - 2 * r;
  if (length <= 0) return min_value();
  // With a length of 220 and a radius of 10 the travel is 200, so a point at 60 gives 0.25.
  // Vertical sliders flip this, since y grows downwards and the maximum is at the top.
  double t = ((h ? p.x : p.y) - r) / length;
  if (!h) t = 1.0 - t;
  return min_value() + (max_value() - min_value()) * std::clamp(t, 0.0, 1.0);
}

void Slider::end_grab() {
  // Without a grab there is nothing to report, so a release after a cancel does not emit
  // drag_ended twice.
  if (!dragging_) return;
  dragging_ = false;
  drag_ended.emit(value() != value_at_grab_);
}

void Slider::gui_input(const InputEvent& e) {
  if (e.type == InputEvent::Type::MouseButton && e.button == MouseButton::Left) {
    accept_event();
    if (e.pressed) {
      if (!editable_ || dragging_) return;
      dragging_ = true;
      // Taken before the press moves the value, so a plain click that changes it also ends with
      // true.
      value_at_grab_ = value();
      drag_started.emit();
      set_value(value_at(e.position));
    } else {
      // Not tied to editable_, so a grab still ends if editing was switched off during it.
      end_grab();
    }
    return;
  }
  if (e.type == InputEvent::Type::MouseMotion) {
    if (dragging_ && editable_) set_value(value_at(e.position));
    return;
  }
  if (e.type == InputEvent::Type::Key && e.pressed && editable_) {
    const double k = key_step_ > 0 ? key_step_ : step() > 0 ? step() : (max_value() - min_value()) / 20.0;
    const bool h = orientation_ == Orientation::Horizontal;
    if (e.key == (h ? keys::Left : keys::Down)) {
      set_value(value() - k);
      accept_event();
    } else if (e.key == (h ? keys::Right : keys::Up)) {
      set_value(value() + k);
      accept_event();
    } else if (e.key == keys::Home) {
      set_value(min_value());
      accept_event();
    } else if (e.key == keys::End) {
      set_value(max_value());
      accept_event();
    }
  }
}

void Slider::pointer_cancelled() { end_grab(); }

Vec2 Slider::get_minimum_size() const {
  const double d = grabber_radius() * 2;
  return orientation_ == Orientation::Horizontal ? Vec2(d * 2, d) : Vec2(d, d * 2);
}

void Slider::draw(Canvas& canvas) {
  const Theme::Slider& t = theme().slider;
  const double r = grabber_radius();
  const bool h = orientation_ == Orientation::Horizontal;
  const double th = t.track_thickness;
  const Vec2 sz = size();
  Rect2 track = h ? Rect2(r, (sz.y - th) * 0.5, std::max(0.0, sz.x - 2 * r), th)
                  : Rect2((sz.x - th) * 0.5, r, th, std::max(0.0, sz.y - 2 * r));
  const double k = ratio();
  Vec2 grab;
  Rect2 fill;
  if (h) {
    grab = {track.position.x + track.size.x * k, sz.y * 0.5};
    fill = Rect2(track.position, Vec2(track.size.x * k, th));
  } else {
    // The fill hangs from the grabber's centre to the track's end: on a track from 10 to 210, a
    // ratio of 0.25 puts the centre at 160 and makes the fill 50 tall.
    grab = {sz.x * 0.5, track.end().y - track.size.y * k};
    fill = Rect2(Vec2(track.position.x, grab.y), Vec2(th, track.size.y * k));
  }
  const bool off = !editable_;
  Color dim{1, 1, 1, off ? 0.5 : 1.0};
  StyleBox track_box = t.track;
  StyleBox fill_box = t.track_fill;
  track_box.bg = track_box.bg * dim;
  fill_box.bg = fill_box.bg * dim;
  track_box.draw(canvas, track);
  fill_box.draw(canvas, fill);
  const Color knob = off            ? t.grabber_disabled
                     : dragging_    ? t.grabber_pressed
                     : is_hovered() ? t.grabber_hover
                                    : t.grabber;
  // The outline is a full disc; the smaller knob drawn over it leaves only a ring showing.
  if (t.grabber_outline_width > 0) canvas.fill_circle(grab, r, t.grabber_outline * dim);
  canvas.fill_circle(grab, std::max(0.0, r - t.grabber_outline_width), knob);
  if (shows_focus()) {
    const double ring = r + 5;
    StyleBox focus = t.focus;
    focus.corner_radius = ring;
    focus.draw(canvas, Rect2(grab - Vec2(ring, ring), Vec2(ring * 2, ring * 2)));
  }
}

}  // namespace fw
