// DisplayList: one frame's drawing, kept as a list of commands with the transform and
// modulation each was made under. The windowed backend records the tree into one, compares
// it with the last frame's and, when nothing changed, skips drawing altogether: an idle
// screen costs a walk of the tree and nothing more.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/render/Canvas.h"
#include "framework/render/Gradient.h"

namespace fw {

class DisplayList : public Canvas {
 public:
  void fill_rect(const Rect2& rect, const Color& color) override;
  void fill_rounded_rect(const Rect2& rect, double radius, const Color& color) override;
  void stroke_rounded_rect(const Rect2& rect, double radius, double width, const Color& color) override;
  void fill_circle(Vec2 center, double radius, const Color& color) override;
  void draw_line(Vec2 from, Vec2 to, double width, const Color& color) override;
  void draw_texture(const std::string& resource_path, const Rect2& dest, const Color& tint = {},
                    std::optional<Rect2> src = std::nullopt) override;
  void draw_gradient(const Rect2& rect, const GradientTexture& gradient, bool vertical = false) override;
  void draw_text(const std::string& utf8, Vec2 pos, const TextStyle& style) override;
  void push_clip(const Rect2& rect) override;
  void pop_clip() override;

  // Draws every command onto `target`, under its transform and modulation.
  void replay(Canvas& target) const;
  // Draws command `index` alone (a clip command pushes or pops its clip).
  void replay_command(std::size_t index, Canvas& target) const;
  // Whether command `index` opens or closes a clip rather than drawing.
  bool is_clip(std::size_t index) const {
    return commands_[index].kind == Kind::Clip || commands_[index].kind == Kind::Unclip;
  }
  // Whether command `index` is the same here and as command `index` of `other`.
  bool same_command(std::size_t index, const DisplayList& other) const {
    return index < count_ && index < other.count_ && same(commands_[index], other, other.commands_[index]);
  }
  // Empties the list. The commands' storage (their texts and gradients) is kept and written
  // over by the next frame's, so recording a frame allocates nothing once the lists are warm.
  void clear() { count_ = gradient_count_ = 0; }
  // The resource paths of the images drawn, in order (appended to `out`).
  void texture_paths(std::vector<const std::string*>& out) const;
  std::size_t size() const { return count_; }
  bool operator==(const DisplayList& other) const;
  // How many of the first commands are the same here and in `other`.
  std::size_t same_prefix(const DisplayList& other) const;

 private:
  enum class Kind { Rect, Rounded, Stroke, Circle, Line, Texture, Gradient, Text, Clip, Unclip };
  struct Command {
    Kind kind = Kind::Rect;
    Transform2D transform;
    Color modulate;
    Rect2 rect;           // the shape's rectangle, or the line's two ends as position/size
    double a = 0, b = 0;  // radius, width
    Color color;
    std::string text;  // text or texture path
    TextStyle style;
    std::optional<Rect2> src;
    std::size_t gradient = 0;  // in `gradients_`
    std::size_t gradient_width = 0;
    bool vertical = false;
  };
  Command& add(Kind kind);
  // Whether `a` of this list draws what `b` of `other` does.
  bool same(const Command& a, const DisplayList& other, const Command& b) const;

  std::vector<Command> commands_;  // the first `count_` are this frame's
  std::size_t count_ = 0;
  // The gradients drawn, in order, apart from the commands: a frame's k-th gradient is written
  // over the last one's, so each keeps the stops of the largest k-th gradient drawn, not every
  // command's place the largest gradient ever came to.
  std::vector<Gradient> gradients_;
  std::size_t gradient_count_ = 0;
};

}  // namespace fw
