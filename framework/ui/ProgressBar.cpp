/*
 * Draws a range's ratio as a bar in three layers: background, fill, then optional percentage text.
 * The background is a gradient, a flat colour or the theme's own, and setting either of the first
 * two clears the other. Style boxes are copied before recolouring, so the shared theme stays
 * unchanged.
 */
#include "framework/ui/ProgressBar.h"

#include <cmath>
#include <string>

#include "framework/render/Canvas.h"
#include "framework/ui/Theme.h"

namespace fw {

ProgressBar::ProgressBar(std::string name) : Range(std::move(name)) {
  set_step(0.0);
  // Pass lets pointer events the bar does not accept travel on to its parent.
  set_mouse_filter(MouseFilter::Pass);
}

void ProgressBar::set_background_color(std::optional<Color> c) {
  background_color_ = c;
  if (c) gradient_.reset();
}

void ProgressBar::set_background_gradient(std::shared_ptr<const GradientTexture> gradient) {
  gradient_ = std::move(gradient);
  if (gradient_) background_color_.reset();
}

void ProgressBar::set_show_percentage(bool on) {
  show_percentage_ = on;
  update_minimum_size();
}

Vec2 ProgressBar::get_minimum_size() const {
  const Theme::Progress& t = theme().progress;
  Vec2 m = t.background.minimum_size();
  const Vec2 f = t.fill.minimum_size();
  m = {std::max(m.x, f.x), std::max(m.y, f.y)};
  if (show_percentage_) {
    TextStyle st;
    st.size = t.font_size;
    // The text raises only the height; the minimum width stays that of the style boxes.
    m.y = std::max(m.y, metrics().line_height(st));
  }
  return m;
}

void ProgressBar::draw(Canvas& canvas) {
  const Theme::Progress& t = theme().progress;
  const Rect2 box({}, size());
  if (gradient_) {
    // The gradient takes the background's place in its style box: the same rounded shape,
    // outline and shadow as a flat background.
    const bool vertical = fill_mode_ == FillMode::TopToBottom || fill_mode_ == FillMode::BottomToTop;
    const bool reversed = fill_mode_ == FillMode::RightToLeft || fill_mode_ == FillMode::BottomToTop;
    t.background.draw_with(canvas, box, [&](const Rect2& r) {
      const Transform2D saved = canvas.transform();
      if (reversed) {
        const Vec2 c = r.center();
        const Transform2D mirror{vertical ? 1.0 : -1.0, 0, 0, vertical ? -1.0 : 1.0, 0, 0};
        // Mirrors about the centre: with r spanning x 10 to 30, c.x is 20, so 10 becomes -10,
        // flips to 10 and lands on 30. The saved transform is restored afterwards so later drawing
        // is not mirrored.
        canvas.set_transform(saved * Transform2D::translation(c) * mirror * Transform2D::translation(-c));
      }
      canvas.draw_gradient(r, *gradient_, vertical);
      canvas.set_transform(saved);
    });
  } else if (background_color_) {
    StyleBox bg = t.background;
    bg.bg = *background_color_;
    bg.draw(canvas, box);
  } else {
    t.background.draw(canvas, box);
  }
  const double k = ratio();
  // At zero no fill is drawn at all, not even its outline.
  if (k > 0) {
    StyleBox fill = t.fill;
    if (fill_color_) fill.bg = *fill_color_;
    fill.draw(canvas, fill_rect(fill_mode_, box, k));
  }
  if (show_percentage_) {
    TextStyle st;
    st.font = theme().font;
    st.size = t.font_size;
    st.color = t.font_color;
    // Rounding down keeps 99.9% from reading as 100%. The small addition offsets floating-point
    // error: 0.29 * 100 comes out just under 29 and would otherwise show 28%.
    const std::string text = std::to_string(static_cast<int>(std::floor(k * 100.0 + 1e-9))) + "%";
    const Vec2 ts = metrics().text_size(text, st);
    canvas.draw_text(text, {std::floor((box.size.x - ts.x) * 0.5), std::floor((box.size.y - ts.y) * 0.5)},
                     st);
  }
}

}  // namespace fw
