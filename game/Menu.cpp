/*
 * Builds the main menu as a tree of named nodes and answers its buttons. build_scene gives the
 * nodes the names that the small lookup methods search for later, so a node renamed in one place
 * only is no longer found and its handler does less or nothing. enter_tree fills in what depends
 * on the globals and the registry, while ready gives Start the keyboard and sets the figures
 * breathing. Load Game and Settings close the difficulty panel before they show their own, and the
 * handlers that leave the menu hand over to globals().
 */
#include "game/Menu.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <span>

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/BoxContainer.h"
#include "framework/ui/HBoxContainer.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/VBoxContainer.h"
#include "game/Globals.h"
#include "game/Roster.h"
#include "game/Services.h"
#include "game/game_mode.h"
#include "game/ui/GameLinks.h"
#include "game/ui/patreon_popup.h"
#include "game/tutorial_option.h"
#include "game/ui/DialogLook.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/LoadMenu.h"
#include "game/ui/Settings.h"
#include "sound/Sound.h"

namespace game {

namespace {

constexpr double kButtonW = 440, kButtonH = 80, kButtonGap = 18;
// Holds exactly six buttons and the five gaps between them, 6 * 80 + 5 * 18 = 570 high, so the
// column runs from y 404 to 974. Another entry in build_scene needs both counts raised.
constexpr fw::Rect2 kButtons{{188, 404}, {kButtonW, 6 * kButtonH + 5 * kButtonGap}};
constexpr fw::Rect2 kLogoRect{{64, 48}, {820, 328}};

// The regulars waiting outside, the roster's customers in visiting order, drawn from their
// standing figures: where each stands, and where in its breath each starts, so that no two
// move in step.
struct Spot {
  fw::Rect2 rect;
  // Radians added to the sine in breathing(), not seconds: 1.7 is a little over a quarter of a
  // full turn.
  double phase;
};
constexpr fw::Vec2 kFigure{640 * 0.64, 770 * 0.64};
// Each top edge is 1084 less the figure's height, here 1084 - 492.8 = 591.2, so the feet stay at
// 1084 whatever factor kFigure uses.
constexpr Spot kSpots[] = {
    {{{812, 1084 - kFigure.y}, kFigure}, 0.0},
    {{{1488, 1084 - kFigure.y}, kFigure}, 1.7},
};
// The customers standing outside, as many as there are spots.
std::span<const roster::Customer> regulars() {
  // Cut to the shorter of the two lists, so an index into the result is valid for kSpots too, and
  // a short roster leaves spots empty instead of reading past its end.
  return roster::customers().first(std::min(roster::customers().size(), std::size(kSpots)));
}
// One slow breath, in seconds.
constexpr double kBreath = 3.6;

// Thirteen keys 0.3 s apart follow a sine in straight pieces. The last key has gone a full turn
// and equals the first, so the breath can repeat without a jump whatever the phase.
fw::Animation breathing(fw::TextureRect* figure, double phase) {
  fw::Animation a(kBreath, true);
  std::vector<std::pair<double, fw::Vec2>> keys;
  constexpr int kSteps = 12;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = kBreath * i / kSteps;
    const double s = std::sin(2 * M_PI * i / kSteps + phase);
    // Width and height move against each other: with phase 0, key 3 (0.9 s) has s = 1 and gives
    // 0.994 by 1.014, and key 9 (2.7 s) has s = -1 and gives 1.006 by 0.986.
    keys.push_back({t, {1.0 - 0.006 * s, 1.0 + 0.014 * s}});
  }
  a.track<fw::Vec2>([figure](const fw::Vec2& v) { figure->set_scale(v); }, keys, fw::Interpolation::Linear,
                    figure);
  return a;
}

}  // namespace

Menu::Menu(std::string name) : fw::Control(std::move(name)) {}

// These lookups search the tree afresh on every call and keep nothing, so callers check the result
// for null before using it.
fw::Label* Menu::version_label() const { return find_as<fw::Label>("Version"); }
fw::Button* Menu::button(const std::string& name) const { return find_as<fw::Button>("Buttons/" + name); }
game_mode* Menu::mode_panel() const { return find_as<game_mode>("game_mode"); }
LoadMenu* Menu::load_menu() const { return find_as<LoadMenu>("LoadMenu"); }
Settings* Menu::settings() const { return find_as<Settings>("Settings"); }
fw::AudioPlayer* Menu::hover_sound() const { return find_as<fw::AudioPlayer>("sfx"); }

std::string Menu::version_text(const std::string& version, const std::string& version_name) {
  std::string name = version_name;
  // toupper is undefined for negative values, which a plain char can hold, hence the unsigned char
  // parameter.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return "V" + version + "_" + name;
}

void Menu::enter_tree() {
  Globals& g = globals();
  g.is_new_game = false;
  if (fw::Label* v = version_label()) v->set_text(version_text(g.version, g.version_name));
  // Asked on entry rather than in build_scene, so a story screen registered after the menu was
  // built still counts. Without a tree the button is hidden.
  if (fw::Button* story = button("Story")) story->set_visible(tree() && tree()->registry().has(kStoryId));
}

void Menu::ready() {
  if (fw::Button* start = button("Start")) {
    start->mouse_entered.connect(
        [this] {
          if (fw::AudioPlayer* s = hover_sound()) s->play();
        },
        this);
    look::take_keyboard(start);
  }
  // The path repeats the names from build_scene: the customer's key under Regulars, then Anim. A
  // figure whose player is not found simply stands still.
  for (const roster::Customer& c : regulars())
    if (auto* a = find_as<fw::AnimationPlayer>(std::string("Regulars/") + c.key + "/Anim")) a->play("idle");
}

void Menu::start_pressed() {
  if (game_mode* panel = mode_panel()) panel->toggle();
}

void Menu::close_mode_panel() {
  // The difficulty panel would lie over the one opening, and hold the keyboard; it closes as
  // Start closes it, keeping the difficulty chosen.
  if (game_mode* panel = mode_panel(); panel && panel->is_open()) panel->open(false);
}

void Menu::load_pressed() {
  sound().play_click();
  close_mode_panel();
  if (LoadMenu* slots = load_menu()) {
    // The slot panel serves several purposes, so both flags are cleared before it is shown; one
    // left set would open it in the wrong mode.
    slots->save_mode = false;
    slots->new_mode = false;
    slots->show_panel(true);
  }
}

void Menu::quit_pressed() {
  sound().play_click();
  globals().quit_game();
}

void Menu::settings_pressed() {
  sound().play_click();
  Settings* panel = settings();
  if (!panel) {
    fw::log::warn("the settings panel is not available");
    return;
  }
  // Reached only once the settings panel is known to exist, so a press that fails leaves the
  // difficulty panel as it was.
  close_mode_panel();
  if (!panel->showing) panel->show_settings(true);
}

void Menu::achievements_pressed() { globals().change_scene(kAchievementsId); }

void Menu::story_pressed() {
  sound().play_click();
  // The button is hidden without a story screen, but this method is public and can be called
  // directly, so the registry is asked again before the scene changes.
  if (!tree() || !tree()->registry().has(kStoryId)) {
    fw::log::warn(std::string("no story screen '") + kStoryId + "' to open");
    return;
  }
  globals().change_scene(kStoryId);
}

// Children added later lie over earlier ones, so the backdrop goes in first and the popup and
// panels last.
std::unique_ptr<fw::Node> Menu::build_scene(fw::SceneRegistry& registry) {
  auto root = std::make_unique<Menu>();
  Menu* self = root.get();
  self->set_rect({{0, 0}, look::kScreen});
  self->set_mouse_filter(fw::MouseFilter::Ignore);

  make::image(*self, "Backdrop", kBackdrop, {{0, 0}, look::kScreen});

  auto* outside = make::box(*self, "Regulars", {{0, 0}, look::kScreen});
  for (std::size_t i = 0; i < regulars().size(); ++i) {
    const roster::Customer& c = regulars()[i];
    const Spot& spot = kSpots[i];
    auto* figure = make::image(*outside, c.key, c.standing, spot.rect, fw::StretchMode::KeepAspectCentered);
    // They breathe from the feet, so they stay standing on the street.
    figure->set_pivot_offset({spot.rect.size.x * 0.5, spot.rect.size.y});
    auto* anim = figure->add<fw::AnimationPlayer>("Anim");
    anim->add_animation("idle", breathing(figure, spot.phase));
  }

  make::image(*self, "Logo", kLogo, kLogoRect, fw::StretchMode::KeepAspectCentered);

  auto* column = self->add<fw::VBoxContainer>("Buttons");
  column->set_rect(kButtons);
  column->set_separation(static_cast<int>(kButtonGap));
  column->set_mouse_filter(fw::MouseFilter::Ignore);
  struct Entry {
    const char* name;
    const char* caption;
    void (Menu::*action)();
    const char* tooltip;
  };
  // The story button waits for its screen; the links of the maker's pages join "Links" below.
  const Entry entries[] = {
      {"Start", "Start", &Menu::start_pressed, "Begin a new play-through"},
      {"LoadGame", "Load Game", &Menu::load_pressed, "Carry on from a save"},
      {"Story", "Story", &Menu::story_pressed, "Read the regulars' stories"},
      {"Settings", "Settings", &Menu::settings_pressed, "Volumes, full screen and text speed"},
      {"Achievements", "Achievements", &Menu::achievements_pressed, "The endings you have reached"},
      {"QuitGame", "Quit Game", &Menu::quit_pressed, "Close the game"},
  };
  for (const Entry& e : entries) {
    auto* b = look::button(*column, e.name, e.caption, {{0, 0}, {kButtonW, kButtonH}},
                           std::string(e.name) != "Start");
    b->set_custom_minimum_size({kButtonW, kButtonH});
    b->set_tooltip(e.tooltip);
    // The lambda takes its own copy of the member pointer, because entries is a local array that
    // is gone by the time a button is pressed.
    auto action = e.action;
    b->pressed.connect([self, action] { (self->*action)(); }, self);
  }

  auto* version = self->add<fw::Label>("Version", "");
  version->set_rect({{32, 1080 - 56}, {480, 36}});
  version->set_font_size_override(type::small);
  version->set_font_color_override(palette::cream.with_alpha(0.8));
  version->set_mouse_filter(fw::MouseFilter::Ignore);

  // The maker's links, along the bottom right: only the pages this build has an address for.
  auto* links = self->add<fw::HBoxContainer>("Links");
  // Spans x 848 to 1888 and y 992 to 1056, which keeps it below the button column (974) and right
  // of the version label (512).
  links->set_rect({{1920 - 32 - 1040, 1080 - 24 - 64}, {1040, 64}});
  links->set_mouse_filter(fw::MouseFilter::Ignore);
  links->set_alignment(fw::BoxContainer::Alignment::End);
  links->add_child(GameLinks::build(false));

  auto* sfx = self->add<fw::AudioPlayer>("sfx");
  sfx->set_stream(kHoverSound);
  sfx->set_bus("effects");
  sfx->set_volume_db(-6.0);
  // The menu's calm tune; the shop has a livelier one.
  self->add_child(Sound::screen_music(Sound::kMenuMusic));

  // The support popup comes up after a while, under the panels the buttons open.
  if (std::unique_ptr<fw::Node> popup = registry.instance(patreon_popup::kId)) {
    popup->set_name("patreon_popup");
    self->add_child(std::move(popup));
  }
  if (std::unique_ptr<fw::Node> slots = registry.instance(LoadMenu::kId)) {
    // load_menu() searches for exactly this name, as mode_panel() and settings() do for theirs
    // below. A panel the registry cannot supply is left out of the tree.
    slots->set_name("LoadMenu");
    self->add_child(std::move(slots));
  }
  if (std::unique_ptr<fw::Node> panel = registry.instance(game_mode::kId)) {
    panel->set_name("game_mode");
    self->add_child(std::move(panel));
  }
  if (std::unique_ptr<fw::Node> panel = registry.instance(Settings::kId)) {
    panel->set_name("Settings");
    self->add_child(std::move(panel));
  }
  return root;
}

void Menu::register_in(fw::SceneRegistry& registry) {
  // The lambda keeps a reference to the registry, so the registry must still exist whenever a menu
  // is built from it.
  registry.add(kId, [&registry] { return build_scene(registry); });
  game_mode::register_in(registry);
  tutorial_option::register_in(registry);
}

}  // namespace game
