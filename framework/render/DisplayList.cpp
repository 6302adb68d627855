/*
 * Records canvas calls as commands, then compares them with another list's or plays them back. A
 * drawing method takes a slot from `add`, which stamps the current transform and modulation, and
 * fills in the fields its kind uses. Slots and gradients beyond the two counts are leftovers kept
 * for their storage, so walks stop at `count_`. Recording, `same` and `replay_command` share one
 * packing of the fields and have to change together.
 */
#include "framework/render/DisplayList.h"

#include "framework/render/GradientTexture.h"

#include <algorithm>

namespace fw {

namespace {
// Covers the whole of TextStyle; a field added there must be added here too, or a change in it
// would pass as an unchanged frame.
bool same_style(const TextStyle& a, const TextStyle& b) {
  return a.font == b.font && a.size == b.size && a.color == b.color && a.outline == b.outline &&
         a.outline_color == b.outline_color && a.bold == b.bold && a.italic == b.italic;
}

bool same_gradient(const Gradient& a, const Gradient& b) {
  if (a.interpolation() != b.interpolation() || a.point_count() != b.point_count()) return false;
  for (std::size_t i = 0; i < a.point_count(); ++i)
    if (a.point(i).offset != b.point(i).offset || !(a.point(i).color == b.point(i).color)) return false;
  return true;
}
}  // namespace

// Fields a kind doesn't use compare equal because `add` reset them. The style and the gradient
// index are not reset and may be stale, so they are looked at only for the kinds that set them.
// Gradients are compared by content, as equal ones may sit at different indices in the two lists.
bool DisplayList::same(const Command& c, const DisplayList& other, const Command& o) const {
  if (c.kind != o.kind || !(c.transform == o.transform) || !(c.modulate == o.modulate) ||
      !(c.rect == o.rect) || c.a != o.a || c.b != o.b || !(c.color == o.color) || c.text != o.text ||
      c.vertical != o.vertical)
    return false;
  if (c.src.has_value() != o.src.has_value() || (c.src && !(*c.src == *o.src))) return false;
  if (c.kind == Kind::Text && !same_style(c.style, o.style)) return false;
  if (c.kind == Kind::Gradient && (c.gradient_width != o.gradient_width ||
                                   !same_gradient(gradients_[c.gradient], other.gradients_[o.gradient])))
    return false;
  return true;
}

bool DisplayList::operator==(const DisplayList& other) const {
  // The counts are needed as well: a list of 3 that matches the start of a list of 5 has a full
  // prefix of 3 but is not equal.
  return count_ == other.count_ && same_prefix(other) == count_;
}

std::size_t DisplayList::same_prefix(const DisplayList& other) const {
  const std::size_t n = std::min(count_, other.count_);
  std::size_t i = 0;
  while (i < n && same(commands_[i], other, other.commands_[i])) ++i;
  return i;
}

// The returned reference points into `commands_`, which may move when it grows, so a caller must
// finish with it before adding another command.
DisplayList::Command& DisplayList::add(Kind kind) {
  if (count_ == commands_.size()) commands_.emplace_back();
  Command& c = commands_[count_++];
  // Every field back to its default, keeping the storage of the text.
  c.kind = kind;
  c.transform = transform_;
  c.modulate = modulate_;
  c.rect = {};
  c.a = c.b = 0;
  c.color = {};
  c.text.clear();
  c.src.reset();
  c.gradient_width = 0;
  c.vertical = false;
  return c;
}

// Repeated images are listed repeatedly. The pointers are to the commands' own strings, so use
// them before the list is recorded into again or destroyed.
void DisplayList::texture_paths(std::vector<const std::string*>& out) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (commands_[i].kind == Kind::Texture) out.push_back(&commands_[i].text);
}

void DisplayList::fill_rect(const Rect2& rect, const Color& color) {
  Command& c = add(Kind::Rect);
  c.rect = rect;
  c.color = color;
}

void DisplayList::fill_rounded_rect(const Rect2& rect, double radius, const Color& color) {
  Command& c = add(Kind::Rounded);
  c.rect = rect;
  c.a = radius;
  c.color = color;
}

void DisplayList::stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) {
  Command& c = add(Kind::Stroke);
  c.rect = rect;
  c.a = radius;
  c.b = width;
  c.color = color;
}

void DisplayList::fill_circle(Vec2 center, double radius, const Color& color) {
  Command& c = add(Kind::Circle);
  c.rect = Rect2(center, {});
  c.a = radius;
  c.color = color;
}

void DisplayList::draw_line(Vec2 from, Vec2 to, double width, const Color& color) {
  Command& c = add(Kind::Line);
  // The size slot holds the end point itself, not the distance to it: a line from (10, 10) to (4,
  // 30) stores size (4, 30), and replay passes it on as `to`.
  c.rect = Rect2(from, to);
  c.b = width;
  c.color = color;
}

void DisplayList::draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint,
                               std::optional<Rect2> src) {
  Command& c = add(Kind::Texture);
  c.text = resource_path;
  c.rect = dest;
  c.color = tint;
  c.src = src;
}

void DisplayList::draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical) {
  Command& c = add(Kind::Gradient);
  c.rect = rect;
  // Reuses a leftover gradient if there is one. The command keeps an index rather than a pointer,
  // so it stays right when `gradients_` grows and moves.
  if (gradient_count_ == gradients_.size()) gradients_.emplace_back();
  gradients_[gradient_count_] = gradient.gradient();
  c.gradient = gradient_count_++;
  c.gradient_width = gradient.width();
  c.vertical = vertical;
}

void DisplayList::draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) {
  Command& c = add(Kind::Text);
  c.text = utf8;
  // Only the position is kept; measuring the text is left to the replay target.
  c.rect = Rect2(pos, {});
  c.style = style;
}

void DisplayList::push_clip(const Rect2& rect) {
  Command& c = add(Kind::Clip);
  c.rect = rect;
}

void DisplayList::pop_clip() { add(Kind::Unclip); }

void DisplayList::replay(Canvas& target) const {
  for (std::size_t i = 0; i < count_; ++i) replay_command(i, target);
}

// `index` is not checked and must be below `size()`. The target's transform and modulation are
// overwritten and not restored afterwards.
void DisplayList::replay_command(std::size_t index, Canvas& target) const {
  const Command& c = commands_[index];
  target.set_transform(c.transform);
  target.set_modulate(c.modulate);
  switch (c.kind) {
    case Kind::Rect: target.fill_rect(c.rect, c.color); break;
    case Kind::Rounded: target.fill_rounded_rect(c.rect, c.a, c.color); break;
    case Kind::Stroke: target.stroke_rounded_rect(c.rect, c.a, c.b, c.color); break;
    case Kind::Circle: target.fill_circle(c.rect.position, c.a, c.color); break;
    case Kind::Line: target.draw_line(c.rect.position, c.rect.size, c.b, c.color); break;
    case Kind::Texture: target.draw_texture(c.text, c.rect, c.color, c.src); break;
    case Kind::Gradient: {
      // Rebuilt from the stored stops and width, and gone once this case ends, so a target must
      // not hold on to the reference.
      GradientTexture g(gradients_[c.gradient], c.gradient_width);
      target.draw_gradient(c.rect, g, c.vertical);
      break;
    }
    case Kind::Text: target.draw_text(c.text, c.rect.position, c.style); break;
    case Kind::Clip: target.push_clip(c.rect); break;
    case Kind::Unclip: target.pop_clip(); break;
  }
}

}  // namespace fw
