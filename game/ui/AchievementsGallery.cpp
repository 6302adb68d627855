/*
 * Lays out a full-screen panel and fills its grid with one card for each row of the static
 * achievement table, asking the tracker which of them are reached. build_gallery makes the frame
 * with an empty grid and an empty count label; ready then wires the Menu button and calls fill,
 * which needs the tree because the cards come from its scene registry. The button and the cancel
 * key share one way out, on_menu_pressed. Nodes are found by path, so the names given in
 * build_gallery must match those used in ready and fill.
 */
#include "game/ui/AchievementsGallery.h"

#include <memory>
#include <string>

#include "framework/core/Log.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/GridContainer.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RichTextLabel.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/system/Achievements.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/NotifUI.h"
#include "game/ui/Notification.h"
#include "sound/Sound.h"

namespace game {

namespace {

// Sets the text on either kind of label. A null node fails both casts, so a card without the
// wanted child is left as it is.
void set_label_text(fw::Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<fw::Label*>(node))
    l->set_text(text);
  else if (auto* r = dynamic_cast<fw::RichTextLabel*>(node))
    r->set_text(text);
}

}  // namespace

AchievementsGallery::AchievementsGallery(std::string name) : fw::Control(std::move(name)) {}

void AchievementsGallery::ready() {
  if (auto* menu = find_as<fw::BaseButton>("Panel/Menu")) {
    menu->pressed.connect([this] { on_menu_pressed(); }, this);
    // The only way on: Return takes it at once, and Escape backs out the same way.
    menu->grab_focus();
  }
  // Returning true reports the cancel as handled.
  cancel_fn = [this] {
    on_menu_pressed();
    return true;
  };
  fill();
}

void AchievementsGallery::fill() {
  auto* grid = find_as<fw::GridContainer>("Panel/GridContainer");
  if (!grid || !tree()) return;
  // Without a tracker every card counts as not reached, and the line below the heading reads "0
  // of" the size of the table.
  Achievements* tracker = globals().ACHIEVEMENTS;
  int reached = 0;
  for (const Achievements::Row& row : Achievements::achievements_static()) {
    std::unique_ptr<fw::Node> card = tree()->registry().instance(kCardId);
    // A missing card element ends the whole fill, since the next row would ask for the same one;
    // the count label then keeps its empty text.
    if (!card) {
      fw::log::error(std::string("the achievements gallery has no card element ") + kCardId);
      return;
    }
    card->set_name("Card_" + row.key);
    // A NotifUI card takes its texts and icon in one call; another kind of scene is filled through
    // its VBox/Content and VBox/Title labels.
    if (auto* notice = dynamic_cast<NotifUI*>(card.get())) {
      notice->set_notice(row.content, row.title, Notification::DEFAULT_ICON);
    } else {
      set_label_text(card->find("VBox/Content"), row.content);
      set_label_text(card->find("VBox/Title"), row.title);
    }
    const bool got = tracker && tracker->reached(row.key);
    reached += got ? 1 : 0;
    // The tint and visibility are set before the card is moved into the grid, because the move
    // leaves this pointer empty.
    if (auto* c = dynamic_cast<fw::CanvasItem*>(card.get())) {
      if (!got) c->set_modulate(kLocked);
      c->show();
    }
    grid->add_child(std::move(card));
  }
  if (auto* count = find_as<fw::Label>("Panel/Count"))
    count->set_text(std::to_string(reached) + " of " +
                    std::to_string(Achievements::achievements_static().size()) + " endings reached");
}

void AchievementsGallery::on_menu_pressed() {
  sound().play_click();
  globals().change_scene(Globals::path_menu);
}

namespace {

std::unique_ptr<fw::Node> build_gallery() {
  auto g = std::make_unique<AchievementsGallery>();
  g->set_rect({0, 0, 1920, 1080});
  g->set_mouse_filter(fw::MouseFilter::Ignore);
  make::image(*g, "Background", "assets/ui/shop/background.png", {0, 0, 1920, 1080});
  auto* dim = g->add<fw::ColorRect>("Dim", fw::Color(0x2B / 255.0, 0x23 / 255.0, 0x20 / 255.0, 0.55));
  dim->set_rect({0, 0, 1920, 1080});
  dim->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* panel = g->add<fw::Panel>("Panel");
  // The panel is centred: 280 + 1360 + 280 = 1920 across and 120 + 840 + 120 = 1080 down. Its
  // children use panel coordinates, so the grid's margins are 88 + 1184 + 88 = 1360.
  panel->set_rect({280, 120, 1360, 840});
  panel->set_mouse_filter(fw::MouseFilter::Stop);
  auto* title = panel->add<fw::Label>("Heading", "Achievements");
  title->set_rect({0, 40, 1360, 80});
  title->set_align(fw::HAlign::Center);
  title->set_font_size_override(type::h1);
  title->set_font_override("title");
  title->set_font_color_override(palette::noren_indigo);
  auto* rule = panel->add<fw::ColorRect>("Rule", palette::gold);
  rule->set_rect({620, 128, 120, 6});
  auto* count = panel->add<fw::Label>("Count", "");
  count->set_rect({0, 148, 1360, 40});
  count->set_align(fw::HAlign::Center);
  count->set_font_size_override(type::small);
  count->set_font_color_override(palette::ink_soft);

  auto* grid = panel->add<fw::GridContainer>("GridContainer", 2);
  grid->set_rect({88, 240, 1184, 400});
  grid->set_h_separation(space::l);
  grid->set_v_separation(space::l);
  grid->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* menu = panel->add<fw::Button>("Menu", "Menu");
  menu->set_rect({530, 704, 300, 84});
  menu->set_tooltip("Back to the main menu");
  return g;
}

}  // namespace

void AchievementsGallery::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_gallery); }

}  // namespace game
