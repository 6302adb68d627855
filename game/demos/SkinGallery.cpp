#include "game/demos/SkinGallery.h"

#include "framework/render/GradientTexture.h"
#include "framework/ui/Build.h"
#include "game/demos/GalleryBackdrop.h"
#include "game/ui/HouseStyle.h"

namespace game {

using fw::Color;
using fw::Rect2;
using fw::Vec2;
using namespace fw::build;

namespace {
constexpr double kPanelTop = 236;
constexpr double kPanelHeight = 680;
constexpr double kPanelWidth = 560;
constexpr double kPanelLeft[3] = {80, 680, 1280};

// A panel with its title and a gold rule under it, and the column its content goes in.
std::unique_ptr<fw::Panel> section(const char* name, const char* title, int column, Children content) {
  return panel(
      name, {.rect = Rect2(kPanelLeft[column], kPanelTop, kPanelWidth, kPanelHeight)},
      {label("Title", {.rect = Rect2(space::l + 8, space::l - 4, kPanelWidth - 2 * space::l, 64),
                       .text = title,
                       .font_size = type::h2,
                       .font_color = palette::noren_indigo,
                       .font = "title"}),
       panel("Rule", {.rect = Rect2(space::l + 8, space::l + 66, 120, 6),
                      .style = fw::StyleBox::flat(palette::gold, 3)}),
       vbox("Content",
            {.rect = Rect2(space::l + 8, space::l + 100, kPanelWidth - 2 * space::l - 16, kPanelHeight - 150),
             .separation = space::m},
            content)});
}

// A label of the type scale.
std::unique_ptr<fw::Label> caption(const char* name, const std::string& text, int size = type::small,
                                   Color color = palette::ink_soft) {
  return label(name, {.text = text, .autowrap = false, .font_size = size, .font_color = color});
}

// A caption beside a control, centred on it.
std::unique_ptr<fw::Label> note(const char* text) {
  auto l = caption("Note", text);
  l->set_v_size_flags(fw::size_flags::ShrinkCenter);
  return l;
}

// A check box in the body type (check boxes otherwise take the buttons' type).
std::unique_ptr<fw::CheckBox> check(const char* name, const char* text, bool on, bool disabled) {
  return check_box(name, {.disabled = disabled,
                          .pressed = on,
                          .text = text,
                          .font_size = type::body,
                          .font_color = disabled ? palette::ink_soft : palette::ink,
                          .font = std::string()});
}

// One row: a control on the left, its caption on the right.
std::unique_ptr<fw::HBoxContainer> row(const char* name, Children children) {
  return hbox(name, {.separation = space::m}, children);
}

std::vector<std::unique_ptr<fw::Node>> button_rows() {
  struct State {
    const char* name;
    const char* note;
    fw::BaseButton::DrawState look;
  };
  const State states[] = {
      {"Normal", "normal", fw::BaseButton::DrawState::Normal},
      {"Hover", "hover", fw::BaseButton::DrawState::Hover},
      {"Pressed", "pressed", fw::BaseButton::DrawState::Pressed},
      {"Disabled", "disabled", fw::BaseButton::DrawState::Disabled},
  };
  using DS = fw::BaseButton::DrawState;
  const fw::Theme& theme = fw::Theme::current();
  auto rows = each_of(states, [&](const State& s) -> std::unique_ptr<fw::Node> {
    // The page shows each state side by side: the resting look of each button is the state's.
    ButtonOptions o{.min_size = Vec2{280, 84}, .text = "Serve"};
    switch (s.look) {
      case DS::Hover:
        o.styles = {{DS::Normal, theme.button.hover}};
        o.font_color = theme.button.font_hover_color;
        break;
      case DS::Pressed:
        o.styles = {{DS::Normal, theme.button.pressed}, {DS::Hover, theme.button.pressed}};
        o.font_color = theme.button.font_pressed_color;
        break;
      case DS::Disabled: o.disabled = true; break;
      default: break;
    }
    return row(s.name, {button("Button", o), note(s.note)});
  });
  // The secondary action: indigo, for "back" and "cancel".
  fw::StyleBox indigo = theme.button.normal;
  indigo.bg = palette::noren_indigo_light;
  fw::StyleBox indigo_hover = indigo;
  indigo_hover.bg = palette::noren_indigo_light.lightened(0.12);
  fw::StyleBox indigo_down = theme.button.pressed;
  indigo_down.bg = shadow_of(palette::noren_indigo_light);
  rows.push_back(
      row("Secondary",
          {button("Button",
                  {.min_size = Vec2{280, 84},
                   .text = "Back",
                   .styles = {{DS::Normal, indigo}, {DS::Hover, indigo_hover}, {DS::Pressed, indigo_down}}}),
           note("secondary")}));
  return rows;
}

std::vector<std::unique_ptr<fw::Node>> settings_rows() {
  struct Volume {
    const char* name;
    const char* text;
    double value;
  };
  const Volume volumes[] = {{"Master", "Master", 0.8}, {"BGM", "Music", 0.55}, {"SFX", "Effects", 0.3}};
  auto rows = each_of(volumes, [](const Volume& v) -> std::unique_ptr<fw::Node> {
    auto name = caption("Label", v.text, type::body, palette::ink);
    name->set_custom_minimum_size({130, 0});
    name->set_v_size_flags(fw::size_flags::ShrinkCenter);
    return row(v.name,
               {std::move(name), hslider("Slider", {.min_size = Vec2{300, 44},
                                                    .h_flags = fw::size_flags::Fill | fw::size_flags::Expand,
                                                    .min = 0,
                                                    .max = 1,
                                                    .step = 0.01,
                                                    .value = v.value})});
  });
  rows.push_back(check("FullScreen", "Full screen", false, false));
  rows.push_back(check("Tips", "Show the walkthrough", true, false));
  rows.push_back(check("Developer", "Developer tools", false, true));
  rows.push_back(vbox("ShopName", {.separation = space::xs},
                      {caption("Label", "Name of your shop", type::body, palette::ink),
                       text_edit("TextEdit", {.min_size = Vec2{0, 60},
                                              .text = "Marumi's Corner",
                                              .placeholder = "Noodle house",
                                              .max_length = 24})}));
  return rows;
}

// A bar with its caption above it.
std::unique_ptr<fw::VBoxContainer> bar(const char* name, const char* text, ProgressBarOptions o) {
  o.min_size = Vec2{460, 40};
  o.min = 0;
  o.max = 100;
  return vbox(name, {.separation = space::xs},
              {caption("Label", text, type::body, palette::ink), progress_bar("Bar", o)});
}

}  // namespace

SkinGallery::SkinGallery() : Control("SkinGallery") {
  set_size({1920, 1080});
  set_mouse_filter(fw::MouseFilter::Ignore);
}

std::unique_ptr<fw::Node> SkinGallery::build() {
  // A soup mix: the trough shows the ordered soups as a gradient, the bar what is poured.
  fw::Gradient soup(fw::Gradient::Interpolation::Constant);
  soup.add_point(0.0, Color::hex(0xD9A45B));
  soup.add_point(0.45, Color::hex(0x8E5B34));
  soup.add_point(0.75, Color::hex(0xE8C77A));

  auto icon = [](double x) {
    return sprite("Icon", {.position = Vec2{x, 106},
                           .scale = Vec2{0.46, 0.46},
                           .texture = "assets/icon.png",
                           .flip_h = x > 1000});
  };
  return node<SkinGallery>(
      "", {},
      {node<GalleryBackdrop>(""),
       // The title on the noren, with the game's icon on either side.
       label("Title", {.rect = Rect2(0, 46, 1920, 90),
                       .text = "Ramen Counter",
                       .align = fw::HAlign::Center,
                       .font_size = type::h1,
                       .font_color = palette::cream,
                       .font = "title",
                       .outline = Outline{5, palette::ink}}),
       label("Subtitle", {.rect = Rect2(0, 128, 1920, 40),
                          .text = "the house style",
                          .align = fw::HAlign::Center,
                          .font_size = type::body,
                          .font_color = palette::gold}),
       icon(640), icon(1280), section("Buttons", "Buttons", 0, {button_rows()}),
       section("Settings", "Settings", 1, {settings_rows()}),
       section(
           "Orders", "Orders", 2,
           {bar("Patience", "Patience", {.value = 65, .fill_color = palette::gold}),
            bar("Mood", "Mood", {.value = 82, .fill_color = palette::leaf}),
            bar("Soup", "Soup mix",
                {.value = 0,
                 .background_gradient = std::make_shared<fw::GradientTexture>(soup, 64),
                 .show_percentage = false}),
            vbox("TypeScale", {.separation = space::xs},
                 {label("Heading", {.text = "Tonkotsu, extra rich",
                                    .font_size = type::h3,
                                    .font_color = palette::lantern_red,
                                    .font = "title"}),
                  rich_text("Rich", {.text = "Pork bone broth [i]simmered all day[/i], with [b]chashu[/b], a "
                                             "soft egg and [color=#C8372D][b]chili oil[/b][/color].",
                                     .fit_content = true})})})});
}

void SkinGallery::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return build(); });
}

}  // namespace game
