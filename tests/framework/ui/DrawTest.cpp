#include <gtest/gtest.h>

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
#include "framework/ui/TextureProgress.h"
#include "framework/ui/TextureRect.h"

namespace {

// Fixed image sizes so stretch modes can be checked.
class SizedImages : public fw::Metrics {
 public:
  fw::Vec2 texture_size(const std::string& path) const override {
    if (path == "wide.png") return {200, 100};
    if (path == "tile.png") return {40, 40};
    return {};
  }
};

struct DrawFixture : uitest::GuiFixture {
  SizedImages images;
  fw::RecordingCanvas canvas;
  void SetUp() override {
    GuiFixture::SetUp();
    fw::set_metrics(&images);
  }
  void TearDown() override { fw::set_metrics(nullptr); }
  std::vector<fw::RecordingCanvas::Call> draw(fw::CanvasItem* item) {
    canvas.clear();
    canvas.set_transform(item->global_transform());
    item->draw(canvas);
    return canvas.calls;
  }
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
  fw::Theme::current().button.normal = fw::StyleBox::flat(fw::Color::hex(0xC8372D));
  fw::Theme::current().button.font_color = fw::Color::hex(0xF6EBD9);
  auto* b = tree.root()->add<fw::Button>("B", "Go");
  b->set_rect({0, 0, 200, 60});
  const auto calls = draw(b);
  EXPECT_EQ(find(calls, "rect")->color, fw::Color::hex(0xC8372D));
  EXPECT_EQ(find(calls, "text")->color, fw::Color::hex(0xF6EBD9));
  // A subtree's own theme wins over the current one.
  auto own = std::make_shared<fw::Theme>();
  own->button.font_color = fw::Color(0, 0, 1);
  b->set_theme(own);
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
  EXPECT_EQ(l->line_count(), 2);
  EXPECT_DOUBLE_EQ(l->size().y, 80);  // grown to two lines
  EXPECT_EQ(l->total_character_count(), 13);
  l->set_visible_characters(9);
  const auto calls = draw(l);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, "one two");
  EXPECT_EQ(calls[1].text, "t");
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
  EXPECT_EQ(calls[0].kind, "gradient");
  const auto& fill = calls.back();
  EXPECT_EQ(fill.color, fw::Color(0.145098, 0.701961, 0.031373));
  EXPECT_EQ(fill.rect, fw::Rect2(0, 150, 100, 50));
}

TEST_F(DrawFixture, TextureProgressRevealsPartOfTheImage) {
  auto* bar = tree.root()->add<fw::TextureProgress>("T");
  bar->set_texture_progress("wide.png");
  bar->set_max(10);
  bar->set_value(3);
  EXPECT_EQ(bar->size(), fw::Vec2(200, 100));  // the image's size
  const auto calls = draw(bar);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rect, fw::Rect2(0, 0, 60, 100));
}

struct StretchCase {
  fw::StretchMode mode;
  std::vector<fw::Rect2> want;
};

class Stretch : public DrawFixture, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(Stretch, TextureRectPlacesTheImage) {
  auto* r = tree.root()->add<fw::TextureRect>("R", GetParam().mode == fw::StretchMode::Tile ? "tile.png" : "wide.png");
  r->set_expand(true);
  r->set_stretch_mode(GetParam().mode);
  r->set_size({100, 100});
  std::vector<fw::Rect2> got;
  for (const auto& c : draw(r))
    if (c.kind == "texture") got.push_back(c.rect);
  EXPECT_EQ(got, GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Stretch,
    ::testing::Values(
        StretchCase{fw::StretchMode::Scale, {{0, 0, 100, 100}}},
        StretchCase{fw::StretchMode::Keep, {{0, 0, 200, 100}}},
        StretchCase{fw::StretchMode::KeepCentered, {{-50, 0, 200, 100}}},
        StretchCase{fw::StretchMode::KeepAspect, {{0, 0, 100, 50}}},
        StretchCase{fw::StretchMode::KeepAspectCentered, {{0, 25, 100, 50}}},
        StretchCase{fw::StretchMode::KeepAspectCovered, {{0, 0, 100, 100}}},
        StretchCase{fw::StretchMode::Tile,
                    {{0, 0, 40, 40}, {40, 0, 40, 40}, {80, 0, 20, 40},
                     {0, 40, 40, 40}, {40, 40, 40, 40}, {80, 40, 20, 40},
                     {0, 80, 40, 20}, {40, 80, 40, 20}, {80, 80, 20, 20}}}));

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
  int calls = 0;
  fw::visit_draw_order(tree.root(), [&](fw::CanvasItem* item, int) { calls += static_cast<int>(draw(item).size()); });
  // Panel: shadow, body, border. Check box: box, border, two tick strokes, caption.
  // Slider: track, fill (empty), knob outline, knob.
  EXPECT_GE(calls, 3 + 5 + 3);
}

}  // namespace
