/*
 * Builds the settings panel and carries values between its widgets and the globals. refresh()
 * moves the sliders to the stored values, and their change signal runs the same handlers as a
 * player's drag, so bus, value label and listeners are updated along one path. The text speed is
 * different: its slider holds a position from 1 to 5, which apply() turns into seconds through
 * text_speeds. `showing` is the state that counts, while the node's visibility follows it once the
 * closing animation has ended. Widgets are found by path, so the names in build_scene() and in the
 * accessors must agree.
 */
#include "game/ui/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/HSlider.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/Accessibility.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

namespace {

constexpr fw::Vec2 kCard{1000, 860};
constexpr double kRowX = 80, kRowW = kCard.x - 2 * kRowX, kRowH = 88;
constexpr double kCaptionW = 230, kValueW = 170;
// 840 - 230 - 170 - 48 = 392: the slider takes what the caption and the value leave, with a gap of
// 24 on each side.
constexpr double kSliderW = kRowW - kCaptionW - kValueW - 2 * 24;

fw::Label* caption(fw::Control& row, const char* name, const std::string& text, const fw::Rect2& rect,
                   fw::HAlign align, const fw::Color& color) {
  auto* l = row.add<fw::Label>(name, text);
  l->set_rect(rect);
  l->set_align(align);
  l->set_valign(fw::VAlign::Center);
  l->set_font_size_override(type::body);
  l->set_font_color_override(color);
  l->set_mouse_filter(fw::MouseFilter::Ignore);
  return l;
}

// One row of the Volumes box: caption, slider and the value it stands at.
fw::Slider* slider_row(fw::Control& volumes, const char* name, const char* text, int index, double min,
                       double max, double step, double value) {
  auto* row = volumes.add<fw::Control>(name);
  row->set_rect({{0, index * kRowH}, {kRowW, kRowH}});
  row->set_mouse_filter(fw::MouseFilter::Ignore);
  caption(*row, "Label", text, {{0, 0}, {kCaptionW, kRowH}}, fw::HAlign::Left, palette::ink);
  auto* slider = row->add<fw::HSlider>("Slider");
  slider->set_rect({{kCaptionW + 24, (kRowH - 44) * 0.5}, {kSliderW, 44}});
  slider->set_min(min);
  slider->set_max(max);
  slider->set_step(step);
  slider->set_value_no_signal(value);
  caption(*row, "Value", "", {{kRowW - kValueW, 0}, {kValueW, kRowH}}, fw::HAlign::Right, palette::ink_soft);
  return slider;
}

}  // namespace

Settings::Settings(std::string name) : fw::Control(std::move(name)) {
  // It opens from the pause menu too, over a paused game.
  set_pause_mode(fw::PauseMode::Always);
}

fw::CheckBox* Settings::check_box() const { return find_as<fw::CheckBox>("Panel/Check1/CheckBox"); }
fw::Slider* Settings::text_speed_slider() const {
  return find_as<fw::Slider>("Panel/Volumes/TextSpeed/Slider");
}
fw::Button* Settings::button(const char* name) const {
  return find_as<fw::Button>(std::string("Panel/Buttons/") + name);
}
fw::Control* Settings::more() const { return find_as<fw::Control>("Panel/More"); }

// Bus and row names differ, so a shared index links them: "background" leads to the row "BGM". An
// unknown bus gives null.
fw::Slider* Settings::volume_slider(const std::string& bus) const {
  for (std::size_t i = 0; i < kBuses.size(); ++i)
    if (bus == kBuses[i]) return find_as<fw::Slider>(std::string("Panel/Volumes/") + kBusRows[i] + "/Slider");
  return nullptr;
}

std::string Settings::speed_name(double seconds_per_letter) {
  // The limits are inclusive and must stay in rising order, since the first that fits wins: 0.05
  // is "Normal", 0.06 is already "Relaxed".
  if (seconds_per_letter <= 0.02) return "Fast";
  if (seconds_per_letter <= 0.05) return "Normal";
  if (seconds_per_letter <= 0.08) return "Relaxed";
  if (seconds_per_letter <= 0.1) return "Slow";
  return "Very slow";
}

int Settings::text_speed_position(double speed) {
  std::size_t nearest = 0;
  for (std::size_t i = 0; i < text_speeds.size(); ++i) {
    if (text_speeds[i] == speed) return static_cast<int>(i) + 1;
    // For 0.06 the gaps to 0.08 and 0.05 are 0.02 and 0.01, so index 2 wins and the position is 3.
    // The strict comparison keeps the earlier entry on a tie.
    if (std::abs(text_speeds[i] - speed) < std::abs(text_speeds[nearest] - speed)) nearest = i;
  }
  return static_cast<int>(nearest) + 1;
}

void Settings::enter_tree() {
  // Comes before the entered_ test so that a closed panel is hidden at every entry, while the
  // wiring below is done once.
  if (!showing) hide();
  if (entered_) return;
  entered_ = true;
  // The box is set from the settings only here; later it keeps what the player ticked.
  if (fw::CheckBox* box = check_box()) box->set_pressed_no_signal(globals().full_screen);
  // The full-screen key changes the setting behind the panel's back: the box follows it, so a
  // later Apply does not switch the window back.
  globals().full_screen_toggled.connect(
      [this](bool on) {
        if (fw::CheckBox* b = check_box()) b->set_pressed_no_signal(on);
      },
      this);
  refresh();
  // A slider already standing at its stored value raises no change in refresh(), and its label
  // would stay blank as built, so each label is filled here directly.
  for (const char* bus : kBuses) show_value(volume_slider(bus));
  show_value(text_speed_slider());
}

void Settings::refresh() {
  // Setting a slider raises its change when the value moves, which sets the bus too.
  const fw::Value& stored = globals().audio_data;
  for (const char* bus : kBuses) {
    fw::Slider* slider = volume_slider(bus);
    // With no table, no entry for the bus or an entry that is not a number, the slider stays where
    // it is.
    const fw::Value* v = stored.is_table() ? stored.as_table().find(bus) : nullptr;
    if (slider && v && v->is_number()) slider->set_value(v->as_real());
  }
  if (fw::Slider* speed = text_speed_slider()) speed->set_value(text_speed_position(globals().text_speed));
}

void Settings::show_value(fw::Slider* slider) {
  if (!slider || !slider->parent()) return;
  auto* value = slider->parent()->find_as<fw::Label>("Value");
  if (!value) return;
  char buf[48];
  if (slider == text_speed_slider()) {
    // The slider's double is rounded to a position and clamped before it becomes an index: 3.0
    // gives index 2, which is 0.05, "Normal".
    const int p = static_cast<int>(std::lround(slider->value()));
    value->set_text(speed_name(text_speeds[static_cast<std::size_t>(std::clamp(p, 1, 5) - 1)]));
    return;
  } else {
    // Rounds because 0.29 * 100 falls just under 29 in a double and a plain cast would show 28%.
    std::snprintf(buf, sizeof buf, "%d%%", static_cast<int>(std::lround(slider->value() * 100)));
  }
  value->set_text(buf);
}

void Settings::show_settings(bool show_it) {
  // Set before the animation starts, because the handler at the animation's end reads it to decide
  // whether to hide the panel.
  showing = show_it;
  set_modal(show_it);
  auto* anim = find_as<fw::AnimationPlayer>("Anim");
  if (show_it) {
    show();
    if (anim) anim->play("intro");
    look::take_keyboard(check_box());
  } else if (anim) {
    // The panel has to stay visible while this plays; the handler at the end of build_scene()
    // hides it. Without a player nothing would call that handler, hence the direct hide() below.
    anim->play_backwards("intro");
  } else {
    hide();
  }
}

void Settings::apply() {
  if (fw::Slider* speed = text_speed_slider()) {
    const int p = std::clamp(static_cast<int>(std::lround(speed->value())), 1, 5);
    globals().text_speed = text_speeds[static_cast<std::size_t>(p - 1)];
  }
  show_settings(false);
  if (fw::CheckBox* box = check_box()) globals().full_screen = box->is_pressed();
  // Comes last so that the settings are updated with both the new text speed and the full-screen
  // choice in place.
  globals().update_settings();
}

void Settings::set_defaults() {
  globals().default_settings();
  // Brings the sliders to the restored values, and those that move set their bus on the way. The
  // full-screen box is not touched by refresh().
  refresh();
}

void Settings::close() { show_settings(false); }

std::unique_ptr<fw::Node> Settings::build_scene() {
  auto panel = std::make_unique<Settings>();
  Settings* self = panel.get();
  // Escape is Close.
  const look::Frame frame = look::screen_panel(
      *panel, "Panel", kCard, 0.5, [self] { return self->showing; }, [self] { self->close(); });
  fw::Panel* card = frame.card;
  look::title(*card, "Title", "Settings", kCard.x, 32);

  auto* check_row = card->add<fw::Control>("Check1");
  check_row->set_rect({{kRowX, 140}, {kRowW, 72}});
  check_row->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* box = check_row->add<fw::CheckBox>("CheckBox", "Full screen");
  box->set_toggle_mode(true);
  box->set_rect({{0, 8}, {kRowW, 56}});
  box->set_tooltip("Fill the whole screen (F11 switches at any time)");
  // The rows' caption type, not the buttons'.
  box->set_font_override(std::string());
  box->set_font_size_override(type::body);
  box->set_font_color_override(palette::ink);

  auto* volumes = card->add<fw::Control>("Volumes");
  volumes->set_rect({{kRowX, 232}, {kRowW, 4 * kRowH}});
  volumes->set_mouse_filter(fw::MouseFilter::Ignore);
  // Runs parallel to kBuses and kBusRows: index 1 is the bus "background", the row "BGM" and the
  // caption "Music". A change of order must be made in all three.
  const char* captions[] = {"Master", "Music", "Effects"};
  for (std::size_t i = 0; i < kBuses.size(); ++i) {
    fw::Slider* s = slider_row(*volumes, kBusRows[i], captions[i], static_cast<int>(i), 0, 1, 0.01, 1.0);
    const std::string bus = kBuses[i];
    // The lambda keeps its own copy of the bus name, as it outlives the loop. The bus is set
    // before volume_changed goes out, so listeners find the new volume in force.
    s->value_changed.connect(
        [self, s, bus](double v) {
          globals().set_bus_volume(bus, v);
          self->show_value(s);
          self->volume_changed.emit(bus, v);
        },
        self);
  }
  fw::Slider* speed = slider_row(*volumes, "TextSpeed", "Text speed", 3, 1, 5, 1, text_speed_position(0.05));
  // Updates the label alone; the chosen speed waits in the slider for apply().
  speed->value_changed.connect([self, speed](double) { self->show_value(speed); }, self);

  // Room for buttons to further pages of settings.
  auto* more = card->add<fw::Control>("More");
  // The volume rows end at 232 + 4 * 88 = 584, so this row spans y 600 to 684, above the buttons'
  // row at 728.
  more->set_rect({{kRowX, 232 + 4 * kRowH + 16}, {kRowW, 84}});
  more->set_mouse_filter(fw::MouseFilter::Ignore);
  // The assists have a page of their own, over this panel; closing it comes back here.
  constexpr double kMoreW = 380;
  fw::Button* assists_button = look::button(*more, "Accessibility", "Accessibility",
                                            {{(kRowW - kMoreW) * 0.5, 0}, {kMoreW, 84}}, true);
  assists_button->set_tooltip("Assists: tap to pour, click to place, reduced motion, larger text");
  // The cast is unchecked and relies on Accessibility::build_scene() returning an Accessibility as
  // its root.
  auto* page = static_cast<Accessibility*>(panel->add_child(Accessibility::build_scene()));
  assists_button->pressed.connect(
      [page] {
        sound().play_click();
        page->open();
      },
      self);
  page->closed.connect([assists_button] { look::take_keyboard(assists_button); }, self);

  auto* buttons = card->add<fw::Control>("Buttons");
  buttons->set_rect({{0, kCard.y - 132}, {kCard.x, 96}});
  buttons->set_mouse_filter(fw::MouseFilter::Ignore);
  constexpr double kButtonW = 260, kGap = 28;
  // (1000 - 780 - 56) / 2 = 82, so the buttons start at x 82, 370 and 658 and the last ends 82
  // from the right edge.
  const double left = (kCard.x - 3 * kButtonW - 2 * kGap) * 0.5;
  struct Entry {
    const char* name;
    const char* caption;
    void (Settings::*action)();
    bool secondary;
  };
  const Entry entries[] = {{"Default", "Default", &Settings::set_defaults, true},
                           {"Close", "Close", &Settings::close, true},
                           {"Apply", "Apply", &Settings::apply, false}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Entry& e = entries[i];
    fw::Button* b =
        look::button(*buttons, e.name, e.caption,
                     {{left + static_cast<double>(i) * (kButtonW + kGap), 6}, {kButtonW, 84}}, e.secondary);
    // Copied out because `entries` is a local array that is gone by the time a button is pressed.
    auto action = e.action;
    b->pressed.connect(
        [self, action] {
          sound().play_click();
          (self->*action)();
        },
        self);
  }

  // Opening and closing both end in this handler, so it hides the panel only if `showing` is
  // false. A panel reopened while it was still closing therefore stays up.
  look::add_intro(*panel, frame, 0.28)
      ->animation_finished.connect(
          [self](const std::string&) {
            if (!self->showing) self->hide();
          },
          self);
  return panel;
}

void Settings::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_scene); }

}  // namespace game
