// IngredientButton: a topping button of the preparation table, and the base of the condiment,
// soup and drink buttons. It shows its ingredient under a lid (or its own image) until the
// availability rule uncovers it, greys out while disabled, and hands its ingredient to the
// unlocked-list gate when pressed.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Value.h"
#include "framework/ui/TextureButton.h"
#include "game/TableControl.h"

namespace fw {
class AnimationPlayer;
class AudioPlayer;
class TextureRect;
}  // namespace fw

namespace game {

class IngredientButton : public fw::TextureButton, public TableControl {
 public:
  // `kind` is what the gate is told ("food", "condiments", "sauce", "drink").
  static constexpr const char* kId = "game/IngredientButton";
  explicit IngredientButton(std::string kind = "food");
  // The element tree of a topping button.
  static std::unique_ptr<fw::Node> build_scene();
  // Dresses `button` as a table button of `size`: the lid that lifts off, the greyed copy shown
  // while disabled and the tap sound `tap`.
  static std::unique_ptr<fw::Node> dress(std::unique_ptr<IngredientButton> button, fw::Vec2 size,
                                         const char* tap);

  // The ingredient key; the button takes it as its element name when it enters the scene.
  std::string ingredient_name;
  // The image of the button (the catalogue's "texture").
  std::string texture;
  // The lid over a locked ingredient, or null when it has none.
  fw::Value lid_texture;

  const std::string& kind() const { return kind_; }

  // TableControl: written by the availability rule every frame.
  void set_disabled(bool disabled) override;
  // Uncovers the button while its cover is still shown; later calls do nothing.
  void open_cover() override;

  fw::TextureRect* cover() const { return cover_; }
  fw::TextureRect* disabled_overlay() const { return overlay_; }
  fw::AnimationPlayer* anim() const { return anim_; }
  fw::AudioPlayer* sfx() const { return sfx_; }

  void enter_tree() override;
  void ready() override;
  void process(double dt) override;

 protected:
  // A press: the button's sound, then the pick through the gate with the key's bowl image.
  virtual void on_pressed();
  // Tells the gate about one pick of this button's ingredient with `visual`.
  void send(const std::string& visual);

 private:
  std::string kind_;
  fw::TextureRect* cover_ = nullptr;
  fw::TextureRect* overlay_ = nullptr;
  fw::AnimationPlayer* anim_ = nullptr;
  fw::AudioPlayer* sfx_ = nullptr;
};

}  // namespace game
