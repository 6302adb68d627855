/*
 * Builds the developer overlay as a hidden tree of named nodes, then finds those nodes again by
 * path when it enters the scene tree. The key event goes through the developer check before it
 * changes visibility, and while the panel is visible each frame turns a snapshot of the counters
 * into text for the performance label. Log text gathers in one string that is handed whole to the
 * text box after each change. Callbacks made during the build hold a plain pointer to the overlay,
 * which owns the controls that call them.
 */
#include "game/debug/Debug.h"

#include <cmath>
#include <cstdio>

#include "framework/io/PerfCounters.h"
#include "framework/render/Canvas.h"
#include "framework/ui/Label.h"
#include "framework/ui/Theme.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Build.h"
#include "game/demos/DemoSeeds.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using namespace fw::build;
using fw::Color;
using fw::Rect2;

// The panel sits at (32, 32), so its bottom edge is at 1048. Padding on both sides leaves 640 - 48
// = 592 for the contents.
constexpr double kWidth = 640;
constexpr double kHeight = 1016;
constexpr double kPad = 24;
constexpr double kGap = 12;
// The list of screens, two to a row, and the log under it.
constexpr double kScreensHeight = 4 * 56 + 3 * 8;
// Four rows of 56 with gaps of 8 make 248, so the log starts at 480 + 248 + 20 = 748 and has 244
// left above the bottom padding. The 480 is the top of the grid in build() and has to move with
// it.
constexpr double kLogTop = 480 + kScreensHeight + 20;
// The rows shown in megabytes.
constexpr bool kInBytes[11] = {false, true, true, false, false, false, false, true, true, true, true};

// Trailing zeros and a bare point dropped from a number printed in fixed notation.
std::string trimmed(std::string s) {
  // A number without a point is returned untouched, or "100" would shrink to "1".
  if (s.find('.') == std::string::npos) return s;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // "3.00" has become "3." by now, and this makes it "3"; "12.50" has already stopped at "12.5".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The performance label. Its text is rebuilt every frame and some figures change every time,
// so it draws the figures a character at a time (each character's image is made once and kept)
// and the words as whole runs, instead of making a new image of every changed line each frame.
class ReadoutsLabel : public fw::Label {
 public:
  explicit ReadoutsLabel(std::string name) : fw::Label(std::move(name), "") {}

  void draw(fw::Canvas& canvas) override {
    const fw::TextStyle style = text_style();
    const double line_height = fw::metrics().line_height(style) + theme().label.line_spacing;
    const std::string& all = text();
    double y = 0;
    // A last line without a newline runs to the end of the text. When the text does end in a
    // newline, the loop stops there and draws no extra empty line; empty lines in between still
    // move y down.
    std::size_t at = 0;
    while (at < all.size()) {
      std::size_t end = all.find('\n', at);
      if (end == std::string::npos) end = all.size();
      draw_line(canvas, std::string_view(all).substr(at, end - at), y, style);
      y += line_height;
      at = end + 1;
    }
  }

 private:
  static bool figure(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-'; }

  void draw_line(fw::Canvas& canvas, std::string_view line, double y, const fw::TextStyle& style) {
    double x = 0;
    std::size_t i = 0;
    while (i < line.size()) {
      // A run holds at least one character, so the loop moves on whatever it meets. "fps : 60" is
      // drawn as "fps : ", "6" and "0", each placed after the measured width of the ones before.
      std::size_t j = i + 1;
      if (figure(line[i])) {
        // One character: its image is shared by every figure that uses it.
      } else {
        while (j < line.size() && !figure(line[j])) ++j;
      }
      const std::string run(line.substr(i, j - i));
      canvas.draw_text(run, {x, y}, style);
      x += fw::metrics().text_size(run, style).x;
      i = j;
    }
  }
};

// Opens the overlay once the shop under it has settled, as F2 would: the overlay demo the
// screenshot script photographs (in a developer build, like the key).
class OverlayHand : public fw::Node {
 public:
  OverlayHand() : fw::Node("OverlayHand") {}
  void process(double) override {
    // The count keeps rising past 20, so this happens once. An overlay that is already open is
    // left alone, because toggle() would close it.
    if (++frames_ != 20) return;
    if (Services* s = Services::running(); s && s->debug && !s->debug->is_open()) s->debug->toggle();
  }

 private:
  int frames_ = 0;
};

}  // namespace

// The ids are looked up in the registry when a button is pressed, so they must match the
// registered names exactly. Seven entries fill the four rows of two that the layout reserves, with
// one place left.
const std::vector<std::string>& Debug::developer_screens() {
  static const std::vector<std::string> screens = {"game/demos/SkinGallery",   "game/demos/DemoTitle",
                                                   "game/demos/progress_base", "game/system/FrameThinner",
                                                   "game/demos/Animation",     "game/main/main",
                                                   "game/engine/StoryDebugger"};
  return screens;
}

Debug::Debug(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  // It is read and toggled while the game is paused too.
  set_pause_mode(fw::PauseMode::Always);
}

// Without running services or their globals the answer is no, which keeps both the overlay and the
// log shut.
bool Debug::developer() const {
  Services* s = Services::running();
  return s && s->globals && s->globals->developer_version;
}

// The paths repeat the names given in build(), so renaming a node means changing both. A node that
// is not found stays null, and the other methods check for that. Each entry into the tree hides
// the panel and starts an empty log.
void Debug::enter_tree() {
  labels_ = find_as<fw::Control>("Labels");
  log_box_ = find_as<fw::TextEdit>("Labels/Debug");
  performance_ = find_as<fw::Label>("Labels/Performance");
  backdrop_ = find_as<fw::ColorRect>("Labels/ColorRect");
  slider_ = find_as<fw::HSlider>("Labels/HSlider");
  if (labels_) labels_->hide();
  log_.clear();
  refresh_log();
  // Brings the backdrop in line with the slider before anyone has moved it.
  if (backdrop_ && slider_) backdrop_->set_modulate(Color(1, 1, 1, slider_->value()));
}

bool Debug::is_open() const { return labels_ && labels_->visible(); }

// Makes no developer check itself; toggle() does that first. Visibility is set before process(0),
// which returns early on a closed panel, so the readouts are current as soon as it opens.
void Debug::set_open(bool open) {
  if (!labels_) return;
  labels_->set_visible(open);
  if (open) process(0);
}

void Debug::toggle() {
  if (developer()) set_open(!is_open());
}

void Debug::input(const fw::InputEvent& event) {
  fw::SceneTree* t = tree();
  // Echoes are ignored so that holding the key down does not flip the panel over and over.
  if (t && event.pressed && !event.echo && t->input_map().event_matches(event, "debug2")) toggle();
}

void Debug::process(double) {
  // The readouts are rebuilt every frame, but only while they can be seen.
  if (!performance_ || !is_open()) return;
  // The snapshot's order has to agree with kRows and kInBytes, since all three are read by the
  // same index.
  std::array<double, 11> values = fw::PerfCounters::snapshot();
  // Frames are counted whole, as a second's worth of them.
  values[0] = std::round(values[0]);
  performance_->set_text(performance_text(values));
}

// Whole values below 1e15 are printed in full, because "%.14g" would put a fifteen-digit one in
// exponent form. Fractions, larger values, infinities and NaN take the second format, where 0.1 +
// 0.2 reads "0.3".
std::string Debug::number_text(double value) {
  char buf[64];
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return buf;
  }
  std::snprintf(buf, sizeof buf, "%.14g", value);
  return buf;
}

std::string Debug::megabyte_text(double bytes) {
  // To the nearest hundredth of a megabyte, then shown without trailing zeros.
  const double hundredths = std::floor(bytes * 0.000001 / 0.01 + 0.5);
  // For 1500000 bytes the step above gives 150 hundredths, printed as "1.50" and trimmed to
  // "1.5MiB"; 5000000 ends as "5MiB".
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", hundredths * 0.01);
  return trimmed(buf) + "MiB";
}

std::string Debug::performance_text(const std::array<double, 11>& values) const {
  std::string out;
  out.reserve(400);
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    const std::string value = kInBytes[i] ? megabyte_text(values[i]) : number_text(values[i]);
    if (left) {
      out += kRows[i];
      out += " : ";
      out += value;
    } else {
      out += value;
      out += ' ';
      out += kRows[i];
    }
    // The last row gets a newline too, which the label's drawing loop accepts.
    out += '\n';
  }
  return out;
}

void Debug::dprint(std::string_view text, bool reversed) {
  if (!developer()) return;
  // Starting from an empty log, "a" then "b" gives "b\na\n" when reversed, and "\na\nb" when not.
  if (reversed)
    log_ = std::string(text) + "\n" + log_;
  else
    log_ = log_ + "\n" + std::string(text);
  refresh_log();
}

void Debug::refresh_log() {
  // There is no box until the overlay has entered the tree. Text logged earlier stays in log_
  // until enter_tree() clears it.
  if (!log_box_) return;
  log_box_->set_text(log_);
  // The view follows the last line.
  log_box_->set_caret(log_box_->text().size());
}

std::unique_ptr<fw::Node> Debug::build() {
  auto debug = std::make_unique<Debug>();
  Debug* self = debug.get();
  const fw::TextStyle mono = body_style(type::caption, palette::cream);

  std::vector<std::unique_ptr<fw::Node>> screen_buttons;
  for (const std::string& id : developer_screens()) {
    // "game/main/main" gives "main". An id without a slash is used whole, since npos + 1 wraps to
    // 0.
    const std::string caption = id.substr(id.rfind('/') + 1);
    // Each button is (640 - 48 - 12) / 2 = 290 wide, so two and the gap fill the 592 exactly.
    screen_buttons.push_back(button(caption, {.min_size = fw::Vec2((kWidth - 2 * kPad - kGap) * 0.5, 0),
                                              .focus = fw::FocusMode::None,
                                              .on_pressed =
                                                  [self, id] {
                                                    // The tree is looked up at the press, as the overlay
                                                    // is in none while it is being built. An id that is
                                                    // not registered does nothing, and globals() is used
                                                    // only when services are running.
                                                    fw::SceneTree* t = self->tree();
                                                    if (!t || !t->registry().has(id)) return;
                                                    if (Services::running())
                                                      globals().change_scene(id);
                                                    else
                                                      t->change_scene_to(id);
                                                  },
                                              .text = caption,
                                              .font_size = type::caption}));
  }

  // Positions inside "Labels" are relative to its corner. The backdrop comes first so that the
  // rest is drawn over it.
  add_children(
      *debug,
      {control(
          "Labels", {.rect = Rect2(32, 32, kWidth, kHeight), .mouse = fw::MouseFilter::Ignore},
          {color_rect("ColorRect", {.rect = Rect2(0, 0, kWidth, kHeight),
                                    .mouse = fw::MouseFilter::Ignore,
                                    .color = Color(palette::ink.r, palette::ink.g, palette::ink.b, 0.92)}),
           label("Title", {.rect = Rect2(kPad, 12, kWidth - 2 * kPad, 40),
                           .text = "Developer",
                           .font_size = type::small,
                           .font_color = palette::gold,
                           .font = "title"}),
           with(std::make_unique<ReadoutsLabel>("Performance"),
                {.rect = Rect2(kPad, 56, kWidth - 2 * kPad, 330),
                 .autowrap = false,
                 .font_size = mono.size,
                 .font_color = palette::cream}),
           label("Opacity", {.rect = Rect2(kPad, 396, 160, 36),
                             .text = "Backdrop",
                             .font_size = type::caption,
                             .font_color = palette::cream}),
           hslider("HSlider", {.rect = Rect2(kPad + 170, 396, kWidth - 2 * kPad - 170, 36),
                               .focus = fw::FocusMode::None,
                               .min = 0.1,
                               .max = 1.0,
                               .step = 0.05,
                               .value = 1.0,
                               .on_value_changed =
                                   [self](double v) {
                                     // The backdrop is null until enter_tree(), which applies the
                                     // slider's value itself.
                                     if (self->backdrop_) self->backdrop_->set_modulate(Color(1, 1, 1, v));
                                   }}),
           label("Caption", {.rect = Rect2(kPad, 444, kWidth - 2 * kPad, 32),
                             .text = "Screens",
                             .font_size = type::caption,
                             .font_color = palette::gold}),
           grid("Screens",
                {.rect = Rect2(kPad, 480, kWidth - 2 * kPad, kScreensHeight),
                 .columns = 2,
                 .h_separation = kGap,
                 .v_separation = 8},
                {std::move(screen_buttons)}),
           text_edit("Debug", {.rect = Rect2(kPad, kLogTop, kWidth - 2 * kPad, kHeight - kLogTop - kPad),
                               .focus = fw::FocusMode::None,
                               .multiline = true,
                               .editable = false})})});
  return debug;
}

void Debug::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, build);
  registry.add(kOverShopId, [&registry] {
    // Seeded as the shop demos are, so the picture comes out the same.
    demo_seeds();
    // A null map, when the shop screen cannot be made, is passed on to the caller.
    std::unique_ptr<fw::Node> map = registry.instance("game/Map");
    if (map) map->add_child(std::make_unique<OverlayHand>());
    return map;
  });
}

void dprint(std::string_view text, bool reversed) {
  if (Services* s = Services::running(); s && s->debug) s->debug->dprint(text, reversed);
}

}  // namespace game
