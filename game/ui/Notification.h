// Notification: the toast. One belongs to Globals, on a display layer above every screen, so a
// toast raised just before a change of screen still plays on the next one. Toasts never
// overlap: one raised while another plays waits in the queue, and a polling timer starts the
// oldest waiting one once the card is free.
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

  NotifUI* card() const { return card_; }
  fw::AnimationPlayer* player() const { return anim_; }

  static std::unique_ptr<Notification> build();

 private:
  void start(const Entry& e);
  void poll();

  NotifUI* card_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::Timer* timer_ = nullptr;
};

}  // namespace game
