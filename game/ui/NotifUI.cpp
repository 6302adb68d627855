/*
 * Lays out the notice card and fills it. build() creates the children under the names "Icon",
 * "Title" and "Content", and the accessors find them again by those names, so the two must change
 * together. set_notice() can be called repeatedly on one card: it sets the title's visibility and
 * the text's rectangle each time, so nothing of the layout carries over from the notice before.
 */
#include "game/ui/NotifUI.h"

#include "framework/io/Resources.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {
constexpr double kIcon = 100;
constexpr double kPad = 24;
// The text column starts at 24 + 100 + 20 = 144 and is 560 - 144 - 24 = 392 wide, which keeps the
// same padding on the right as on the left of the icon.
constexpr double kTextX = kPad + kIcon + 20;
constexpr double kTextW = NotifUI::kSize.x - kTextX - kPad;
}  // namespace

NotifUI::NotifUI(std::string name) : fw::Panel(std::move(name)) {}

fw::Label* NotifUI::content() const { return find_as<fw::Label>("Content"); }
fw::Label* NotifUI::title() const { return find_as<fw::Label>("Title"); }
fw::TextureRect* NotifUI::icon() const { return find_as<fw::TextureRect>("Icon"); }

void NotifUI::set_notice(const std::string& text, const fw::Value& heading, const std::string& icon_path) {
  fw::Label* body = content();
  fw::Label* head = title();
  if (body) body->set_text(text);
  if (head) {
    if (heading.is_null()) {
      head->hide();
    } else {
      head->show();
      // A heading that is neither null nor text is still shown, in its debug form.
      head->set_text(heading.is_text() ? heading.as_text() : heading.debug_string());
    }
  }
  // Without a title the text takes the title's room.
  if (body) {
    // This comes after the show or hide above, whose result it reads. Titled, the text spans y 66
    // to 130; untitled, 20 to 128.
    const bool titled = head && head->visible();
    body->set_rect(titled ? fw::Rect2{{kTextX, 66}, {kTextW, 64}}
                          : fw::Rect2{{kTextX, 20}, {kTextW, kSize.y - 40}});
  }
  // The check needs the resolved path on disk, while the texture is set by the path as given.
  if (fw::TextureRect* pic = icon(); pic && Save::path_exists(fw::Resources::resolve(icon_path).string()))
    pic->set_texture(icon_path);
}

std::unique_ptr<NotifUI> NotifUI::build() {
  auto card = std::make_unique<NotifUI>();
  card->set_size(kSize);
  // Its size also when a container lays it out (the achievements gallery's grid).
  card->set_custom_minimum_size(kSize);
  card->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* pic = card->add<fw::TextureRect>("Icon", "assets/test_icon.png");
  pic->set_expand(true);
  pic->set_stretch_mode(fw::StretchMode::KeepAspectCentered);
  pic->set_rect({{kPad, (kSize.y - kIcon) * 0.5}, {kIcon, kIcon}});
  pic->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* head = card->add<fw::Label>("Title");
  head->set_rect({{kTextX, 20}, {kTextW, 44}});
  head->set_clip_text(true);
  const fw::TextStyle heading = title_style(type::h3 - 4, palette::noren_indigo);
  head->set_font_override(heading.font);
  head->set_font_size_override(heading.size);
  head->set_font_color_override(heading.color);

  auto* body = card->add<fw::Label>("Content");
  body->set_autowrap(true);
  body->set_valign(fw::VAlign::Center);
  body->set_font_size_override(type::small);
  body->set_rect({{kTextX, 66}, {kTextW, 64}});
  return card;
}

void NotifUI::register_in(fw::SceneRegistry& registry) {
  // The registry's factory hands out a Node, so ownership of the card moves into a pointer of that
  // type.
  registry.add(kId, [] { return std::unique_ptr<fw::Node>(build().release()); });
}

}  // namespace game
