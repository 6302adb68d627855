#include "game/ui/Notification.h"

#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "game/ui/NotifUI.h"

namespace game {

namespace {

constexpr double kMargin = 32;
constexpr double kTop = 112;  // under the shop's readouts
constexpr double kIn = 0.35, kHold = 3.2, kOut = 0.35;

// A card that slides in from outside the screen edge at `shown`, waits, and slides back out.
fw::Animation slide(NotifUI* card, fw::Vec2 hidden, fw::Vec2 shown) {
  fw::Animation a(kIn + kHold + kOut);
  const double out_at = kIn + kHold;
  a.track<fw::Vec2>([card](const fw::Vec2& p) { card->set_position(p); },
                    {{0.0, hidden},
                     {kIn * 0.8, shown + (shown - hidden) * 0.02},
                     {kIn, shown},
                     {out_at, shown},
                     {out_at + kOut, hidden}},
                    fw::Interpolation::Linear, card);
  a.track<fw::Color>([card](const fw::Color& c) { card->set_modulate(c); },
                     {{0.0, {1, 1, 1, 0}},
                      {kIn * 0.6, {1, 1, 1, 1}},
                      {out_at + kOut * 0.4, {1, 1, 1, 1}},
                      {out_at + kOut, {1, 1, 1, 0}}},
                     fw::Interpolation::Linear, card);
  return a;
}

}  // namespace

Notification::Notification(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  // A toast raised from the pause menu plays while the game waits.
  set_pause_mode(fw::PauseMode::Always);
}

void Notification::show_notification(const std::string& text, const fw::Value& title,
                                     const std::string& animation, const std::string& icon) {
  Entry e{text, title, animation, icon};
  if (!notifying)
    start(e);
  else
    queue.push_back(std::move(e));
}

void Notification::start(const Entry& e) {
  notifying = true;
  if (card_) {
    card_->set_notice(e.text, e.title, e.icon);
    card_->show();
  }
  if (anim_ && anim_->has_animation(e.animation)) {
    // The same placement twice in a row starts again from its beginning.
    anim_->stop(true);
    anim_->play(e.animation);
  } else {
    // An unknown placement would leave the card stuck as busy; show nothing and move on.
    fw::log::warn("no toast animation \"" + e.animation + "\"");
    notifying = false;
    if (card_) card_->hide();
  }
}

void Notification::poll() {
  if (notifying || queue.empty()) return;
  Entry e = std::move(queue.front());
  queue.erase(queue.begin());
  start(e);
}

std::unique_ptr<Notification> Notification::build() {
  auto toast = std::make_unique<Notification>();
  Notification* self = toast.get();
  self->card_ = toast->add_child(NotifUI::build());
  const fw::Vec2 size = NotifUI::kSize;
  self->card_->set_position({1920 + 40, kTop});
  self->card_->hide();

  self->anim_ = toast->add<fw::AnimationPlayer>("Anim");
  self->anim_->add_animation(DEFAULT_ANIM,
                             slide(self->card_, {1920 + 40, kTop}, {1920 - size.x - kMargin, kTop}));
  self->anim_->add_animation("bottom-right-slide", slide(self->card_, {1920 + 40, 1080 - size.y - kMargin},
                                                         {1920 - size.x - kMargin, 1080 - size.y - kMargin}));
  self->anim_->add_animation("top-center-drop", slide(self->card_, {(1920 - size.x) * 0.5, -size.y - 40},
                                                      {(1920 - size.x) * 0.5, kMargin}));
  self->anim_->animation_finished.connect(
      [self](const std::string&) {
        self->notifying = false;
        if (self->card_) self->card_->hide();
      },
      self);

  self->timer_ = toast->add<fw::Timer>("Poll", kPoll, false);
  self->timer_->set_autostart(true);
  self->timer_->timeout.connect([self] { self->poll(); }, self);
  return toast;
}

}  // namespace game
