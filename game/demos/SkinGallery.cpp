/*
 * Builds a 1920 by 1080 screen with two pages under one header, a sheet of sample controls and a
 * set of working shop widgets, and swaps them by visibility. Small builders make captions, rows
 * and titled panels, and build() assembles both pages from them up front. Later code reaches nodes
 * by name paths such as Boxes/Content/Menu, so renaming or moving a node means changing its
 * lookups too; a failed lookup is skipped silently. Signals from the keypad, the egg tile and the
 * offer box rewrite labels or open boxes while the screen runs.
 */
#include "game/demos/SkinGallery.h"

#include <functional>
#include <string>

#include "framework/render/GradientTexture.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Build.h"
#include "game/demos/DemoSeeds.h"
#include "game/IngredientsManager.h"
#include "game/Services.h"
#include "game/decision_boxes/buy_decision_box.h"
#include "game/decision_boxes/description.h"
#include "game/demos/GalleryBackdrop.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/Keycode.h"
#include "game/ui/MainHUD.h"

namespace game {

using fw::Color;
using fw::Rect2;
using fw::Vec2;
using namespace fw::build;

namespace {
constexpr double kPanelTop = 236;
constexpr double kPanelHeight = 680;
constexpr double kPanelWidth = 560;
// The columns leave gaps of 40 and an outer margin of 80 on the 1920 page: 80 + 560 = 640, 680 +
// 560 = 1240, and 1280 + 560 = 1840. A change to kPanelWidth has to be worked through these three
// values by hand.
constexpr double kPanelLeft[3] = {80, 680, 1280};

// A panel with its title and a gold rule under it, and the column its content goes in.
std::unique_ptr<fw::Panel> section(const char* name, const char* title, int column, Children content) {
  // The column is used as a plain index into kPanelLeft, so it must be 0, 1 or 2. The child
  // rectangles are relative to the panel, and the content is narrowed by twice space::l + 8, which
  // leaves the same margin on its left and right. The inner box is named "Content", and the
  // lookups elsewhere spell that name out in their paths.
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
  // Wrapping is off, so a text longer than its column is not broken into lines. The one
  // caption-like text that has to wrap, the Menu line on the widgets page, is therefore built with
  // label() directly.
  return label(name, {.text = text, .autowrap = false, .font_size = size, .font_color = color});
}

// A caption beside a control, centred on it.
std::unique_ptr<fw::Label> note(const char* text) {
  auto l = caption("Note", text);
  // Shrinking to its own height lets the caption sit at the middle of a taller neighbour, such as
  // the buttons 84 high, instead of being stretched to the row's height.
  l->set_v_size_flags(fw::size_flags::ShrinkCenter);
  return l;
}

// A check box in the body type (check boxes otherwise take the buttons' type).
std::unique_ptr<fw::CheckBox> check(const char* name, const char* text, bool on, bool disabled) {
  // The colour is passed explicitly for both cases, so the greyed look of a disabled box is chosen
  // here, by the same flag that disables it.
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

// Makes five rows: one for each entry in the states table, then the secondary button. Hover and
// pressed are imitated by putting the theme's box for that state in the resting slot, while the
// disabled row really is disabled.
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
  // The boxes and colours are read from the current theme when the rows are built, so the samples
  // follow a changed theme only if the page is built again.
  const fw::Theme& theme = fw::Theme::current();
  auto rows = each_of(states, [&](const State& s) -> std::unique_ptr<fw::Node> {
    // The page shows each state side by side: the resting look of each button is the state's.
    ButtonOptions o{.min_size = Vec2{280, 84}, .text = "Serve"};
    switch (s.look) {
      // Styles and font colour are set separately, so both have to be replaced for the resting
      // button to match the theme's hover look.
      case DS::Hover:
        o.styles = {{DS::Normal, theme.button.hover}};
        o.font_color = theme.button.font_hover_color;
        break;
      case DS::Pressed:
        // The hover slot gets the pressed box as well; otherwise pointing at this sample would
        // swap its pressed look for the hover one.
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
  // Only the background is changed on a copy of the theme's normal box, so its other properties
  // stay those of the main button. The hover box is copied from this one and lightened by 0.12.
  indigo.bg = palette::noren_indigo_light;
  fw::StyleBox indigo_hover = indigo;
  indigo_hover.bg = palette::noren_indigo_light.lightened(0.12);
  // This one starts from the theme's pressed box rather than from the indigo copy, so whatever
  // else sets the pressed shape apart is kept and only the colour differs.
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

// The controls carry fixed sample values and no handlers are attached to them here, so moving a
// slider or ticking a box on this page sets nothing else.
std::vector<std::unique_ptr<fw::Node>> settings_rows() {
  struct Volume {
    const char* name;
    const char* text;
    double value;
  };
  // Values lie on the sliders' range of 0 to 1 and on its step of 0.01, so 0.55 is step 55 of 100.
  const Volume volumes[] = {{"Master", "Master", 0.8}, {"BGM", "Music", 0.55}, {"SFX", "Effects", 0.3}};
  auto rows = each_of(volumes, [](const Volume& v) -> std::unique_ptr<fw::Node> {
    auto name = caption("Label", v.text, type::body, palette::ink);
    // The shared minimum width of 130 makes the three sliders start at the same x as long as each
    // text fits in it. The sliders expand over what is left of the row.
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
  // The options are taken by value, and the size and range given by the caller are overwritten.
  // With the range fixed at 0 to 100 a value reads as a percentage: 65 fills 65 of 100.
  o.min_size = Vec2{460, 40};
  o.min = 0;
  o.max = 100;
  return vbox(name, {.separation = space::xs},
              {caption("Label", text, type::body, palette::ink), progress_bar("Bar", o)});
}

// --- the widgets page: the keypad, the heads-up bar and the two small boxes, live ---

constexpr Vec2 kKeypadAt{144, 222};
constexpr Vec2 kHudAt{1360, 24};
// Only the size is used, for the tile's minimum size. The picture in the tile is 112 wide and high
// and placed at 10, 10, which leaves a margin of 10 on each side: 10 + 112 + 10 = 132.
constexpr Rect2 kEggTile{0, 0, 132, 132};

// The first ingredient of the catalogue the player does not have yet; empty when all are in.
std::string first_locked_ingredient() {
  // An empty result also comes back when no services are running or the manager is missing, so
  // callers cannot take it to mean that everything is unlocked. The order is that of the food_menu
  // table.
  Services* s = Services::running();
  if (!s || !s->ingredients_manager) return {};
  const IngredientsManager& im = *s->ingredients_manager;
  for (const auto& [key, item] : im.food_menu.as_table())
    if (!im.is_unlocked(key)) return key;
  return {};
}

// Checks the services itself before calling first_locked_ingredient(), because an empty key would
// otherwise read as "nothing left to offer". With 5 foods listed and none locked it gives "5 on
// the menu, nothing left to offer".
std::string menu_text() {
  Services* s = Services::running();
  if (!s || !s->ingredients_manager) return "Yes adds it to the shop's menu.";
  const std::string next = first_locked_ingredient();
  const std::string count = std::to_string(s->ingredients_manager->unclock_foods_menu.as_list().size());
  return count + " on the menu" + (next.empty() ? ", nothing left to offer" : ", next on offer: " + next);
}

// Three outcomes travel in one value: true for a match, false for a wrong code, and a value that
// is not a bool for no answer at all. The page starts with an empty fw::Value, which takes the
// last path.
std::string verdict_text(const fw::Value& verdict) {
  if (verdict.is_bool())
    return verdict.as_bool() ? "Last answer: the code matched" : "Last answer: wrong code";
  return "Last answer: none (cleared or closed)";
}

// Two buttons side by side, the second the secondary action.
std::unique_ptr<fw::HBoxContainer> pair(const char* name, const char* first, std::function<void()> on_first,
                                        const char* second, std::function<void()> on_second) {
  auto box = hbox(
      name, {.separation = space::m},
      {button("First", {.min_size = Vec2{220, 72}, .on_pressed = std::move(on_first), .text = first}),
       button("Second", {.min_size = Vec2{220, 72}, .on_pressed = std::move(on_second), .text = second})});
  // The secondary look is applied to the finished button, found again by the name given to it just
  // above, so the two names have to agree.
  if (auto* b = box->find_as<fw::Button>("Second")) look::secondary(*b);
  return box;
}

// The offer box, one at a time, for the first ingredient not on the menu yet.
void open_offer(fw::Control& page) {
  // The check relies on the name set a few lines below: while a box called "Offer" is on the page,
  // a second press does nothing.
  if (page.find("Offer")) return;
  auto box = buy_decision_box::build();
  auto* b = static_cast<buy_decision_box*>(box.get());
  b->set_name("Offer");
  b->type = first_locked_ingredient();
  // The category is the part of the key before its first underscore, so a key like soup_miso gives
  // soup. Without an underscore, find returns npos and substr keeps the whole key; an empty key
  // gives an empty category.
  b->category = b->type.substr(0, b->type.find('_'));
  b->set_position({960 - 220, 540});
  fw::Control* at = &page;
  // The answer may have changed what is unlocked, so the menu line is worked out afresh when the
  // box leaves the tree, however it was closed.
  b->tree_exiting.connect([at] {
    if (auto* m = at->find_as<fw::Label>("Boxes/Content/Menu")) m->set_text(menu_text());
  });
  // Name, type, category and position are all set before this call, so the box enters the tree
  // with them in place. The move hands ownership to the page.
  page.add_child(std::move(box));
}

// The box explaining what lies under the pointer opens over the tile, so leaving it leaves the
// tile too.
void open_description(fw::Control& page) {
  auto* tile = page.find_as<fw::Control>("Boxes/Content/Egg/Tile");
  if (!tile || page.find("Description")) return;
  auto box = description::build();
  auto* d = static_cast<description*>(box.get());
  d->set_name("Description");
  d->description_text = "Boiled egg: soft in the middle, marinated overnight in soy and mirin.";
  // The tile's global position serves as the box's local one, which holds only while the page sits
  // at the origin. The tile must have been laid out by now. A tile at 1320, 700 would put the box
  // at 1304, 691, overlapping it up and to the left.
  d->set_position(tile->get_global_rect().position - Vec2{16, 9});
  page.add_child(std::move(box));
}

std::unique_ptr<fw::Control> widgets_page() {
  auto page = control("Widgets", {.rect = Rect2(0, 0, 1920, 1080), .mouse = fw::MouseFilter::Ignore});
  fw::Control* self = page.get();

  // The raw pointers to the keypad and the bar are taken before their owners are moved into the
  // page. They stay valid because the page then owns both nodes, along with the buttons whose
  // handlers capture them.
  auto keypad_node = Keycode::build();
  auto* keypad = static_cast<Keycode*>(keypad_node.get());
  keypad->set_position(kKeypadAt);
  auto hud_node = MainHUD::build();
  auto* hud = static_cast<MainHUD*>(hud_node.get());
  hud->set_position(kHudAt);

  // Filled by keep() while the list below is being built, so the keypad's signal can be connected
  // only after add_children has run.
  fw::Label* verdict = nullptr;
  add_children(
      *page,
      {std::move(keypad_node),
       section("Keypad", "Keypad", 1,
               {caption("Hint", "Type the code: C clears, Esc closes.", type::small),
                caption("Code", "", type::h3, palette::lantern_red),
                keep(verdict, caption("Verdict", verdict_text(fw::Value()), type::small)),
                button("Show", {.min_size = Vec2{300, 72},
                                .on_pressed = [keypad] { keypad->show_keypad(true); },
                                .text = "Show the keypad"}),
                panel("Rule", {.min_size = Vec2{0, 4}, .style = fw::StyleBox::flat(palette::cream_dark, 2)}),
                caption("HudTitle", "Heads-up bar", type::h3, palette::noren_indigo),
                pair(
                    "Hud", "Slide in", [hud] { hud->show_HUD(true); }, "Slide out",
                    [hud] { hud->show_HUD(false); })}),
       section("Boxes", "Small boxes", 2,
               {caption("OfferTitle", "Offer", type::h3, palette::noren_indigo),
                label("Menu", {.min_size = Vec2{0, 64},
                               .text = menu_text(),
                               .autowrap = true,
                               .font_size = type::small,
                               .font_color = palette::ink_soft}),
                button("Offer", {.min_size = Vec2{300, 72},
                                 .on_pressed = [self] { open_offer(*self); },
                                 .text = "Offer an ingredient"}),
                panel("Rule", {.min_size = Vec2{0, 4}, .style = fw::StyleBox::flat(palette::cream_dark, 2)}),
                caption("DescriptionTitle", "Description", type::h3, palette::noren_indigo),
                row("Egg", {panel("Tile", {.min_size = kEggTile.size, .mouse = fw::MouseFilter::Stop},
                                  {texture_rect("Image", {.rect = Rect2(10, 10, 112, 112),
                                                          .mouse = fw::MouseFilter::Ignore,
                                                          .texture = "assets/Foods/boiled_egg.png",
                                                          .expand = true,
                                                          .stretch = fw::StretchMode::KeepAspectCentered})}),
                            note("Point at the egg")})})});

  keypad->keycode_done.connect([verdict](const fw::Value& v) { verdict->set_text(verdict_text(v)); },
                               verdict);
  add_children(*page, {std::move(hud_node)});

  // The box explaining what lies under the pointer opens over the tile, so leaving it leaves the
  // tile too.
  if (auto* tile = page->find_as<fw::Panel>("Boxes/Content/Egg/Tile"))
    tile->mouse_entered.connect([self] { open_description(*self); }, tile);
  return page;
}

}  // namespace

SkinGallery::SkinGallery() : Control("SkinGallery") {
  set_size({1920, 1080});
  // The root covers the whole screen, so it ignores the mouse and leaves the pointer to the
  // controls inside it.
  set_mouse_filter(fw::MouseFilter::Ignore);
}

std::unique_ptr<fw::Node> SkinGallery::build() {
  // A soup mix: the trough shows the ordered soups as a gradient, the bar what is poured.
  fw::Gradient soup(fw::Gradient::Interpolation::Constant);
  // With constant interpolation a colour holds until the next point, giving bands of 45, 30 and 25
  // percent. The soup bar below is left at value 0 so that no fill covers them.
  soup.add_point(0.0, Color::hex(0xD9A45B));
  soup.add_point(0.45, Color::hex(0x8E5B34));
  soup.add_point(0.75, Color::hex(0xE8C77A));

  // The icons at 640 and 1280 each stand 320 from the middle at 960. The test against 1000 mirrors
  // only the right one, so the pair is symmetrical.
  auto icon = [](double x) {
    return sprite("Icon", {.position = Vec2{x, 106},
                           .scale = Vec2{0.46, 0.46},
                           .texture = "assets/icon.png",
                           .flip_h = x > 1000});
  };
  auto gallery = node<SkinGallery>(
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
       icon(640), icon(1280),
       control("Style", {.rect = Rect2(0, 0, 1920, 1080), .mouse = fw::MouseFilter::Ignore},
               {section("Buttons", "Buttons", 0, {button_rows()}),
                section("Settings", "Settings", 1, {settings_rows()}),
                section("Orders", "Orders", 2,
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
                               rich_text(
                                   "Rich",
                                   {.text = "Pork bone broth [i]simmered all day[/i], with [b]chashu[/b], a "
                                            "soft egg and [color=#C8372D][b]chili oil[/b][/color].",
                                    .fit_content = true})})})}),
       widgets_page()});
  // The page button is added after the gallery exists because its handler needs a pointer to it.
  // The gallery owns the button, so the pointer lasts as long as the handler can need it.
  SkinGallery* self = gallery.get();
  gallery->add_child(button("Page", {.rect = Rect2(60, 52, 300, 72),
                                     .focus = fw::FocusMode::None,
                                     .on_pressed = [self] { self->show_widgets(!self->showing_widgets()); },
                                     .font_size = type::small}));
  // The button was made without a text and both pages start out built, so this call hides the
  // widgets page and gives the button its first caption.
  self->show_widgets(false);
  return gallery;
}

// The page's own visibility is the only record of which page is up, so no separate flag can drift
// from it. A missing page counts as not showing.
bool SkinGallery::showing_widgets() const {
  const auto* widgets = find_as<fw::Control>("Widgets");
  return widgets && widgets->visible();
}

void SkinGallery::show_widgets(bool on) {
  if (auto* style = find_as<fw::Control>("Style")) style->set_visible(!on);
  if (auto* widgets = find_as<fw::Control>("Widgets")) widgets->set_visible(on);
  // The button names the page a press leads to, while the subtitle names the page now on show.
  if (auto* page = find_as<fw::Button>("Page")) page->set_text(on ? "House style" : "Widgets");
  if (auto* subtitle = find_as<fw::Label>("Subtitle"))
    subtitle->set_text(on ? "the widgets" : "the house style");
}

// Repeating the call adds no second box, since the openers check for one, but it presses the
// keypad again. The digits come from the keypad's own password, three or fewer if it is shorter.
// The zero key is named Key11, so 4075 presses Key4, Key11 and Key7.
void SkinGallery::show_every_widget() {
  show_widgets(true);
  auto* page = find_as<fw::Control>("Widgets");
  if (!page) return;
  // The names MainHUD and Keycode are not set in this code but come with the nodes that their
  // build() returns.
  if (auto* hud = page->find_as<MainHUD>("MainHUD")) hud->show_HUD(true);
  open_offer(*page);
  open_description(*page);
  // Three digits of the code typed, so the display shows them.
  if (auto* keypad = page->find_as<Keycode>("Keycode"))
    for (int i = 0; i < 3 && i < static_cast<int>(keypad->password.size()); ++i)
      keypad->press(keypad->password[i] == '0' ? "Key11" : std::string("Key") + keypad->password[i]);
}

void SkinGallery::ready() {
  // The keypad drew its code on entering; the page shows it so it can be tried.
  auto* keypad = find_as<Keycode>("Widgets/Keycode");
  // The password is read once here, so a code changed later would not show up in this label.
  if (auto* code = find_as<fw::Label>("Widgets/Keypad/Content/Code"); code && keypad)
    code->set_text("Code: " + keypad->password);
  // Opened once the page has been laid out, so the boxes find their places.
  if (opens_every_widget_ && tree()) tree()->call_deferred([this] { show_every_widget(); }, this);
}

// Both ids build the same tree; the second differs only in its seeding and in the flag it sets.
void SkinGallery::register_in(fw::SceneRegistry& registry) {
  registry.add(kId, [] { return build(); });
  registry.add(kWidgetsId, [] {
    // Seeded as the shop demos are, so the keypad's code and the picture come out the same.
    demo_seeds();
    auto gallery = build();
    // Set before the gallery is handed out, because ready() looks at the flag only once. The cast
    // holds because build() makes a SkinGallery at the root.
    static_cast<SkinGallery*>(gallery.get())->opens_every_widget_ = true;
    return gallery;
  });
}

}  // namespace game
