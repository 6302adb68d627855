/*
 * Builds the whole preparation table as one node tree and slides it out of the way and back. The
 * areas and their board hang under one body node, while the tab button and the animation player
 * are its siblings and so stay put when it moves. A press on the tab plays a single slide
 * animation forwards or backwards, and the body's visibility decides which. The build step and the
 * later lookups are tied together by node names, so a name has to change in both places.
 */
#include "game/TableContent/TableContent.h"
#include "game/system/Assists.h"
#include "game/ui/Notification.h"
#include "framework/ui/Label.h"
#include "framework/ui/Build.h"
#include "framework/scene/AnimTracks.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "game/TableContent/IngredientArea.h"
#include "game/TableContent/NoodleArea.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include <string>
#include <vector>
#include "framework/scene/NamedChild.h"

#include "framework/scene/AnimationPlayer.h"
#include "framework/ui/BaseButton.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "sound/Sound.h"

namespace game {

TableContent::TableContent(std::string name) : fw::Control(std::move(name)) {
  // The root keeps its full 1920 by 460 area even while the body is away, so it must let the mouse
  // through to what lies beneath.
  set_mouse_filter(fw::MouseFilter::Ignore);
}

// Finds the children by the names build_scene gave them. Without a button nothing is connected,
// and toggle itself checks for the other two.
void TableContent::ready() {
  body_ = fw::child<fw::Control>(*this, "Body");
  button_ = fw::child<fw::BaseButton>(*this, "Button");
  anim_ = fw::child<fw::AnimationPlayer>(*this, "Anim");
  if (button_) button_->pressed.connect([this] { toggle(); }, this);
}

void TableContent::toggle() {
  // Returns before the click sound, so a table without its body or player stays silent as well as
  // still.
  if (!body_ || !anim_) return;
  sound().play_click();
  if (body_->visible()) {
    anim_->play("play");
    globals().show_player(true);
  } else {
    // The same animation run from its end: the body turns visible again at y 470 and rises to 0,
    // and the tab gets its first picture and tooltip back.
    anim_->play_backwards("play");
    globals().show_player(false);
  }
}

namespace {

using fw::StretchMode;
using Placement = IngredientArea::Placement;

// Used for the tab's starting tooltip and again by the slide, so the text is the same before the
// first click and after the table returns.
constexpr const char* kPutAway = "Put the table away (the order timer waits)";

// Reads the assist afresh on each call, so calling it again after a change gives the new wording.
std::string pour_caption() {
  return assists().tap_to_pour ? "SOUPS  ·  tap to pour" : "SOUPS  ·  hold to pour";
}

// The recessed panel every table area sits on, with its caption.
std::vector<std::unique_ptr<fw::Node>> area_panel(fw::Vec2 size, const std::string& caption) {
  // The panel comes first in the list so that it is drawn behind the caption and behind whatever
  // the area adds after these two.
  std::vector<std::unique_ptr<fw::Node>> out;
  out.push_back(make::picture("Panel", make::shop_art("area_panel.png"), {{0, 0}, size}));
  // Taking 36 off the width leaves a margin of 18 on both sides: a 560 wide area gets a caption
  // 524 wide.
  out.push_back(make::text("Caption", caption, {18, 6, size.x - 36, 34}, type::small, palette::cream));
  return out;
}

// The steam rises and thins out while the pot boils.
fw::Animation boiling(fw::TextureRect& steam) {
  fw::Animation a(1.6, true);
  // Over 1.6 seconds the steam climbs 50 units. It is fully transparent at the top, so the jump
  // back down to y -70 is not seen.
  a.track(fw::anim::position(steam), {{0.0, {50, -70}}, {1.6, {50, -120}}});
  a.track(fw::anim::modulate(steam), {{0.0, {1, 1, 1, 0.2}}, {0.5, {1, 1, 1, 0.9}}, {1.6, {1, 1, 1, 0}}});
  return a;
}

std::unique_ptr<fw::Node> noodle_area() {
  using namespace fw::build;
  // Filled in by keep while the child list below is evaluated. A braced list runs from left to
  // right, so the steam picture must stay ahead of SteamAnim, whose animation dereferences this
  // pointer.
  fw::TextureRect* steam = nullptr;
  // Shared by the idle and the cooking picture, so that one covers the other exactly; it matches
  // the 280 by 240 size of the Pot node.
  const fw::Rect2 pot_rect{0, 0, 280, 240};
  return with(
      std::make_unique<NoodleArea>(), {.rect = fw::Rect2{20, 24, 420, 420}},
      {area_panel({420, 420}, "NOODLES"),
       make::layout(
           "CookingArea", {0, 0, 420, 420},
           {vbox("NoodleContainer", {.rect = fw::Rect2{14, 48, 112, 356}, .separation = 10.0}),
            node<Pot>(
                "Pot",
                {.rect = fw::Rect2{136, 56, 280, 240}, .tooltip = "Drop a noodle nest here to cook it"},
                {make::picture("PotImage", make::shop_art("pot.png"), pot_rect, StretchMode::Scale,
                               {texture_button("Serve", {.rect = fw::Rect2{60, 164, 160, 64},
                                                         .tooltip = "Put the cooked noodles in the bowl",
                                                         .normal = make::shop_art("pot_serve_button.png"),
                                                         .expand = true})}),
                 make::picture(
                     "CookingImage", make::shop_art("cooking_pot.png"), pot_rect, StretchMode::Scale,
                     {keep(steam,
                           make::picture("Steam", make::shop_art("pot_steam.png"), {50, -96, 180, 130})),
                      progress_bar("CookingBar", {.rect = fw::Rect2{50, 214, 180, 16},
                                                  .mouse = fw::MouseFilter::Ignore,
                                                  .step = 0.0,
                                                  .fill_color = palette::gold}),
                      animation_player("SteamAnim",
                                       {.animations = {{"boil", boiling(*steam)}}, .autoplay = "boil"})}),
                 // How long a noodle nest boils before it can be served.
                 timer("CookingTimer", {.wait = 3.0, .one_shot = true})})}),
       make::picture("MiniTutorial", make::shop_art("noodle_hint.png"), {130, 300, 286, 114}),
       make::sfx("sfx", "pot.wav"), make::sfx("serve", "serve.wav")});
}

// A serving button with its cool-down bar and timer.
struct ServeButton {
  const char* name;
  const char* art;
  // Left edge within the serving area; the rest of the rectangle is common to both buttons. At 16
  // and 256, with a width of 220, they stand 20 apart.
  double x;
  // Node name of the cool-down timer, which differs between the two buttons, while the bar is
  // called CDprogress in both.
  const char* timer;
  double seconds;
  const char* tip;
  bool keep_clear;  // no toast may cover it
};

}  // namespace

// Returns the finished table to the caller, who owns it and with it every node made here.
std::unique_ptr<fw::Node> TableContent::build_scene() {
  using namespace fw::build;
  // The holder is the name of a container built in the same call, such as Grid or Drinks, so
  // rename the two together.
  auto area = [](const char* name, const char* category, const char* scene, const char* holder,
                 Placement placement, bool grid) {
    return std::make_unique<IngredientArea>(name, category, scene, holder, placement, grid);
  };
  // Counts from zero but names from one: fourteen calls give Slot1 to Slot14. Seven columns of 104
  // with six gaps of 14 come to 812, exactly the width of the grid.
  auto slot = [](int i) {
    return control("Slot" + std::to_string(i + 1),
                   {.min_size = fw::Vec2{104, 104}, .mouse = fw::MouseFilter::Ignore});
  };
  // These sit in a plain layout, not a grid, so each works out its own place: the fifth starts at
  // 424 and ends at 516, inside the 520 wide holder.
  auto drink_slot = [](int i) {
    return make::layout("Drink" + std::to_string(i + 1), {i * 106.0, 0, 92, 92});
  };
  // Serve cools down until the judged order has closed; Reset only long enough to stop a
  // double click from throwing away a second bowl.
  // The player must see when Serve is ready again.
  const ServeButton serve_buttons[] = {
      {"ServeBtn", "serve_button.png", 16, "CD_serve_btn", 2.5, "Serve the bowl", true},
      {"ResetBtn", "reset_button.png", 256, "CD", 1.0, "Start the bowl again", false}};
  // The bar lies on the button itself, 16 in from either side, and ignores the mouse so that a
  // click on it still reaches the button.
  auto serve_button = [](const ServeButton& s) {
    return texture_button(s.name,
                          {.rect = fw::Rect2{s.x, 40, 220, 84},
                           .tooltip = s.tip,
                           .tags = s.keep_clear ? std::vector<std::string>{Notification::kKeepClearTag}
                                                : std::vector<std::string>{},
                           .normal = make::shop_art(s.art),
                           .expand = true},
                          {progress_bar("CDprogress", {.rect = fw::Rect2{16, 64, 188, 12},
                                                       .mouse = fw::MouseFilter::Ignore,
                                                       .fill_color = palette::gold}),
                           timer(s.timer, {.wait = s.seconds, .one_shot = true})});
  };

  // Plain pointers into the tree, set by keep during the build and used below for the caption and
  // the slide. The tree owns the nodes.
  fw::Control* body = nullptr;
  fw::Control* soups = nullptr;
  fw::TextureButton* tab = nullptr;
  // The tab follows Body in the child list. From y -60 and 72 high it reaches down to y 12, so it
  // overlaps the board's top edge and must be drawn in front.
  auto table = with(
      std::make_unique<TableContent>(), {.rect = fw::Rect2{0, 0, 1920, 460}},
      {keep(body,
            make::layout(
                "Body", {0, 0, 1920, 460},
                {make::picture("Board", make::shop_art("table_panel.png"), {0, 0, 1920, 460}), noodle_area(),
                 keep(soups,
                      with(area("SauceArea", "Sauce", "game/SauceButton", "Grid", Placement::Grid, true),
                           {.rect = fw::Rect2{456, 24, 560, 272}},
                           {area_panel({560, 272}, pour_caption()),
                            grid("Grid", {.rect = fw::Rect2{16, 44, 528, 224},
                                          .columns = 5,
                                          .h_separation = 12.0,
                                          .v_separation = 10.0})})),
                 with(area("FoodsArea", "Foods", "game/IngredientButton", "FoodArea", Placement::Slots, true),
                      {.rect = fw::Rect2{1032, 24, 868, 272}},
                      {area_panel({868, 272}, "TOPPINGS"), grid("FoodArea",
                                                                {.rect = fw::Rect2{26, 44, 812, 222},
                                                                 .columns = 7,
                                                                 .h_separation = 14.0,
                                                                 .v_separation = 12.0},
                                                                {each(14, slot)})}),
                 with(area("CondimentsArea", "Condiment", "game/CondimentButton", "Grid", Placement::Grid,
                           true),
                      {.rect = fw::Rect2{1032, 312, 360, 132}},
                      {area_panel({360, 132}, "CONDIMENTS"),
                       grid("Grid",
                            {.rect = fw::Rect2{30, 38, 300, 90}, .columns = 3, .h_separation = 18.0})}),
                 // The drinks come after the toppings and condiments, so Tab walks the table in
                 // the bowl's own order; the areas do not overlap, so nothing is drawn differently.
                 with(area("DrinksArea", "Drink", "game/DrinkButton", "Drinks", Placement::EmptySlots, false),
                      {.rect = fw::Rect2{456, 312, 560, 132}},
                      {area_panel({560, 132}, "DRINKS"),
                       make::layout("Drinks", {24, 36, 520, 92}, {each(5, drink_slot)})}),
                 with(std::make_unique<ServingArea>(), {.rect = fw::Rect2{1408, 312, 492, 132}},
                      {area_panel({492, 132}, "SERVE THE BOWL"), each_of(serve_buttons, serve_button)})})),
       // The tab stays where it is while the table slides away under it and back, so a second
       // click on it never lands on a control of the table.
       keep(tab, texture_button("Button", {.rect = fw::Rect2{1776, -60, 120, 72},
                                           .tooltip = kPutAway,
                                           .tags = {kShowHideTag},
                                           .normal = make::shop_art("show_hide_button.png"),
                                           .expand = true}))});

  // The soups' caption follows the tap-to-pour assist, which can change with the table on screen.
  if (Services::running() && globals().ASSISTS) {
    // Found by the name area_panel gives the label. The lambda keeps it as a plain pointer, so it
    // must not run once the label is gone.
    auto* caption = fw::child<fw::Label>(*soups, "Caption");
    globals().ASSISTS->changed.connect([caption] { caption->set_text(pour_caption()); }, caption);
  }

  fw::Animation slide(0.45);
  // The body is 460 high, so a shift of 470 moves it clear of its own place with ten to spare.
  slide.track(fw::anim::position(*body), {{0.0, {0, 0}}, {0.45, {0, 470}}});
  // Hidden only at the very end, so the slide can be seen. This flag is also what toggle reads to
  // choose the direction.
  slide.track(fw::anim::visible(*body), {{0.0, true}, {0.45, false}});
  // One track carries the picture's file name and derives the tooltip from it, so the two change
  // together.
  slide.track(fw::anim::property<std::string>(
                  *tab,
                  [](fw::TextureButton& b, const std::string& art) {
                    b.set_texture_normal(make::shop_art(art));
                    // Compares with the track's first key, so a new file name there has to be
                    // entered here too.
                    b.set_tooltip(art == "show_hide_button.png" ? kPutAway : "Bring the table back");
                  }),
              {{0.0, "show_hide_button.png"}, {0.45, "show_hide_button_up.png"}});
  // Anim and play are the names that ready and toggle ask for.
  table->add_child(animation_player("Anim", {.animations = {{"play", std::move(slide)}}}));
  return table;
}

}  // namespace game
