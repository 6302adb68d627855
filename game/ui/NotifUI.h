// NotifUI: the little card a toast shows — an icon, a bold title and a line or two of text on
// paper. The toast slides it in; the achievements gallery lists the same card, one per
// achievement.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/ui/Panel.h"

namespace fw {
class Label;
class SceneRegistry;
class TextureRect;
}  // namespace fw

namespace game {

class NotifUI : public fw::Panel {
 public:
  static constexpr const char* kId = "game/ui/NotifUI";
  static constexpr fw::Vec2 kSize{560, 148};

  explicit NotifUI(std::string name = "NotifUI");

  // Fills the card: the text, the title (null hides the title and lets the text take its
  // room) and, when `icon` names an existing image, the icon (otherwise the icon stays).
  void set_notice(const std::string& text, const fw::Value& title, const std::string& icon);

  fw::Label* content() const;
  fw::Label* title() const;
  fw::TextureRect* icon() const;

  static std::unique_ptr<NotifUI> build();
  static void register_in(fw::SceneRegistry& registry);
};

}  // namespace game
