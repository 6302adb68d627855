/*
 * Lets a held colour button paint a progress bar's background, one short stretch per fixed step.
 * The button signals only set or clear current_color; fixed_process does the work, storing that
 * colour in gradient_dict under the bar's value, advancing the bar and calling rebuild. The bar
 * and the page share one texture, so replacing its gradient is enough to change the picture.
 * enter_tree has to find the bar first, since until then reset and fixed_process have no bar to
 * move.
 */
#include "game/demos/progress_base.h"

#include <cctype>
#include <cstdio>
#include <iterator>
#include <utility>

#include "framework/render/GradientTexture.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Build.h"
#include "game/demos/DevPage.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using namespace fw::build;
using fw::Color;
using fw::Rect2;
using fw::Vec2;

struct Paint {
  const char* name;
  Color color;
};
// The order here fixes the order of the buttons and of PaintingHand's strokes; color_of matches on
// the name.
constexpr Paint kPaints[] = {
    {"red", Color::hex(0xff0000)},
    {"blue", Color::hex(0x0000ff)},
    {"green", Color::hex(0x00ff00)},
    {"yellow", Color::hex(0xffff00)},
};

// Holds each colour button in turn for a while, as a hand would, then lets go: the painted
// demo the screenshot script photographs.
class PaintingHand : public fw::Node {
 public:
  PaintingHand() : fw::Node("PaintingHand") {}
  void fixed_process(double) override {
    auto* page = dynamic_cast<progress_base*>(parent());
    if (!page) return;
    constexpr int kTicksEach = 55;
    // The stroke comes from the count before the increment and the test below from the count after
    // it, so ticks 1, 56, 111 and 166 press the four colours and tick 221 releases. Later rounds
    // release again, which changes nothing.
    const int stroke = tick_++ / kTicksEach;
    if (tick_ % kTicksEach != 1) return;
    if (stroke < static_cast<int>(std::size(kPaints)))
      page->color_pressed(kPaints[stroke].name);
    else
      page->color_released();
  }

 private:
  int tick_ = 0;
};

}  // namespace

progress_base::progress_base(std::string name)
    : fw::Control(std::move(name)), texture_(std::make_shared<fw::GradientTexture>(fw::Gradient(), 1024)) {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

std::optional<Color> progress_base::color_of(const fw::Value& name) {
  if (!name.is_text()) return std::nullopt;
  for (const Paint& p : kPaints)
    if (name.as_text() == p.name) return p.color;
  return std::nullopt;
}

std::string progress_base::key_of(double value) {
  char buf[64];
  // Fourteen significant digits hide the last bits of rounding: 0.30000000000000004 becomes "0.3".
  std::snprintf(buf, sizeof buf, "%.14g", value);
  return buf;
}

void progress_base::enter_tree() {
  bar_ = find_as<fw::ProgressBar>("Card/ProgressBar");
  if (bar_) bar_->set_background_gradient(texture_);
  reset();
}

void progress_base::color_pressed(const std::string& name) { current_color = name; }

void progress_base::color_released() { current_color = fw::Value(); }

void progress_base::reset() {
  if (bar_) bar_->set_value(0);
  gradient_dict = fw::Value::Table{};
  rebuild();
}

void progress_base::fixed_process(double) {
  if (!color_of(current_color) || !bar_) return;
  // The colour is stored before the bar moves, so from a wiped bar the first step paints key "0"
  // and the next one "0.003".
  gradient_dict[key_of(bar_->value())] = current_color;
  bar_->set_value(bar_->value() + kStep);
  rebuild();
}

void progress_base::rebuild() {
  fw::Gradient g;
  g.reserve(340);
  // The offsets are summed step by step, as the bar's value is, so a painted value and the
  // point at the same place print alike.
  for (double i = 0.0; i <= 1.0; i += kStep) {
    // The const lookup cannot add a key for an unpainted point; such a point falls back to
    // kUnpainted. The steps make 334 points, the last near 0.999.
    const fw::Value& painted = std::as_const(gradient_dict)[key_of(i)];
    g.add_point(i, color_of(painted).value_or(kUnpainted));
  }
  texture_->set_gradient(g);
}

std::unique_ptr<fw::Node> progress_base::build() {
  auto page = std::make_unique<progress_base>();
  progress_base* self = page.get();
  // The card's inner width is 1300 - 112 = 1188; five buttons of 220 take 1100 of it, leaving 88
  // for the four gaps.
  constexpr double kW = 1300, kH = 440;
  std::vector<std::unique_ptr<fw::Node>> buttons;
  int index = 1;
  for (const Paint& p : kPaints) {
    auto b = button(
        "Button" + std::to_string(index++),
        {.min_size = Vec2(220, 84),
         .text = std::string(1, static_cast<char>(std::toupper(p.name[0]))) + std::string(p.name + 1)});
    const std::string name = p.name;
    b->button_down.connect([self, name] { self->color_pressed(name); }, self);
    b->button_up.connect([self] { self->color_released(); }, self);
    // A swatch of the paint on the button.
    b->add_child(color_rect(
        "Swatch", {.rect = Rect2(18, 30, 24, 24), .mouse = fw::MouseFilter::Ignore, .color = p.color}));
    buttons.push_back(std::move(b));
  }
  auto reset =
      button("Button5", {.min_size = Vec2(220, 84), .on_pressed = [self] { self->reset(); }, .text = "Wipe"});
  add_children(*page,
               {dev_page::backdrop("Gradient painting", "hold a colour to paint the bar as it fills")});
  add_children(
      *page,
      {panel(
          "Card", {.rect = Rect2((1920 - kW) / 2, 260, kW, kH)},
          {label("Help", {.rect = Rect2(56, 40, kW - 112, 44),
                          .text = "Hold a colour: it is painted where the bar stands, and the bar moves on.",
                          .font_size = type::small,
                          .font_color = palette::ink_soft}),
           progress_bar("ProgressBar", {.rect = Rect2(56, 120, kW - 112, 120),
                                        .min = 0,
                                        .max = 1,
                                        .step = 0,
                                        .fill_color = Color(0, 0, 0, 0),
                                        .show_percentage = true}),
           hbox("Colours", {.rect = Rect2(56, 300, kW - 112, 84), .separation = space::m},
                {std::move(buttons), std::move(reset)})})});
  // The Wipe button was moved into the tree above, which leaves the local pointer empty, so it is
  // looked up by path.
  if (auto* wipe = self->find_as<fw::Button>("Card/Colours/Button5")) look::secondary(*wipe);
  return page;
}

void progress_base::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, build);
  registry.add(kPaintedId, [] {
    auto page = build();
    // The hand finds the page through parent(), so it must be a direct child.
    page->add_child(std::make_unique<PaintingHand>());
    return page;
  });
}

}  // namespace game
