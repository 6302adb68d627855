#include "game/ui/Notification.h"

#include <functional>

#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneTree.h"
#include "framework/scene/Timer.h"
#include "game/ui/NotifUI.h"

namespace game {

namespace {

constexpr double kMargin = 32;
constexpr double kTop = 112;  // under the shop's readouts
constexpr double kIn = 0.35, kHold = 3.2, kOut = 0.35;
constexpr fw::Vec2 kSize = NotifUI::kSize;
constexpr double kRight = 1920 - kSize.x - kMargin, kBottom = 1080 - kSize.y - kMargin;
constexpr double kCentre = (1920 - kSize.x) * 0.5;

struct Placement {
  const char* name;
  fw::Vec2 hidden, shown;
};

// The placements a toast may ask for.
constexpr Placement kPlacements[] = {
    {"top-right-slide", {1920 + 40, kTop}, {kRight, kTop}},
    {"bottom-right-slide", {1920 + 40, kBottom}, {kRight, kBottom}},
    {"top-center-drop", {kCentre, -kSize.y - 40}, {kCentre, kMargin}},
};

// Where a toast goes when its own spot would cover something to keep clear, in this order:
// the other top corner, the top middle under the readouts, then the bottom corners.
constexpr Placement kFallbacks[] = {
    {"", {1920 + 40, kTop}, {kRight, kTop}},
    {"", {-kSize.x - 40, kTop}, {kMargin, kTop}},
    {"", {kCentre, -kSize.y - 40}, {kCentre, kTop}},
    {"", {1920 + 40, kBottom}, {kRight, kBottom}},
    {"", {-kSize.x - 40, kBottom}, {kMargin, kBottom}},
};

bool overlaps(const fw::Rect2& a, const fw::Rect2& b) {
  return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
         b.position.y < a.end().y;
}

// The card slides in, overshooting a touch, waits, and slides back out, fading at both ends.
fw::Animation slide(NotifUI* card, const std::function<void(double)>& set_progress) {
  fw::Animation a(kIn + kHold + kOut);
  const double out_at = kIn + kHold;
  a.track<double>([set_progress](const double& t) { set_progress(t); },
                  {{0.0, 0.0}, {kIn * 0.8, 1.02}, {kIn, 1.0}, {out_at, 1.0}, {out_at + kOut, 0.0}},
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
    animation_ = e.animation;
    spot_ = choose_spot(e.animation);
    slide_ = 0;
    place_card();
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

bool Notification::clear_at(const fw::Vec2& shown) const {
  if (!tree()) return true;
  const fw::Rect2 card{shown, kSize};
  for (fw::Node* n : tree()->nodes_tagged(kKeepClearTag))
    if (auto* c = dynamic_cast<fw::Control*>(n);
        c && c->is_visible_in_tree() && overlaps(card, c->get_global_rect()))
      return false;
  return true;
}

Notification::Spot Notification::choose_spot(const std::string& animation) const {
  Spot own{{1920 + 40, kTop}, {kRight, kTop}};
  for (const Placement& p : kPlacements)
    if (animation == p.name) own = {p.hidden, p.shown};
  if (clear_at(own.shown)) return own;
  for (const Placement& p : kFallbacks)
    if (clear_at(p.shown)) return {p.hidden, p.shown};
  // Nowhere is free: the requested spot, as asked.
  return own;
}

void Notification::place_card() {
  if (card_) card_->set_position(spot_.hidden + (spot_.shown - spot_.hidden) * slide_);
}

void Notification::process(double) {
  if (!notifying) return;
  // Something to keep clear came into view under the card (a new order ticket, the table
  // brought back): the card moves to a free spot.
  if (!clear_at(spot_.shown)) {
    const Spot next = choose_spot(animation_);
    if (next.shown != spot_.shown) spot_ = next;
  }
  place_card();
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
  self->spot_ = {{1920 + 40, kTop}, {kRight, kTop}};
  self->place_card();
  self->card_->hide();

  self->anim_ = toast->add<fw::AnimationPlayer>("Anim");
  for (const Placement& p : kPlacements)
    self->anim_->add_animation(p.name, slide(self->card_, [self](double t) {
                                 self->slide_ = t;
                                 self->place_card();
                               }));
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
