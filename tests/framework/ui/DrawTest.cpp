/*
 * Draws single controls onto a recording canvas and checks the kind, place, colour and text of the
 * calls they make, so no window or real image is needed. The fixture installs fixed image sizes,
 * and its draw helper clears the canvas, applies the item's global transform and returns a copy of
 * the recorded calls for the test to search. Parameterised suites run the same checks over several
 * style boxes and image stretch modes. The current theme and the metrics are global: the first is
 * reset before each test, the second is set before and cleared after.
 */
#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/render/Canvas.h"
#include "framework/render/GradientTexture.h"
#include "framework/scene/DrawOrder.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/HSlider.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/StyleBox.h"
#include "framework/ui/Theme.h"
#include "framework/ui/TextureProgress.h"
#include "framework/ui/TextureRect.h"

namespace {

// Fixed image sizes so stretch modes can be checked.
class SizedImages : public fw::Metrics {
 public:
  // A path other than these two gets a default Vec2, so a test that needs an image size has to use
  // one of them or add its own here.
  fw::Vec2 texture_size(const std::string& path) const override {
    if (path == "wide.png") return {200, 100};
    if (path == "tile.png") return {40, 40};
    return {};
  }
};

// The metrics pointer refers to a member of this fixture, so TearDown clears it before that member
// is destroyed. The tree lives in the base class and is destroyed later still, after images is
// gone.
struct DrawFixture : uitest::GuiFixture {
  SizedImages images;
  fw::RecordingCanvas canvas;
  void SetUp() override {
    GuiFixture::SetUp();
    fw::set_metrics(&images);
  }
  void TearDown() override { fw::set_metrics(nullptr); }
  // Draws this item alone, not its children. Setting the global transform first puts the recorded
  // rectangles in canvas coordinates. The calls come back by value, so a later draw does not alter
  // a result already held.
  std::vector<fw::RecordingCanvas::Call> draw(fw::CanvasItem* item) {
    canvas.clear();
    canvas.set_transform(item->global_transform());
    item->draw(canvas);
    return canvas.calls;
  }
  // Gives the first call of that kind, or null if there is none. The pointer leads into the
  // caller's vector and dies when that vector is reassigned or destroyed, so copy out what must
  // outlive it.
  static const fw::RecordingCanvas::Call* find(const std::vector<fw::RecordingCanvas::Call>& calls,
                                               const std::string& kind) {
    for (const auto& c : calls)
      if (c.kind == kind) return &c;
    return nullptr;
  }
};

TEST_F(DrawFixture, ButtonCentresItsCaptionAndShowsItsState) {
  auto* b = tree.root()->add<fw::Button>("B", "Serve");
  b->set_rect({100, 100, 300, 100});
  auto calls = draw(b);
  const auto* text = find(calls, "text");
  ASSERT_NE(text, nullptr);
  // The rectangle runs from x 100 to 400 and y 100 to 200, so its middle is (250, 150) on the
  // canvas.
  EXPECT_NEAR(text->rect.center().x, 250, 1.0);
  EXPECT_NEAR(text->rect.center().y, 150, 1.0);
  const fw::Color normal_bg = find(calls, "rounded")->color;  // the shadow comes first
  EXPECT_EQ(normal_bg, fw::Theme::current().button.normal.shadow_color);

  b->set_disabled(true);
  calls = draw(b);
  EXPECT_LT(find(calls, "text")->color.a, 1.0);  // dimmed caption

  b->set_disabled(false);
  b->grab_focus();
  calls = draw(b);
  int strokes = 0;
  for (const auto& c : calls) strokes += c.kind == "stroke";
  EXPECT_EQ(strokes, 2);  // its border and the focus ring
}

TEST_F(DrawFixture, HouseLookComesFromTheTheme) {
  // This changes the theme shared by the whole process; the reset in GuiFixture::SetUp keeps it
  // from leaking into the next test.
  fw::Theme::current().button.normal = fw::StyleBox::flat(fw::Color::hex(0xC8372D));
  fw::Theme::current().button.font_color = fw::Color::hex(0xF6EBD9);
  auto* b = tree.root()->add<fw::Button>("B", "Go");
  b->set_rect({0, 0, 200, 60});
  const auto calls = draw(b);
  // A flat box given no corner radius is recorded as "rect", where the default look in the test
  // above gives "rounded".
  EXPECT_EQ(find(calls, "rect")->color, fw::Color::hex(0xC8372D));
  EXPECT_EQ(find(calls, "text")->color, fw::Color::hex(0xF6EBD9));
  // A subtree's own theme wins over the current one.
  auto own = std::make_shared<fw::Theme>();
  own->button.font_color = fw::Color(0, 0, 1);
  b->set_theme(own);
  // The temporary vector lives until the end of the full expression, so the pointer from find is
  // still valid when its colour is read.
  EXPECT_EQ(find(draw(b), "text")->color, fw::Color(0, 0, 1));
}

TEST_F(DrawFixture, LabelAlignsAndHonoursItsColourOverride) {
  auto* l = tree.root()->add<fw::Label>("L", "abcd");
  l->set_size({400, 200});
  l->set_align(fw::HAlign::Right);
  l->set_valign(fw::VAlign::Bottom);
  l->set_font_color_override(fw::Color(0, 0.52, 0.06));
  const auto calls = draw(l);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_DOUBLE_EQ(calls[0].rect.end().x, 400);
  EXPECT_DOUBLE_EQ(calls[0].rect.end().y, 200);
  EXPECT_EQ(calls[0].color, fw::Color(0, 0.52, 0.06));
}

TEST_F(DrawFixture, LabelWrapsAndRevealsCharacters) {
  auto* l = tree.root()->add<fw::Label>("L", "one two three");
  l->set_autowrap(true);
  l->set_size({16.64 * 8, 10});  // eight characters per line at 32 px
  // "one two" takes seven of the eight places and " three" would bring it to thirteen, so the text
  // breaks there.
  EXPECT_EQ(l->line_count(), 2);
  EXPECT_DOUBLE_EQ(l->size().y, 80);  // grown to two lines
  EXPECT_EQ(l->total_character_count(), 13);
  // The space lost at the line break still counts: seven characters for "one two", one for the
  // space, and the ninth is the "t".
  l->set_visible_characters(9);
  const auto calls = draw(l);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "one two");
  EXPECT_EQ(calls[1].text, "t");
}

// The lines are worked out once and kept: each change of what they depend on lays them out
// again, one after another on the same label.
TEST_F(DrawFixture, ALabelsLinesFollowEveryChangeTheyDependOn) {
  auto* l = tree.root()->add<fw::Label>("L", "one two three");
  l->set_autowrap(true);
  l->set_size({16.64 * 8, 10});  // eight characters per line at 32 px
  ASSERT_EQ(l->line_count(), 2);
  // One step: what it is called in a failure, the change to make, and the lines expected
  // afterwards. Steps build on each other, so moving or removing one changes what the later ones
  // should expect. For example, doubling the font to 64 px cuts the sixteen places per line back
  // to eight, which parts "three" from "four".
  struct Change {
    const char* what;
    std::function<void()> apply;
    std::vector<std::string> lines;
  };
  const Change changes[] = {
      {"wider",
       [&] {
         l->set_size({16.64 * 16, l->size().y});
       },
       {"one two three"}},
      {"a longer text", [&] { l->set_text("one two three four"); }, {"one two three", "four"}},
      {"a larger font", [&] { l->set_font_size_override(64); }, {"one two", "three", "four"}},
      {"in capitals", [&] { l->set_uppercase(true); }, {"ONE TWO", "THREE", "FOUR"}},
      {"no longer wrapped", [&] { l->set_autowrap(false); }, {"ONE TWO THREE FOUR"}},
  };
  // Each step is checked twice, through the label's own list of lines and through the text it
  // draws, so neither can keep an outdated layout unnoticed.
  for (const Change& c : changes) {
    c.apply();
    std::vector<std::string> got;
    for (const auto& line : l->lines()) got.push_back(line.text);
    EXPECT_EQ(got, c.lines) << c.what;
    std::vector<std::string> drawn;
    for (const auto& call : draw(l)) drawn.push_back(call.text);
    EXPECT_EQ(drawn, c.lines) << c.what << ", as drawn";
  }
}

TEST_F(DrawFixture, ProgressBarFillsAlongItsDirectionOverAGradient) {
  auto* bar = tree.root()->add<fw::ProgressBar>("Bar");
  bar->set_max(1);
  bar->set_rect({0, 0, 100, 200});
  bar->set_value(0.25);
  bar->set_fill_mode(fw::FillMode::BottomToTop);
  bar->set_fill_color(fw::Color(0.145098, 0.701961, 0.031373));
  auto gradient = std::make_shared<fw::GradientTexture>();
  bar->set_background_gradient(gradient);
  const auto calls = draw(bar);
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls[0].kind == "clip" ? 1 : 0].kind, "gradient");  // under its corner cut
  // The fill is the last call. A value of 0.25 out of 1 covers 50 of the 200 units of height, and
  // filling from the bottom starts it at y 150.
  const auto& fill = calls.back();
  EXPECT_EQ(fill.color, fw::Color(0.145098, 0.701961, 0.031373));
  EXPECT_EQ(fill.rect, fw::Rect2(0, 150, 100, 50));
}

// How far `p` is outside the rounded rectangle (negative inside).
double outside_rounded(fw::Vec2 p, const fw::Rect2& r, double radius) {
  // Folds the point into one quadrant about the centre and measures it against the box shrunk by
  // the radius. For a 100x40 box with radius 10, a corner point gives qx = qy = 10, so sqrt(200) -
  // 10, about 4.14 outside; the centre gives -10 - 10 = -20. The radius must not exceed half the
  // shorter side.
  const fw::Vec2 c = r.center();
  const double qx = std::abs(p.x - c.x) - (r.size.x * 0.5 - radius);
  const double qy = std::abs(p.y - c.y) - (r.size.y * 0.5 - radius);
  const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - radius;
}

struct GradientBoxCase {
  std::string name;
  fw::StyleBox background;
  fw::Rect2 rect;
  fw::FillMode mode = fw::FillMode::LeftToRight;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the case type. A failure then shows the case's name.
void PrintTo(const GradientBoxCase& c, std::ostream* os) { *os << c.name; }

struct GradientBackground : DrawFixture, ::testing::WithParamInterface<GradientBoxCase> {};

// A gradient background is drawn in its style box's shape, as a flat colour is: the same
// shadow under it and outline over it, and the gradient, stretched over the whole bar, shows
// only inside the rounded corners and everywhere within the outline.
TEST_P(GradientBackground, TakesTheShapeOfItsStyleBox) {
  const GradientBoxCase& c = GetParam();
  // A copy of the current theme, so only this bar sees the changed background.
  auto theme = std::make_shared<fw::Theme>(fw::Theme::current());
  theme->progress.background = c.background;
  auto* bar = tree.root()->add<fw::ProgressBar>("Bar");
  bar->set_theme(theme);
  bar->set_rect(c.rect);
  bar->set_fill_mode(c.mode);
  bar->set_value(0);  // no fill over the background

  // The bar is drawn first with a plain colour that no case uses for its border or shadow.
  // Dropping the calls in that colour leaves the shadow and outline, which the gradient version
  // must reproduce.
  bar->set_background_color(fw::Color(0.5, 0.4, 0.3));
  std::vector<fw::RecordingCanvas::Call> flat;
  for (const auto& call : draw(bar))
    if (call.color != fw::Color(0.5, 0.4, 0.3)) flat.push_back(call);  // all but the colour itself
  bar->set_background_gradient(std::make_shared<fw::GradientTexture>());
  const auto calls = draw(bar);

  // The radius is capped at half the shorter side, as outside_rounded requires. The 300x22 case
  // with radius 11 sits exactly at that limit, which gives it fully round ends.
  const double radius = std::min(c.background.corner_radius, std::min(c.rect.size.x, c.rect.size.y) * 0.5);
  const bool outlined = c.background.border_width > 0;
  // Depth from the edge beyond which a pixel has to show the gradient: the border's width if there
  // is one, otherwise one pixel of tolerance.
  const double inside = outlined ? c.background.border_width : 1.0;  // what must show the gradient
  // Inside this test the name hides the fixture's frame() method, so frames cannot be run by that
  // name here.
  std::vector<fw::RecordingCanvas::Call> frame;                      // the calls that are not the gradient
  std::vector<fw::Rect2> clips, painted;
  // Starting first_gradient past the end lets a shadow call pass while no gradient has been seen;
  // once one has, a later call that is not a stroke fails.
  std::size_t first_gradient = calls.size(), last_gradient = 0;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const auto& call = calls[i];
    if (call.kind == "clip") {
      clips.push_back(call.rect);
    } else if (call.kind == "unclip") {
      ASSERT_FALSE(clips.empty());
      clips.pop_back();
    } else if (call.kind == "gradient") {
      first_gradient = std::min(first_gradient, i);
      last_gradient = i;
      // A gradient may be recorded with a negative width or height, so the rectangle is normalised
      // before comparing: x 340 with width -300 becomes x 40 with width 300.
      const fw::Rect2 g(std::min(call.rect.position.x, call.rect.end().x),
                        std::min(call.rect.position.y, call.rect.end().y), std::abs(call.rect.size.x),
                        std::abs(call.rect.size.y));
      EXPECT_EQ(g, c.rect) << "the gradient spans the bar, not the slice it shows in";
      // With at most one clip open, the innermost clip is the whole visible area and no
      // intersection has to be worked out. Without a clip the gradient shows over the full bar.
      ASSERT_LE(clips.size(), 1u);
      painted.push_back(clips.empty() ? c.rect : clips.back());
    } else {
      frame.push_back(call);
      if (call.kind == "stroke")
        EXPECT_GT(i, last_gradient) << "the outline goes over the gradient";
      else
        EXPECT_LT(i, first_gradient) << "the shadow goes under it";
    }
  }
  EXPECT_TRUE(clips.empty());
  ASSERT_FALSE(painted.empty());
  // The sizes must match before the loop below may index both lists together.
  ASSERT_EQ(frame.size(), flat.size());
  for (std::size_t i = 0; i < flat.size(); ++i) {
    EXPECT_EQ(frame[i].kind, flat[i].kind);
    EXPECT_EQ(frame[i].rect, flat[i].rect);
  }

  // Every pixel of the bar: painted only inside the rounded box (half a pixel of slack for
  // the cut's steps), painted wherever it is within the outline.
  for (double y = c.rect.position.y + 0.5; y < c.rect.end().y; y += 1.0) {
    for (double x = c.rect.position.x + 0.5; x < c.rect.end().x; x += 1.0) {
      const fw::Vec2 p(x, y);
      const double out = outside_rounded(p, c.rect, radius);
      // Counts the painted slices covering this pixel's centre. Exactly one is wanted within the
      // outline, which rules out gaps between slices as well as overlaps. Pixels in the band
      // between the two limits are not checked.
      int hits = 0;
      for (const fw::Rect2& r : painted) hits += r.contains(p) ? 1 : 0;
      if (out > 0.5) {
        EXPECT_EQ(hits, 0) << "outside the corner at " << x << ", " << y;
      }
      if (out < -inside) {
        EXPECT_EQ(hits, 1) << "within the outline at " << x << ", " << y;
      }
    }
  }
}

// The cases vary corner radius, border, shadow, shape and fill direction. The two that give no
// mode use LeftToRight from the struct's default.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientBackground,
    ::testing::Values(
        GradientBoxCase{"outlined",
                        fw::StyleBox::flat({0.9, 0.85, 0.75}, 10).with_border({0.1, 0.1, 0.1}, 3),
                        {100, 50, 460, 40}},
        GradientBoxCase{"outlined with a shadow, filling down",
                        fw::StyleBox::flat({0.9, 0.85, 0.75}, 12)
                            .with_border({0.1, 0.1, 0.1}, 4)
                            .with_shadow({0, 0, 0, 0.3}, {0, 6}),
                        {20, 30, 36, 288},
                        fw::FillMode::BottomToTop},
        GradientBoxCase{"round ends without an outline",
                        fw::StyleBox::flat({0.2, 0.15, 0.1}, 11),
                        {40, 40, 300, 22},
                        fw::FillMode::RightToLeft},
        GradientBoxCase{"square corners",
                        fw::StyleBox::flat({0.2, 0.15, 0.1}).with_border({0.1, 0.1, 0.1}, 2),
                        {0, 0, 120, 30}}));

TEST_F(DrawFixture, TextureProgressRevealsPartOfTheImage) {
  auto* bar = tree.root()->add<fw::TextureProgress>("T");
  bar->set_texture_progress("wide.png");
  bar->set_max(10);
  bar->set_value(3);
  EXPECT_EQ(bar->size(), fw::Vec2(200, 100));  // the image's size
  const auto calls = draw(bar);
  ASSERT_EQ(calls.size(), 1u);
  // Three tenths of the 200-wide image is 60; the height stays whole.
  EXPECT_EQ(calls[0].rect, fw::Rect2(0, 0, 60, 100));
}

// One stretch mode with the image rectangles it should draw, in drawing order, since the vectors
// are compared element by element.
struct StretchCase {
  fw::StretchMode mode;
  std::vector<fw::Rect2> want;
};

class Stretch : public DrawFixture, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, TextureRectPlacesTheImage) {
  auto* r = tree.root()->add<fw::TextureRect>(
      "R", GetParam().mode == fw::StretchMode::Tile ? "tile.png" : "wide.png");
  r->set_expand(true);
  r->set_stretch_mode(GetParam().mode);
  r->set_size({100, 100});
  // Only image calls are kept, so other kinds of call do not affect the comparison.
  std::vector<fw::Rect2> got;
  for (const auto& c : draw(r))
    if (c.kind == "texture") got.push_back(c.rect);
  EXPECT_EQ(got, GetParam().want);
}

// The image is 200x100 and the control 100x100. Centring without scaling gives x = (100 - 200) / 2
// = -50. Keeping the aspect halves the image to 100x50, and centring that puts it at y 25. The
// covered mode fills exactly the control's rectangle. Tiles of 40 need three columns and three
// rows, the last of each cut to 20, listed row by row.
INSTANTIATE_TEST_SUITE_P(
    Modes, Stretch,
    ::testing::Values(StretchCase{fw::StretchMode::Scale, {{0, 0, 100, 100}}},
                      StretchCase{fw::StretchMode::Keep, {{0, 0, 200, 100}}},
                      StretchCase{fw::StretchMode::KeepCentered, {{-50, 0, 200, 100}}},
                      StretchCase{fw::StretchMode::KeepAspect, {{0, 0, 100, 50}}},
                      StretchCase{fw::StretchMode::KeepAspectCentered, {{0, 25, 100, 50}}},
                      StretchCase{fw::StretchMode::KeepAspectCovered, {{0, 0, 100, 100}}},
                      StretchCase{fw::StretchMode::Tile,
                                  {{0, 0, 40, 40},
                                   {40, 0, 40, 40},
                                   {80, 0, 20, 40},
                                   {0, 40, 40, 40},
                                   {40, 40, 40, 40},
                                   {80, 40, 20, 40},
                                   {0, 80, 40, 20},
                                   {40, 80, 40, 20},
                                   {80, 80, 20, 20}}}));

TEST_F(DrawFixture, FlippedImageIsMirroredInPlace) {
  auto* r = tree.root()->add<fw::TextureRect>("R", "wide.png");
  r->set_flip_h(true);
  const auto calls = draw(r);
  ASSERT_EQ(calls.size(), 1u);
  // Mirrored about its own centre: the same place, drawn with a negative width.
  EXPECT_EQ(calls[0].rect, fw::Rect2(200, 0, -200, 100));
}

TEST_F(DrawFixture, EveryControlDrawsSomethingOnScreen) {
  auto* panel = tree.root()->add<fw::Panel>("Panel");
  panel->set_size({300, 200});
  auto* check = panel->add<fw::CheckBox>("Check", "Full screen");
  check->set_pressed(true);
  auto* slider = panel->add<fw::HSlider>("Slider");
  slider->set_size({200, 32});
  frame();
  // Totals the copies returned by draw, because the canvas itself is cleared for every item. The
  // check is a lower bound, so extra decoration does not break it.
  int calls = 0;
  fw::visit_draw_order(tree.root(),
                       [&](fw::CanvasItem* item, int) { calls += static_cast<int>(draw(item).size()); });
  // Panel: shadow, body, border. Check box: box, border, two tick strokes, caption.
  // Slider: track, fill (empty), knob outline, knob.
  EXPECT_GE(calls, 3 + 5 + 3);
}

}  // namespace
