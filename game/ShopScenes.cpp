#include "game/ShopScenes.h"
#include "game/system/Assists.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string_view>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Log.h"
#include "framework/render/Sprite.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/Timer.h"
#include "framework/ui/VBoxContainer.h"
#include "framework/ui/GridContainer.h"
#include "framework/ui/Label.h"
#include "framework/ui/ProgressBar.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextureButton.h"
#include "framework/ui/TextureRect.h"
#include "game/ui/ElementMakers.h"
#include "game/Character.h"
#include "game/CondimentButton.h"
#include "game/DragNDropPanel.h"
#include "game/DragPreview.h"
#include "game/DrinkButton.h"
#include "game/IngredientButton.h"
#include "game/LevelSignage.h"
#include "game/SauceButton.h"
#include "game/system/Save.h"
#include "game/SpeechBox.h"
#include "game/TableContent/IngredientArea.h"
#include "sound/Sound.h"
#include "game/TableContent/NoodleArea.h"
#include "game/TableContent/Pot.h"
#include "game/TableContent/ServingArea.h"
#include "game/TableContent/TableContent.h"
#include "game/TrackedRef.h"
#include "game/figures/CustomerFigure.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/Notification.h"

namespace game {

using fw::Animation;
using fw::Color;
using fw::Interpolation;
using fw::Rect2;
using fw::StretchMode;
using fw::Vec2;

namespace {

const std::string kShop = "assets/ui/shop/";

// Where the shop screen shows the customer: her scale, and where her brow stands.
constexpr double kCustomerScale = 0.68;
constexpr Vec2 kCustomerBrow{880, 248};
// Where the signage hangs: over the place of the order ticket, which is gone by then.
constexpr Vec2 kSignageAt{1538, 0};
// The walk, in the customer's own units: in from beyond the right edge, out past the left one,
// far enough that even the largest customer is wholly off the screen at either end.
constexpr double kWalkInFrom = 1900;
constexpr double kWalkOutTo = -1900;

// --- small element makers ---

using make::image;

fw::Label* label(fw::Node& parent, const char* name, const std::string& text, const Rect2& rect, int size,
                 const Color& color, fw::HAlign align = fw::HAlign::Left) {
  auto* l = parent.add<fw::Label>(name, text);
  l->set_rect(rect);
  l->set_font_size_override(size);
  l->set_font_color_override(color);
  l->set_align(align);
  l->set_mouse_filter(fw::MouseFilter::Ignore);
  return l;
}

fw::AudioPlayer* sound(fw::Node& parent, const char* name, const char* file, double db = 0.0) {
  auto* p = parent.add<fw::AudioPlayer>(name);
  p->set_stream(std::string("assets/sounds/") + file);
  p->set_bus("effects");
  p->set_volume_db(db);
  return p;
}

using make::box;

// The veil that shows the screen cover: it darkens the preparation table while the cover
// stops the player's hands, and fades in and out with the cover instead of blinking.
class CoverVeil : public fw::TextureRect {
 public:
  static constexpr double kFade = 0.25;  // seconds from clear to dark

  CoverVeil(const fw::CanvasItem& cover, std::string texture)
      : fw::TextureRect("CoverVeil", std::move(texture)), cover_(&cover) {
    set_mouse_filter(fw::MouseFilter::Ignore);
    set_modulate({1, 1, 1, 0});
  }

  void process(double dt) override {
    const fw::CanvasItem* cover = cover_.get();
    const double target = cover && cover->visible() ? 1.0 : 0.0;
    fw::Color m = modulate();
    m.a = target > m.a ? std::min(target, m.a + dt / kFade) : std::max(target, m.a - dt / kFade);
    set_modulate(m);
    set_visible(m.a > 0);
  }

 private:
  TrackedRef<const fw::CanvasItem> cover_;
};

// The caption every table area carries on its recessed panel.
fw::Control* area_panel(fw::Control& area, const std::string& caption) {
  image(area, "Panel", kShop + "area_panel.png", {{0, 0}, area.size()});
  label(area, "Caption", caption, {18, 6, area.size().x - 36, 34}, type::small, palette::cream);
  return &area;
}

std::string pour_caption() {
  return assists().tap_to_pour ? "SOUPS  ·  tap to pour" : "SOUPS  ·  hold to pour";
}

// Keys of a Vec2 track that walks from `from` to `to` in `length` seconds with a step bob.
std::vector<std::pair<double, Vec2>> walk_keys(Vec2 from, Vec2 to, double length, double bob) {
  std::vector<std::pair<double, Vec2>> keys;
  const int steps = static_cast<int>(length / 0.15);
  for (int i = 0; i <= steps; ++i) {
    const double t = length * i / steps;
    const double u = t / length;
    const double eased = u * u * (3 - 2 * u);  // starts and stops softly
    const double hop = -std::abs(std::sin(M_PI * t / 0.3)) * bob * (1 - u * u);
    keys.push_back({t, fw::lerp(from, to, eased) + Vec2{0, hop}});
  }
  return keys;
}

// --- the customer ---

std::unique_ptr<fw::Node> build_character() {
  auto c = std::make_unique<Character>("Character");
  auto* walker = c->add<fw::Node2D>("Walker");
  auto* holder = walker->add<fw::Node2D>("Figure");
  auto* anim = c->add<fw::AnimationPlayer>("PlayerAnimation");
  {
    // A new body stage fills out sideways with a little wobble, about the growth centre, so
    // the change of figure reads as her growing and her head keeps its height.
    auto* stage = c->add<fw::AnimationPlayer>("StageAnimation");
    Animation a(0.5);
    const double cx = CustomerFigure::kGrowthCentre.x;
    a.track<double>(
        [holder, cx](const double& wobble) {
          const double w = assists().reduced_motion ? 1.0 : wobble;
          holder->set_scale({w, 1});
          holder->set_position({cx * (1 - w), 0});
        },
        {{0.0, 1.0}, {0.16, 1.07}, {0.32, 1.0}, {0.42, 1.02}, {0.5, 1.0}}, Interpolation::Linear, holder);
    stage->add_animation("grow", std::move(a));
  }
  auto leave_timer = std::make_unique<fw::Timer>("CDBeforeCharacterLeave", 1.6, true);
  c->add_child(std::move(leave_timer));
  sound(*c, "FemaleHUm", "hum.wav");
  sound(*c, "FemalAngry", "angry.wav");

  Character* owner = c.get();
  auto place = [walker](const Vec2& p) { walker->set_position(p); };
  auto fade = [walker](const Color& m) { walker->set_modulate(m); };
  {
    Animation a(2.4);
    a.track<Vec2>(place, walk_keys({kWalkInFrom, 0}, {0, 0}, 2.4, 14), Interpolation::Linear, owner);
    a.track<Color>(fade, {{0.0, {1, 1, 1, 1}}}, Interpolation::Discrete, owner);
    anim->add_animation("enter", std::move(a));
  }
  {
    Animation a(0.8);
    a.track<Vec2>(place, {{0.0, {0, 24}}, {0.8, {0, 0}}}, Interpolation::Linear, owner);
    a.track<Color>(fade, {{0.0, {1, 1, 1, 0}}, {0.6, {1, 1, 1, 1}}}, Interpolation::Linear, owner);
    anim->add_animation("entered", std::move(a));
  }
  {
    Animation a(2.2);
    a.track<Vec2>(place, walk_keys({0, 0}, {kWalkOutTo, 0}, 2.2, 14), Interpolation::Linear, owner);
    anim->add_animation("leave", std::move(a));
  }
  return c;
}

std::unique_ptr<fw::Node> build_signage() {
  auto s = std::make_unique<LevelSignage>("LevelSignage");
  auto* board = s->add<fw::Control>("Board");
  board->set_rect({-320, -300, 640, 260});
  board->set_pivot_offset({320, 0});
  board->set_mouse_filter(fw::MouseFilter::Ignore);
  image(*board, "Sign", kShop + "signage.png", {0, 0, 640, 260});
  label(*board, "Label", LevelSignage::kSatisfied, {40, 118, 560, 80}, type::h2, palette::ink,
        fw::HAlign::Center);
  auto* anim = s->add<fw::AnimationPlayer>("Anim");
  // Swings down on its cords with a little overshoot, hangs a moment, and (played back) is
  // pulled up again.
  Animation a(1.7);
  a.track<Vec2>([board](const Vec2& p) { board->set_position(p); },
                {{0.0, {-320, -300}}, {0.35, {-320, 96}}, {0.5, {-320, 70}}, {0.62, {-320, 80}}},
                Interpolation::Linear, s.get());
  a.track<double>([board](const double& r) { board->set_rotation(r); },
                  {{0.0, 0.0}, {0.35, 0.05}, {0.55, -0.03}, {0.75, 0.015}, {0.9, 0.0}}, Interpolation::Linear,
                  s.get());
  anim->add_animation("intro", std::move(a));
  return s;
}

// --- the speech box ---

std::unique_ptr<fw::Node> build_speech_box() {
  auto sb = std::make_unique<SpeechBox>("SpeechBox");
  sb->set_rect({0, 0, 760, 260});
  // The bubble sits left of the customer, its tail turned to point at her.
  auto* bubble = image(*sb, "MessageBox", kShop + "speech_box.png", {0, 0, 760, 260});
  bubble->set_flip_h(true);
  bubble->set_pivot_offset({740, 150});
  auto* text = bubble->add<fw::RichTextLabel>("Text");
  text->set_rect({44, 46, 616, 136});
  text->set_font_size_override(type::h3);
  text->set_default_color_override(palette::ink);
  text->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* skip = bubble->add<fw::TextureButton>("DialogSkipButton", kShop + "skip_button.png");
  skip->set_rect({486, 186, 150, 60});
  skip->set_expand(true);
  skip->set_tooltip("Skip");

  auto* anim = sb->add<fw::AnimationPlayer>("Anim");
  auto line = [&](double length, double reveal_from, double reveal_to) {
    Animation a(length);
    a.track<Vec2>([bubble](const Vec2& s) { bubble->set_scale(s); },
                  {{0.0, {0.7, 0.7}}, {0.16, {1.04, 1.04}}, {0.26, {1, 1}}}, Interpolation::Linear, bubble);
    // It fades in as it pops up, and out over its last moment instead of vanishing.
    a.track<Color>(
        [bubble](const Color& c) { bubble->set_modulate(c); },
        {{0.0, {1, 1, 1, 0}}, {0.14, {1, 1, 1, 1}}, {length - 0.25, {1, 1, 1, 1}}, {length, {1, 1, 1, 0}}},
        Interpolation::Linear, bubble);
    a.track<double>([text](const double& p) { text->set_percent_visible(p); },
                    {{0.0, 0.0}, {reveal_from, 0.0}, {reveal_to, 1.0}}, Interpolation::Linear, text);
    return a;
  };
  // The order line types itself out and stays until the order comes, which is soon after the
  // last moment it can be skipped, so a skip brings the ticket almost at once. A reaction is
  // shorter to type.
  anim->add_animation("play", line(SpeechBox::kSkipLimit + 0.3, 0.25, 2.3));
  anim->add_animation("comment", line(3.4, 0.2, 1.1));
  return sb;
}

// --- table buttons ---

template <typename B>
std::unique_ptr<fw::Node> build_button(Vec2 size, const char* tap) {
  auto b = std::make_unique<B>();
  b->set_custom_minimum_size(size);
  b->set_size(size);
  b->set_expand(true);
  b->set_stretch_mode(StretchMode::KeepAspectCentered);
  b->set_pivot_offset(size * 0.5);
  auto* cover = image(*b, "Cover", "", {{0, 0}, size}, StretchMode::KeepAspectCentered);
  auto* overlay = image(*b, "Disabled", "", {{0, 0}, size}, StretchMode::KeepAspectCentered);
  // A greyed, dimmed copy of what the button shows.
  overlay->set_modulate({0.42, 0.38, 0.36, 0.82});
  overlay->hide();
  sound(*b, "sfx", tap, -4.0);
  auto* anim = b->template add<fw::AnimationPlayer>("Anim");
  // The lid lifts off, tips back and fades; the button gives a little hop as it opens.
  Animation a(0.55);
  a.track<Vec2>([cover](const Vec2& p) { cover->set_position(p); },
                {{0.0, {0, 0}}, {0.2, {0, -size.y * 0.3}}, {0.55, {size.x * 0.12, -size.y * 0.62}}},
                Interpolation::Linear, cover);
  a.track<double>([cover](const double& r) { cover->set_rotation(r); }, {{0.0, 0.0}, {0.55, -0.35}},
                  Interpolation::Linear, cover);
  a.track<Color>([cover](const Color& c) { cover->set_modulate(c); },
                 {{0.0, {1, 1, 1, 1}}, {0.25, {1, 1, 1, 1}}, {0.55, {1, 1, 1, 0}}}, Interpolation::Linear,
                 cover);
  a.track<bool>([cover](const bool& v) { cover->set_visible(v); }, {{0.0, true}, {0.55, false}},
                Interpolation::Discrete, cover);
  B* raw = b.get();
  a.track<Vec2>([raw](const Vec2& s) { raw->set_scale(s); },
                {{0.0, {1, 1}}, {0.3, {1, 1}}, {0.42, {1.1, 1.1}}, {0.55, {1, 1}}}, Interpolation::Linear,
                raw);
  anim->add_animation("open", std::move(a));
  return b;
}

// A soup button tips towards the bowl while it is held, as if pouring, and rights itself when
// let go.
std::unique_ptr<fw::Node> build_sauce_button() {
  auto node = build_button<SauceButton>({96, 106}, "pour.wav");
  auto* b = static_cast<SauceButton*>(node.get());
  auto* anim = b->add<fw::AnimationPlayer>("PourAnim");
  Animation a(0.14);
  a.track<double>([b](const double& r) { b->set_rotation(r); }, {{0.0, 0.0}, {0.14, -0.22}},
                  Interpolation::Linear, b);
  anim->add_animation("pour", std::move(a));
  b->button_down.connect([anim] { anim->play("pour"); }, b);
  b->button_up.connect([anim] { anim->play_backwards("pour"); }, b);
  return node;
}

std::unique_ptr<fw::Node> build_noodle() {
  const Vec2 size{112, 112};
  auto n = std::make_unique<Noodle>("Noodle");
  n->set_custom_minimum_size(size);
  n->set_size(size);
  n->set_mouse_filter(fw::MouseFilter::Stop);
  image(*n, "Image", "", {{0, 0}, size}, StretchMode::KeepAspectCentered);
  auto* dis = image(*n, "DisabledImage", "", {{0, 0}, size}, StretchMode::KeepAspectCentered);
  dis->set_modulate({0.42, 0.38, 0.36, 0.82});
  return n;
}

std::unique_ptr<fw::Node> build_drag_preview() {
  auto p = std::make_unique<DragPreview>("DragPreview");
  p->set_expand(true);
  p->set_stretch_mode(StretchMode::KeepAspectCentered);
  p->set_custom_minimum_size({132, 132});
  p->set_size({132, 132});
  p->set_modulate({1, 1, 1, 0.92});
  return p;
}

// --- the preparation table ---

void build_noodle_area(fw::Control& body) {
  auto* area = body.add_child(std::make_unique<NoodleArea>());
  area->set_rect({20, 24, 420, 420});
  area_panel(*area, "NOODLES");
  auto* cooking = box(*area, "CookingArea", {0, 0, 420, 420});
  auto* noodles = cooking->add<fw::VBoxContainer>("NoodleContainer");
  noodles->set_rect({14, 48, 112, 356});
  noodles->set_separation(10.0);

  auto* pot = cooking->add<Pot>("Pot");
  pot->set_rect({136, 56, 280, 240});
  pot->set_tooltip("Drop a noodle nest here to cook it");
  auto* pot_image = image(*pot, "PotImage", kShop + "pot.png", {0, 0, 280, 240});
  auto* serve = pot_image->add<fw::TextureButton>("Serve", kShop + "pot_serve_button.png");
  serve->set_rect({60, 164, 160, 64});
  serve->set_expand(true);
  serve->set_tooltip("Put the cooked noodles in the bowl");
  auto* cooking_image = image(*pot, "CookingImage", kShop + "cooking_pot.png", {0, 0, 280, 240});
  auto* steam = image(*cooking_image, "Steam", kShop + "pot_steam.png", {50, -96, 180, 130});
  auto* bar = cooking_image->add<fw::ProgressBar>("CookingBar");
  bar->set_rect({50, 214, 180, 16});
  bar->set_step(0.0);
  bar->set_fill_color(palette::gold);
  bar->set_mouse_filter(fw::MouseFilter::Ignore);
  // How long a noodle nest boils before it can be served.
  pot->add_child(std::make_unique<fw::Timer>("CookingTimer", 3.0, true));

  // The steam rises and thins out while the pot boils.
  auto* steam_anim = cooking_image->add<fw::AnimationPlayer>("SteamAnim");
  Animation a(1.6, true);
  a.track<Vec2>([steam](const Vec2& p) { steam->set_position(p); }, {{0.0, {50, -70}}, {1.6, {50, -120}}},
                Interpolation::Linear, steam);
  a.track<Color>([steam](const Color& c) { steam->set_modulate(c); },
                 {{0.0, {1, 1, 1, 0.2}}, {0.5, {1, 1, 1, 0.9}}, {1.6, {1, 1, 1, 0}}}, Interpolation::Linear,
                 steam);
  steam_anim->add_animation("boil", std::move(a));
  steam_anim->set_autoplay("boil");

  image(*area, "MiniTutorial", kShop + "noodle_hint.png", {130, 300, 286, 114});
  sound(*area, "sfx", "pot.wav");
  sound(*area, "serve", "serve.wav");
}

std::unique_ptr<fw::Node> build_table() {
  auto table = std::make_unique<TableContent>("TableContent");
  table->set_rect({0, 0, 1920, 460});
  auto* body = box(*table, "Body", {0, 0, 1920, 460});
  image(*body, "Board", kShop + "table_panel.png", {0, 0, 1920, 460});

  build_noodle_area(*body);

  auto* sauces = body->add_child(std::make_unique<IngredientArea>(
      "SauceArea", "Sauce", "game/SauceButton", "Grid", IngredientArea::Placement::Grid, true));
  sauces->set_rect({456, 24, 560, 272});
  area_panel(*sauces, pour_caption());
  // The caption follows the tap-to-pour assist, which can change with the table on screen.
  if (Services::running() && globals().ASSISTS) {
    auto* caption = sauces->find_as<fw::Label>("Caption");
    globals().ASSISTS->changed.connect([caption] { caption->set_text(pour_caption()); }, caption);
  }
  auto* sauce_grid = sauces->add<fw::GridContainer>("Grid", 5);
  sauce_grid->set_rect({16, 44, 528, 224});
  sauce_grid->set_h_separation(12.0);
  sauce_grid->set_v_separation(10.0);

  auto* drinks = body->add_child(std::make_unique<IngredientArea>(
      "DrinksArea", "Drink", "game/DrinkButton", "Drinks", IngredientArea::Placement::EmptySlots, false));
  drinks->set_rect({456, 312, 560, 132});
  area_panel(*drinks, "DRINKS");
  auto* slots = box(*drinks, "Drinks", {24, 36, 520, 92});
  for (int i = 0; i < 5; ++i) box(*slots, ("Drink" + std::to_string(i + 1)).c_str(), {i * 106.0, 0, 92, 92});

  auto* foods = body->add_child(std::make_unique<IngredientArea>(
      "FoodsArea", "Foods", "game/IngredientButton", "FoodArea", IngredientArea::Placement::Slots, true));
  foods->set_rect({1032, 24, 868, 272});
  area_panel(*foods, "TOPPINGS");
  auto* food_grid = foods->add<fw::GridContainer>("FoodArea", 7);
  food_grid->set_rect({26, 44, 812, 222});
  food_grid->set_h_separation(14.0);
  food_grid->set_v_separation(12.0);
  for (int i = 0; i < 14; ++i) {
    auto* slot = food_grid->add<fw::Control>("Slot" + std::to_string(i + 1));
    slot->set_custom_minimum_size({104, 104});
    slot->set_mouse_filter(fw::MouseFilter::Ignore);
  }

  auto* condiments = body->add_child(std::make_unique<IngredientArea>(
      "CondimentsArea", "Condiment", "game/CondimentButton", "Grid", IngredientArea::Placement::Grid, true));
  condiments->set_rect({1032, 312, 360, 132});
  area_panel(*condiments, "CONDIMENTS");
  auto* cond_grid = condiments->add<fw::GridContainer>("Grid", 3);
  cond_grid->set_rect({30, 38, 300, 90});
  cond_grid->set_h_separation(18.0);

  auto* serving = body->add_child(std::make_unique<ServingArea>());
  serving->set_rect({1408, 312, 492, 132});
  area_panel(*serving, "SERVE THE BOWL");
  struct ButtonLayout {
    const char* name;
    const char* art;
    double x;
    const char* timer;
    double seconds;
    const char* tip;
  };
  // Serve cools down until the judged order has closed; Reset only long enough to stop a
  // double click from throwing away a second bowl.
  const ButtonLayout buttons[] = {{"ServeBtn", "serve_button.png", 16, "CD_serve_btn", 2.5, "Serve the bowl"},
                                  {"ResetBtn", "reset_button.png", 256, "CD", 1.0, "Start the bowl again"}};
  for (const ButtonLayout& s : buttons) {
    auto* b = serving->add<fw::TextureButton>(s.name, kShop + s.art);
    b->set_rect({s.x, 40, 220, 84});
    b->set_expand(true);
    b->set_tooltip(s.tip);
    // The player must see when Serve is ready again: no toast covers it.
    if (std::string_view(s.name) == "ServeBtn") b->add_tag(Notification::kKeepClearTag);
    auto* cd = b->add<fw::ProgressBar>("CDprogress");
    cd->set_rect({16, 64, 188, 12});
    cd->set_fill_color(palette::gold);
    cd->set_mouse_filter(fw::MouseFilter::Ignore);
    b->add_child(std::make_unique<fw::Timer>(s.timer, s.seconds, true));
  }

  // The tab stays where it is while the table slides away under it and back, so a second
  // click on it never lands on a control of the table.
  auto* button = table->add<fw::TextureButton>("Button", kShop + "show_hide_button.png");
  button->set_rect({1776, -60, 120, 72});
  button->set_expand(true);
  button->add_tag(TableContent::kShowHideTag);
  button->set_tooltip("Put the table away (the order timer waits)");

  auto* anim = table->add<fw::AnimationPlayer>("Anim");
  Animation a(0.45);
  a.track<Vec2>([body](const Vec2& p) { body->set_position(p); }, {{0.0, {0, 0}}, {0.45, {0, 470}}},
                Interpolation::Linear, body);
  a.track<bool>([body](const bool& v) { body->set_visible(v); }, {{0.0, true}, {0.45, false}},
                Interpolation::Discrete, body);
  a.track<std::string>(
      [button](const std::string& t) {
        button->set_texture_normal(kShop + t);
        button->set_tooltip(t == "show_hide_button.png" ? "Put the table away (the order timer waits)"
                                                        : "Bring the table back");
      },
      {{0.0, "show_hide_button.png"}, {0.45, "show_hide_button_up.png"}}, Interpolation::Discrete, button);
  anim->add_animation("play", std::move(a));
  return table;
}

// --- the shop screen ---

// An element of the order side, placed on the screen; a missing one is logged.
void place(fw::Node& parent, const fw::SceneRegistry& registry, const char* id, const char* name, Vec2 at) {
  std::unique_ptr<fw::Node> node = registry.instance(id);
  if (!node) return;
  node->set_name(name);
  if (auto* c = dynamic_cast<fw::Control*>(node.get()))
    c->set_position(at);
  else if (auto* n = dynamic_cast<fw::Node2D*>(node.get()))
    n->set_position(at);
  parent.add_child(std::move(node));
}

std::unique_ptr<fw::Node> build_map(const fw::SceneRegistry& registry) {
  auto map = std::make_unique<fw::Control>("Map");
  map->set_rect({0, 0, 1920, 1080});
  map->set_mouse_filter(fw::MouseFilter::Ignore);

  // The readouts come first in the tree, so they hear the first customer's mood arrive; their
  // layer draws them above everything.
  auto* hud = map->add<fw::CanvasLayer>("HUD", 1);
  // The mood sits right of the others, so its rising +/- figure falls between the customer's
  // head and the order ticket instead of onto the speech bubble.
  place(*hud, registry, "game/Time", "Time", {24, 14});
  place(*hud, registry, "game/KG", "KG", {324, 14});
  place(*hud, registry, "game/RamenAccuracy", "RamenAccuracy", {624, 14});
  place(*hud, registry, "game/Mood", "Mood", {924, 14});

  image(*map, "Background", kShop + "background.png", {0, 0, 1920, 1080});
  // The shop's own tune, livelier than the menu's.
  map->add_child(Sound::screen_music(Sound::kShopMusic));
  // The customer is shown at kCustomerScale with her brow, the point her growth keeps in
  // place, at kCustomerBrow: between the speech bubble and the order ticket, low enough that
  // the head of the largest customer (65 bowls grown, 1.65 times her size) still clears the
  // readouts while she breathes, and high enough that the counter cuts a slim customer at the
  // sash, so every bowl's growth shows on the body.
  auto character = registry.instance("game/Character");
  if (auto* c = dynamic_cast<fw::Node2D*>(character.get())) {
    c->set_scale({kCustomerScale, kCustomerScale});
    c->set_position(kCustomerBrow - CustomerFigure::kGrowthCentre * kCustomerScale);
  }
  if (character) map->add_child(std::move(character));
  image(*map, "Counter", kShop + "counter_front.png", {0, 650, 1920, 430});
  // The order ticket hangs beside the customer; the bowl being made sits on the player's side
  // of the counter, under the speech bubble.
  place(*map, registry, "game/TableContent/OrderArea", "OrderArea", {1250, 96});
  place(*map, registry, "game/TableContent/Bowl", "Bowl", {12, 292});

  auto table = registry.instance("game/TableContent/TableContent");
  if (auto* t = dynamic_cast<fw::Control*>(table.get())) t->set_position({0, 620});
  if (table) map->add_child(std::move(table));

  // While a customer walks in or leaves, the cover stops the player's hands all over the
  // screen; its veil darkens only the counter and the table, so the customer stays bright
  // while she walks and speaks.
  auto* cover = box(*map, "ScreenCover", {0, 0, 1920, 1080});
  cover->set_mouse_filter(fw::MouseFilter::Stop);
  cover->add_tag(Character::kCoverTag);
  cover->hide();
  auto* veil = map->add_child(std::make_unique<CoverVeil>(*cover, kShop + "screen_cover.png"));
  veil->set_expand(true);
  veil->set_stretch_mode(StretchMode::Tile);
  veil->set_rect({0, 612, 1920, 468});

  auto signage = registry.instance("game/LevelSignage");
  // The verdict hangs where the order ticket hung, so the customer's face stays in view.
  if (auto* s = dynamic_cast<fw::Node2D*>(signage.get())) s->set_position(kSignageAt);
  if (signage) map->add_child(std::move(signage));

  auto speech = registry.instance("game/SpeechBox");
  if (auto* s = dynamic_cast<fw::Control*>(speech.get())) {
    // Its tail reaches towards the customer's cheek.
    s->set_position({88, 78});
    s->set_scale({0.8, 0.8});
  }
  if (speech) map->add_child(std::move(speech));

  auto* dialogs = map->add<fw::CanvasLayer>("Dialogs", 2);
  dialogs->add_tag(Save::kNotInThumbnail);  // a save's picture shows the shop itself
  place(*dialogs, registry, "game/ui/CondimentNotice", "CondimentNotice", {0, 0});
  // The pause menu, with the pause button and the way back to the main menu.
  if (registry.has("game/ui/PauseMenu")) place(*map, registry, "game/ui/PauseMenu", "PauseMenu", {0, 0});
  return map;
}

}  // namespace

void register_shop_scenes(fw::SceneRegistry& registry) {
  register_marumi_figures(registry);
  register_tsubane_figures(registry);
  registry.add("game/Character", build_character);
  registry.add("game/LevelSignage", build_signage);
  registry.add("game/SpeechBox", build_speech_box);
  registry.add("game/IngredientButton", [] { return build_button<IngredientButton>({104, 104}, "tap.wav"); });
  registry.add("game/CondimentButton", [] { return build_button<CondimentButton>({88, 88}, "tap.wav"); });
  registry.add("game/SauceButton", build_sauce_button);
  registry.add("game/DrinkButton", [] { return build_button<DrinkButton>({92, 92}, "tap.wav"); });
  registry.add("game/DragNDropPanel", build_noodle);
  registry.add("game/DragPreview", build_drag_preview);
  registry.add("game/TableContent/TableContent", build_table);
  registry.add("game/Map", [&registry] { return build_map(registry); });
}

}  // namespace game
