// Notification: the toast. One belongs to Globals, on a display layer above every screen, so a
// toast raised just before a change of screen still plays on the next one. Toasts never
// overlap: one raised while another plays waits in the queue, and a polling timer starts the
// oldest waiting one once the card is free. A screen marks what the player must keep reading
// (an order ticket, a gauge, a button) with kKeepClearTag; a toast whose usual spot would lie
// over one of them plays in the next free corner instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Value.h"
#include "framework/scene/CanvasItem.h"

namespace fw {
class AnimationPlayer;
class Timer;
}  // namespace fw

namespace game {

class NotifUI;

class Notification : public fw::CanvasLayer {
 public:
  static constexpr const char* DEFAULT_ICON = "assets/test_icon.png";
  static inline const fw::Value DEFAULT_TITLE{};
  static constexpr const char* DEFAULT_ANIM = "top-right-slide";
  // Above the screens, their dialogs and the change-of-screen fade; below the pointer's overlay.
  static constexpr int kLayer = 900;
  // Seconds between two looks at the queue.
  static constexpr double kPoll = 0.25;
  // Controls a toast never covers, while they are shown.
  static constexpr const char* kKeepClearTag = "toast_keep_clear";

  explicit Notification(std::string name = "Notification");

  struct Entry {
    std::string text;
    fw::Value title;
    std::string animation;
    std::string icon;
  };

  // True while a toast is playing.
  bool notifying = false;
  // Waiting toasts, oldest first.
  std::vector<Entry> queue;

  // Plays the toast now when the card is free, otherwise queues it.
  void show_notification(const std::string& text, const fw::Value& title = DEFAULT_TITLE,
                         const std::string& animation = DEFAULT_ANIM, const std::string& icon = DEFAULT_ICON);

  // Where the card rests while it is fully in, for the toast now playing.
  fw::Vec2 resting_position() const { return spot_.shown; }

  NotifUI* card() const { return card_; }
  fw::AnimationPlayer* player() const { return anim_; }

  static std::unique_ptr<Notification> build();

  void process(double dt) override;

 private:
  // One resting place of the card and where it slides in from.
  struct Spot {
    fw::Vec2 hidden, shown;
  };
  void start(const Entry& e);
  void poll();
  // The requested placement's spot, or the first other one clear of the controls to keep clear.
  Spot choose_spot(const std::string& animation) const;
  bool clear_at(const fw::Vec2& shown) const;
  void place_card();

  std::string animation_;
  Spot spot_;
  // How far in the card is: 0 outside the edge, 1 at rest.
  double slide_ = 0;

  NotifUI* card_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::Timer* timer_ = nullptr;
};

}  // namespace game
