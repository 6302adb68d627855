#include "game/demos/SkinGallery.h"

#include "framework/render/GradientTexture.h"
#include "framework/render/Sprite.h"
#include "framework/ui/Button.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/HBoxContainer.h"
#include "framework/ui/HSlider.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextEdit.h"
#include "framework/ui/Theme.h"
#include "framework/ui/VBoxContainer.h"
#include "game/demos/GalleryBackdrop.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Color;
using fw::Rect2;
using fw::Vec2;

namespace {
constexpr double kPanelTop = 236;
constexpr double kPanelHeight = 680;
constexpr double kPanelWidth = 560;
constexpr double kPanelLeft[3] = {80, 680, 1280};

// A panel with its title, and the column its content goes in.
fw::VBoxContainer* panel(fw::Control* page, const char* name, const char* title, int column) {
  auto* p = page->add<fw::Panel>(name);
  p->set_rect(Rect2(kPanelLeft[column], kPanelTop, kPanelWidth, kPanelHeight));
  auto* heading = p->add<fw::Label>("Title", title);
  heading->set_font_override("title");
  heading->set_font_size_override(type::h2);
  heading->set_font_color_override(palette::noren_indigo);
  heading->set_rect(Rect2(space::l + 8, space::l - 4, kPanelWidth - 2 * space::l, 64));
  // A gold rule under the title.
  auto* rule = p->add<fw::Panel>("Rule");
  rule->set_style_override(fw::StyleBox::flat(palette::gold, 3));
  rule->set_rect(Rect2(space::l + 8, space::l + 66, 120, 6));
  auto* column_box = p->add<fw::VBoxContainer>("Content");
  column_box->set_separation(space::m);
  column_box->set_rect(
      Rect2(space::l + 8, space::l + 100, kPanelWidth - 2 * space::l - 16, kPanelHeight - 150));
  return column_box;
}

// A label of the type scale, fully set up before it joins its container (so the container
// never lays out a half-made label).
fw::Label* caption(fw::Control* parent, const char* name, const std::string& text, int size = type::small,
                   Color color = palette::ink_soft, bool wrap = false) {
  auto l = std::make_unique<fw::Label>(name, text);
  l->set_font_size_override(size);
  l->set_font_color_override(color);
  l->set_autowrap(wrap);
  return parent->add_child(std::move(l));
}

// A check box in the body type (check boxes otherwise take the buttons' type).
fw::CheckBox* check(fw::Control* parent, const char* name, const char* text, bool on, bool disabled) {
  auto c = std::make_unique<fw::CheckBox>(name, text);
  c->set_font_override(std::string());
  c->set_font_size_override(type::body);
  c->set_font_color_override(disabled ? palette::ink_soft : palette::ink);
  c->set_pressed(on);
  c->set_disabled(disabled);
  return parent->add_child(std::move(c));
}

// One row: a control on the left, its caption on the right, centred on each other.
fw::HBoxContainer* row(fw::Control* parent, const char* name) {
  auto* r = parent->add<fw::HBoxContainer>(name);
  r->set_separation(space::m);
  return r;
}
}  // namespace

SkinGallery::SkinGallery() : Control("SkinGallery") {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

void SkinGallery::build_buttons(fw::Control* box) {
  struct State {
    const char* name;
    const char* text;
    const char* note;
    fw::BaseButton::DrawState look;
  };
  const State states[] = {
      {"Normal", "Serve", "normal", fw::BaseButton::DrawState::Normal},
      {"Hover", "Serve", "hover", fw::BaseButton::DrawState::Hover},
      {"Pressed", "Serve", "pressed", fw::BaseButton::DrawState::Pressed},
      {"Disabled", "Serve", "disabled", fw::BaseButton::DrawState::Disabled},
  };
  const fw::Theme& theme = fw::Theme::current();
  for (const State& s : states) {
    auto* r = row(box, s.name);
    auto* b = r->add<fw::Button>("Button", s.text);
    b->set_custom_minimum_size({280, 84});
    // The page shows each state side by side: the resting look of each button is the state's.
    switch (s.look) {
      case fw::BaseButton::DrawState::Hover:
        b->set_style_override(fw::BaseButton::DrawState::Normal, theme.button.hover);
        b->set_font_color_override(theme.button.font_hover_color);
        break;
      case fw::BaseButton::DrawState::Pressed:
        b->set_style_override(fw::BaseButton::DrawState::Normal, theme.button.pressed);
        b->set_style_override(fw::BaseButton::DrawState::Hover, theme.button.pressed);
        b->set_font_color_override(theme.button.font_pressed_color);
        break;
      case fw::BaseButton::DrawState::Disabled: b->set_disabled(true); break;
      default: break;
    }
    auto* note = caption(r, "Note", s.note);
    note->set_v_size_flags(fw::size_flags::ShrinkCenter);
  }
  // The secondary action: indigo, for "back" and "cancel".
  auto* r = row(box, "Secondary");
  auto* back = r->add<fw::Button>("Button", "Back");
  back->set_custom_minimum_size({280, 84});
  fw::StyleBox indigo = theme.button.normal;
  indigo.bg = palette::noren_indigo_light;
  fw::StyleBox indigo_hover = indigo;
  indigo_hover.bg = palette::noren_indigo_light.lightened(0.12);
  fw::StyleBox indigo_down = theme.button.pressed;
  indigo_down.bg = shadow_of(palette::noren_indigo_light);
  back->set_style_override(fw::BaseButton::DrawState::Normal, indigo);
  back->set_style_override(fw::BaseButton::DrawState::Hover, indigo_hover);
  back->set_style_override(fw::BaseButton::DrawState::Pressed, indigo_down);
  caption(r, "Note", "secondary")->set_v_size_flags(fw::size_flags::ShrinkCenter);
}

void SkinGallery::build_settings(fw::Control* box) {
  struct Volume {
    const char* name;
    const char* text;
    double value;
  };
  for (const Volume& v :
       {Volume{"Master", "Master", 0.8}, Volume{"BGM", "Music", 0.55}, Volume{"SFX", "Effects", 0.3}}) {
    auto* r = row(box, v.name);
    auto* label = caption(r, "Label", v.text, type::body, palette::ink);
    label->set_custom_minimum_size({130, 0});
    label->set_v_size_flags(fw::size_flags::ShrinkCenter);
    auto slider = std::make_unique<fw::HSlider>("Slider");
    slider->set_min(0);
    slider->set_max(1);
    slider->set_step(0.01);
    slider->set_value(v.value);
    slider->set_custom_minimum_size({300, 44});
    slider->set_h_size_flags(fw::size_flags::Fill | fw::size_flags::Expand);
    r->add_child(std::move(slider));
  }
  check(box, "FullScreen", "Full screen", false, false);
  check(box, "Tips", "Show the walkthrough", true, false);
  check(box, "Developer", "Developer tools", false, true);

  auto* name = box->add<fw::VBoxContainer>("ShopName");
  name->set_separation(space::xs);
  caption(name, "Label", "Name of your shop", type::body, palette::ink);
  auto edit = std::make_unique<fw::TextEdit>("TextEdit");
  edit->set_placeholder("Noodle house");
  edit->set_text("Marumi's Corner");
  edit->set_max_length(24);
  edit->set_custom_minimum_size({0, 60});
  name->add_child(std::move(edit));
}

void SkinGallery::build_orders(fw::Control* box) {
  auto add_bar = [&](const char* name, const char* text, double value, std::optional<Color> fill) {
    auto* group = box->add<fw::VBoxContainer>(name);
    group->set_separation(space::xs);
    caption(group, "Label", text, type::body, palette::ink);
    auto* bar = group->add<fw::ProgressBar>("Bar");
    bar->set_min(0);
    bar->set_max(100);
    bar->set_value(value);
    bar->set_custom_minimum_size({460, 40});
    if (fill) bar->set_fill_color(*fill);
    return bar;
  };
  add_bar("Patience", "Patience", 65, palette::gold);
  add_bar("Mood", "Mood", 82, palette::leaf);
  // A soup mix: the trough shows the ordered soups as a gradient, the bar what is poured.
  auto* soup = add_bar("Soup", "Soup mix", 0, std::nullopt);
  fw::Gradient g(fw::Gradient::Interpolation::Constant);
  g.add_point(0.0, Color::hex(0xD9A45B));
  g.add_point(0.45, Color::hex(0x8E5B34));
  g.add_point(0.75, Color::hex(0xE8C77A));
  soup->set_background_gradient(std::make_shared<fw::GradientTexture>(g, 64));
  soup->set_show_percentage(false);

  auto* types = box->add<fw::VBoxContainer>("TypeScale");
  types->set_separation(space::xs);
  auto* h3 = types->add<fw::Label>("Heading", "Tonkotsu, extra rich");
  h3->set_font_override("title");
  h3->set_font_size_override(type::h3);
  h3->set_font_color_override(palette::lantern_red);
  auto rich = std::make_unique<fw::RichTextLabel>(
      "Rich",
      "Pork bone broth [i]simmered all day[/i], with [b]chashu[/b], a soft egg and "
      "[color=#C8372D][b]chili oil[/b][/color].");
  rich->set_fit_content_height(true);
  types->add_child(std::move(rich));
}

std::unique_ptr<fw::Node> SkinGallery::build() {
  auto page = std::make_unique<SkinGallery>();
  page->add<GalleryBackdrop>();

  // The title on the noren, with the game's icon on either side.
  auto* title = page->add<fw::Label>("Title", "Ramen Counter");
  title->set_font_override("title");
  title->set_font_size_override(type::h1);
  title->set_font_color_override(palette::cream);
  title->set_outline(5, palette::ink);
  title->set_align(fw::HAlign::Center);
  title->set_rect(Rect2(0, 46, 1920, 90));
  auto* subtitle = page->add<fw::Label>("Subtitle", "the house style");
  subtitle->set_font_size_override(type::body);
  subtitle->set_font_color_override(palette::gold);
  subtitle->set_align(fw::HAlign::Center);
  subtitle->set_rect(Rect2(0, 128, 1920, 40));
  for (double x : {640.0, 1280.0}) {
    auto* icon = page->add<fw::Sprite>("Icon", "assets/icon.png");
    icon->set_position({x, 106});
    icon->set_scale({0.46, 0.46});
    icon->set_flip_h(x > 1000);
  }

  page->build_buttons(panel(page.get(), "Buttons", "Buttons", 0));
  page->build_settings(panel(page.get(), "Settings", "Settings", 1));
  page->build_orders(panel(page.get(), "Orders", "Orders", 2));
  return page;
}

void SkinGallery::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return build(); });
}

}  // namespace game
