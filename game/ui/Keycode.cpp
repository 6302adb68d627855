/*
 * Runs a keypad that compares typed digits with a random code and reports the result by signal.
 * Keys arrive through press(), which routes them to digit(), clear() or cancel().
 * refresh_and_check() redraws the display and, once enough digits are in, fixes the verdict and
 * locks the keypad. Two one-shot timers then follow one another: Verifier reveals the verdict, and
 * Cooldown emits it, unlocks and closes. enter_tree() finds its nodes by the names that build()
 * gives them.
 */
#include "game/ui/Keycode.h"

#include "framework/core/Rng.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/Timer.h"
#include "framework/ui/Build.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using namespace fw::build;
using fw::Rect2;
using fw::Vec2;

constexpr double kKey = 112;
constexpr double kGap = 16;
constexpr double kPad = 32;
constexpr double kDisplayH = 110;
// Comes to 432 by 702: 64 + 336 + 32 across, and 96 + 110 + 448 + 48 down.
constexpr Vec2 kSize{kPad * 2 + kKey * 3 + kGap * 2, kPad * 3 + kDisplayH + kKey * 4 + kGap * 3};

}  // namespace

Keycode::Keycode(std::string name) : fw::Control(std::move(name)) {
  set_size(kSize);
  set_pivot_offset(kSize * 0.5);
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void Keycode::enter_tree() {
  display_ = find_as<fw::Label>("Panel/Keycode");
  verifier_ = find_as<fw::Timer>("Verifier");
  cooldown_ = find_as<fw::Timer>("Cooldown");
  anim_ = find_as<fw::AnimationPlayer>("Anim");
  fw::Rng::global().randomize();
  // Connect once only: if the keypad entered the tree again, a second set of connections would
  // make one click count as two digits.
  if (!connected_) {
    connected_ = true;
    if (fw::Node* pad = find("Panel/Numpad"))
      for (const auto& child : pad->children())
        if (auto* b = dynamic_cast<fw::BaseButton*>(child.get())) {
          const std::string key = b->name();
          b->pressed.connect([this, key] { press(key); }, this);
        }
    if (verifier_) verifier_->timeout.connect([this] { on_verified(); }, this);
    if (cooldown_) cooldown_->timeout.connect([this] { on_cooled_down(); }, this);
  }
  active_color = GREEN;
  // Has to run before password is cleared: an empty entry is not shorter than an empty password,
  // so the check would take it for a match and lock the keypad.
  refresh_and_check();
  password.clear();
  for (int i = 0; i < 6; ++i) password += static_cast<char>('0' + fw::Rng::global().randi_range(0, 9));
  show_keypad(true);
}

void Keycode::show_keypad(bool show) {
  showing = show;
  if (!anim_) {
    set_visible(show);
    return;
  }
  if (show) {
    set_visible(true);
    anim_->play("intro");
  } else {
    // The node stays visible while the animation runs back; the handler set up in build() hides it
    // at the end, when it finds showing false.
    anim_->play_backwards("intro");
  }
}

// "Key7" has four characters, and its last one picks index 6 of kDigits, the digit 7. "Key10" to
// "Key12" have five, so they go on to the name checks. Other names do nothing.
void Keycode::press(const std::string& key) {
  static const char kDigits[] = "123456789";
  if (key.size() == 4 && key.rfind("Key", 0) == 0 && key[3] >= '1' && key[3] <= '9')
    digit(kDigits[key[3] - '1']);
  else if (key == "Key10")
    clear();
  else if (key == "Key11")
    digit('0');
  else if (key == "Key12")
    cancel();
}

void Keycode::digit(char d) {
  if (unlocked) active_string += d;
  refresh_and_check();
}

// While a verdict is pending this drops it but leaves the lock and the timers alone, so
// on_cooled_down() later emits null.
void Keycode::clear() {
  keystate = fw::Value();
  active_string.clear();
  active_color = GREEN;
  refresh_and_check();
}

void Keycode::cancel() {
  show_keypad(false);
  keycode_done.emit(fw::Value());
}

void Keycode::refresh_and_check() {
  if (!unlocked) return;
  if (display_) {
    display_->set_text(active_string);
    display_->set_font_color_override(active_color);
  }
  // With a six-digit password the first five digits stop here. The sixth has just been drawn, and
  // the verdict text then replaces active_string without a redraw, so the digits stay visible
  // until on_verified().
  if (active_string.size() < password.size()) return;
  const bool match = active_string == password;
  active_string = match ? CORRECT : WRONG;
  active_color = match ? GREEN : RED;
  keystate = match;
  unlocked = false;
  if (verifier_) verifier_->start(kVerifySeconds);
}

void Keycode::on_verified() {
  if (display_) {
    display_->set_text(active_string);
    display_->set_font_color_override(active_color);
  }
  if (cooldown_) cooldown_->start(kCooldownSeconds);
}

void Keycode::on_cooled_down() {
  const fw::Value verdict = keystate;
  keycode_done.emit(verdict);
  // Unlock before clear(): refresh_and_check() returns at once while locked, and the verdict would
  // stay on the display.
  unlocked = true;
  clear();
  show_keypad(false);
}

std::unique_ptr<fw::Node> Keycode::build() {
  struct Key {
    const char* name;
    const char* caption;
  };
  // Row by row: 1 2 3 / 4 5 6 / 7 8 9 / clear 0 cancel.
  const Key keys[] = {{"Key1", "1"}, {"Key2", "2"},  {"Key3", "3"},  {"Key4", "4"},
                      {"Key5", "5"}, {"Key6", "6"},  {"Key7", "7"},  {"Key8", "8"},
                      {"Key9", "9"}, {"Key10", "C"}, {"Key11", "0"}, {"Key12", "Esc"}};
  auto pad =
      grid("Numpad",
           {.rect = Rect2(kPad, kPad * 2 + kDisplayH, kKey * 3 + kGap * 2, kKey * 4 + kGap * 3),
            .columns = 3,
            .h_separation = kGap,
            .v_separation = kGap},
           {each_of(keys, [](const Key& k) -> std::unique_ptr<fw::Node> {
             auto b = button(
                 k.name,
                 {.min_size = Vec2(kKey, kKey), .text = k.caption, .font_size = type::h2, .font = "title"});
             if (std::string(k.name) == "Key10" || std::string(k.name) == "Key12") {
               look::secondary(*b);
               b->set_font_size_override(type::body);
             }
             return b;
           })});
  auto keycode =
      node<Keycode>("", {},
                    {panel("Panel", {.rect = Rect2({0, 0}, kSize)},
                           {panel("Screen", {.rect = Rect2(kPad, kPad, kSize.x - 2 * kPad, kDisplayH),
                                             .style = fw::StyleBox::flat(palette::ink, radius::small)}),
                            label("Keycode", {.rect = Rect2(kPad, kPad, kSize.x - 2 * kPad, kDisplayH),
                                              .align = fw::HAlign::Center,
                                              .valign = fw::VAlign::Center,
                                              .font_size = type::h1,
                                              .font_color = GREEN,
                                              .font = "title"}),
                            std::move(pad)}),
                     timer("Verifier", {.one_shot = true}), timer("Cooldown", {.one_shot = true})});
  Keycode* self = keycode.get();
  auto* anim = keycode->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(nullptr, self, 0.24));
  anim->animation_finished.connect(
      [self](const std::string& n) {
        // The animation ends under the same name in both directions, so showing tells a finished
        // close from a finished opening.
        if (n == "intro" && !self->showing) self->hide();
      },
      self);
  return keycode;
}

void Keycode::register_in(fw::SceneRegistry& registry) { registry.add(kId, build); }

}  // namespace game
