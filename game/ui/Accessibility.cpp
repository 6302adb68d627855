/*
 * Builds a card with one tick box for each entry of Assists::entries(), and shows or hides it with
 * a single animation played forwards or backwards. build_scene lays out the nodes, enter_tree
 * finds them again by the same paths, and open, close and refresh work through those pointers, so
 * open has nothing to act on before the page has entered the tree. showing_ decides what the end
 * of the animation means, so open and close both set it before they play.
 */
#include "game/ui/Accessibility.h"

#include <string>

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/NamedChild.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "game/system/Assists.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
constexpr fw::Vec2 kCard{1040, 760};
// Rows start at 150, 270, 390 and 510. A fourth row's note ends at 510 + 56 + 44 = 610, above the
// Close button at 760 - 128 = 632; a fifth row would start at 630 and run into it.
constexpr double kRowTop = 150, kRowH = 120, kLeft = 80;
}  // namespace

Accessibility::Accessibility(std::string name) : fw::CanvasLayer(std::move(name), kLayer) {
  set_pause_mode(fw::PauseMode::Always);
}

void Accessibility::enter_tree() {
  root_ = fw::child<fw::Control>(*this, "Root");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
  close_ = fw::child<fw::Button>(*this, "Root/Panel/Close");
  boxes_.clear();
  for (const Assists::Entry& e : Assists::entries())
    boxes_.push_back(fw::child<fw::CheckBox>(*this, std::string("Root/Panel/") + e.key));
  if (anim_)
    anim_->animation_finished.connect(
        [this](const std::string& n) {
          // The signal comes at the end of either direction, so the root is hidden only if the
          // page is closed by then; reopening during the closing animation keeps it visible.
          if (n == "intro" && !showing_ && root_) root_->hide();
        },
        this);
  if (!showing_ && root_) root_->hide();
}

void Accessibility::ready() {
  if (open_when_ready_) open();
}

void Accessibility::refresh() {
  const std::vector<Assists::Entry>& entries = Assists::entries();
  // Boxes and entries pair up by index, a box that was not found keeping its null slot. Setting
  // the tick without a signal keeps toggled from writing the same value back through set_assist.
  for (std::size_t i = 0; i < boxes_.size() && i < entries.size(); ++i)
    if (boxes_[i]) boxes_[i]->set_pressed_no_signal(assists().get(entries[i].key));
}

void Accessibility::open() {
  refresh();
  showing_ = true;
  if (root_) {
    root_->show();
    root_->set_modal(true);
  }
  if (!boxes_.empty() && boxes_.front()) boxes_.front()->grab_focus();
  if (anim_) anim_->play("intro");
}

void Accessibility::close() {
  if (!showing_) return;
  showing_ = false;
  if (root_) root_->set_modal(false);
  if (anim_) {
    anim_->play_backwards("intro");
  } else if (root_) {
    root_->hide();
  }
  // Emitted as soon as closing begins, while the card may still be fading out.
  closed.emit();
}

std::unique_ptr<fw::Node> Accessibility::build_scene() {
  auto page = std::make_unique<Accessibility>();
  Accessibility* self = page.get();

  auto* root = page->add<fw::Control>("Root");
  root->set_rect({{0, 0}, look::kScreen});
  root->set_mouse_filter(fw::MouseFilter::Ignore);
  root->cancel_fn = [self] {
    if (!self->showing_) return false;
    self->close();
    return true;
  };
  auto* veil = look::dim(*root);
  auto* panel = look::card(*root, "Panel", kCard);
  look::title(*panel, "Title", "Accessibility", kCard.x, 36);

  double y = kRowTop;
  for (const Assists::Entry& e : Assists::entries()) {
    auto* box = panel->add<fw::CheckBox>(e.key, e.title);
    box->set_toggle_mode(true);
    box->set_rect({{kLeft, y}, {kCard.x - 2 * kLeft, 56}});
    const fw::TextStyle look = title_style(type::h3, palette::ink);
    box->set_font_override(look.font);
    box->set_font_size_override(look.size);
    box->set_font_color_override(look.color);
    box->set_accessible_name(e.title);
    // The handler runs long after this loop has ended, so it keeps its own copy of the key.
    const std::string key = e.key;
    box->toggled.connect([key](bool on) { set_assist(key, on); }, self);
    auto* line = look::text(*panel, (std::string(e.key) + "_text").c_str(), e.description,
                            {{kLeft + 64, y + 56}, {kCard.x - 2 * kLeft - 64, 44}}, type::small);
    line->set_align(fw::HAlign::Left);
    line->set_font_color_override(palette::ink_soft);
    y += kRowH;
  }

  auto* close =
      look::button(*panel, "Close", "Close", {{(kCard.x - 330) * 0.5, kCard.y - 128}, {330, 84}}, true);
  close->pressed.connect([self] { self->close(); }, self);

  auto* anim = page->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(veil, panel));
  return page;
}

void Accessibility::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, build_scene);
  registry.add(kDemoId, [&registry] {
    std::unique_ptr<fw::Node> shop = registry.instance("game/Map");
    if (!shop) return shop;
    auto page = build_scene();
    // The nodes are found in enter_tree, so the request to open waits in this flag until ready.
    static_cast<Accessibility*>(page.get())->open_when_ready_ = true;
    shop->add_child(std::move(page));
    return shop;
  });
}

}  // namespace game
