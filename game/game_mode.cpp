/*
 * Runs the panel where a new game's difficulty is picked. build_scene() makes the element tree and
 * wires each button to a handler; the handlers find the elements again by path, so names and paths
 * must agree. The choice is held in globals().difficulty alone, and the toggles are redrawn from
 * it by mark_chosen(). open() plays "intro" forwards or backwards, and the panel is hidden only
 * when the backward run ends. Start resets the play-through, then goes to the tutorial or shows
 * the slot list.
 */
#include "game/game_mode.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/Theme.h"
#include "game/Difficulties.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/ui/DialogLook.h"
#include "game/ui/HouseStyle.h"
#include "game/ui/LoadMenu.h"
#include "sound/Sound.h"

namespace game {

namespace {

constexpr fw::Vec2 kCard{960, 600};
constexpr fw::Vec2 kCardAt{904, 300};
constexpr double kModeW = 200, kModeH = 96, kModeGap = 20;
constexpr double kModeY = 136;
constexpr double kActionW = 300, kActionH = 88, kPad = 50;

// The path below the card: "easy" gives "Modes/easy", which mode_button() looks up as
// "Panel/Modes/easy".
std::string button_name(const std::string& difficulty) { return "Modes/" + difficulty; }

// The chosen difficulty reads as the house's main action (lantern red ringed in gold); the
// others stay indigo until picked.
void style_mode_button(fw::Button& b) {
  look::secondary(b);
  // A copy of the theme's normal box, so only the background and border differ from it and the
  // theme itself is left alone.
  fw::StyleBox chosen = fw::Theme::current().button.normal;
  chosen.bg = palette::lantern_red;
  chosen.with_border(palette::gold, line::ui);
  b.set_style_override(fw::BaseButton::DrawState::Pressed, chosen);
  // Toggle mode lets a button stay down after the click, and the pressed look is what marks the
  // choice.
  b.set_toggle_mode(true);
}

}  // namespace

// The table is built on the first call and kept for the rest of the run. Its entries hold bare
// pointers, so the key, caption and description texts of the difficulties must live as long.
const std::vector<game_mode::Mode>& game_mode::modes() {
  // The slide tutorial first, then the difficulties from the most forgiving.
  static const std::vector<Mode> table = [] {
    std::vector<Mode> t{{"tutorial", "Tutorial", "How to play the game."}};
    for (const difficulties::Difficulty& d : difficulties::all())
      t.push_back({d.key, d.caption, d.description});
    return t;
  }();
  return table;
}

std::string game_mode::description_of(const std::string& difficulty) {
  for (const Mode& m : modes())
    if (difficulty == m.key) return m.description;
  return {};
}

game_mode::game_mode(std::string name) : fw::Control(std::move(name)) {}

// This and the finders below search the tree on each call. Their callers test for null, so a panel
// lacking an element still works without it.
fw::Button* game_mode::mode_button(const std::string& d) const {
  return find_as<fw::Button>("Panel/" + button_name(d));
}
fw::Button* game_mode::start_button() const { return find_as<fw::Button>("Panel/start"); }
fw::Button* game_mode::exit_button() const { return find_as<fw::Button>("Panel/Exit"); }
fw::Label* game_mode::mode_title() const { return find_as<fw::Label>("Panel/ModeTitle"); }
fw::Label* game_mode::description() const { return find_as<fw::Label>("Panel/Description"); }
fw::AnimationPlayer* game_mode::anim() const { return find_as<fw::AnimationPlayer>("Anim"); }
fw::AudioPlayer* game_mode::sfx() const { return find_as<fw::AudioPlayer>("sfx"); }
LoadMenu* game_mode::load_menu() const { return find_as<LoadMenu>("LoadMenu"); }

void game_mode::enter_tree() {
  // The choice outlives the panel, so on a return to the menu Start may be usable at once.
  if (fw::Button* start = start_button()) start->set_disabled(globals().difficulty.is_null());
  if (LoadMenu* slots = load_menu()) {
    slots->save_mode = true;
    slots->new_mode = true;
  }
  mark_chosen();
  if (!open_) hide();
}

void game_mode::ready() {
  if (fw::AnimationPlayer* a = anim())
    a->animation_finished.connect(
        [this](const std::string& name) {
          // "intro" finishes after opening as well as after closing; open_ tells the two apart,
          // and only a closed panel is hidden.
          if (name == "intro" && !open_) hide();
        },
        this);
}

void game_mode::open(bool show_it) {
  // Set before the animation starts, since the finish handler reads it to decide whether to hide.
  // Reopening during the closing run therefore keeps the panel visible.
  open_ = show_it;
  set_modal(show_it);
  fw::AnimationPlayer* a = anim();
  if (show_it) {
    show();
    mark_chosen();
    if (a) a->play("intro");
    const std::string chosen = globals().difficulty.is_text() ? globals().difficulty.as_text() : "";
    // The keyboard starts on the chosen difficulty, or on the first mode, the tutorial, when
    // nothing is chosen yet.
    fw::Button* first = mode_button(chosen.empty() ? modes().front().key : chosen);
    look::take_keyboard(first);
  } else if (a) {
    // The panel stays visible while it plays backwards, and the finish handler hides it. Without
    // an animation player nothing would call that handler, so the last branch hides it directly.
    a->play_backwards("intro");
  } else {
    hide();
  }
}

// Every button is set from the global value, which leaves at most one down. This also puts the
// chosen button back down if a second click toggled it up. The setter raises no signal, so
// mode_pressed() is not entered again from here.
void game_mode::mark_chosen() {
  const fw::Value& d = globals().difficulty;
  for (const Mode& m : modes())
    if (fw::Button* b = mode_button(m.key)) b->set_pressed_no_signal(d.is_text() && d.as_text() == m.key);
}

void game_mode::mode_pressed(const std::string& difficulty) {
  // The choice is stored first because mark_chosen() below reads it back from the globals.
  globals().difficulty = difficulty;
  if (fw::Button* start = start_button()) start->set_disabled(false);
  if (fw::Label* t = mode_title()) t->set_text("");
  if (fw::Label* d = description()) d->set_text(description_of(difficulty));
  mark_chosen();
  if (fw::AudioPlayer* s = sfx()) s->play();
}

void game_mode::exit_pressed() {
  sound().play_click();
  open(false);
  // Backing out drops the choice: a null difficulty is what keeps Start disabled and every mode
  // button up.
  globals().difficulty = fw::Value();
  if (fw::Button* start = start_button()) start->set_disabled(true);
  mark_chosen();
}

void game_mode::start_pressed() {
  // A keyboard press reaches a disabled button's handler no more than a click does, but the
  // panel's state is the rule: nothing starts without a difficulty.
  if (globals().difficulty.is_null()) return;
  sound().play_click();
  Globals& g = globals();
  // The difficulty is read after the reset, so the branch below relies on reset_global() leaving
  // it in place.
  g.reset_global();
  if (g.difficulty == fw::Value("tutorial")) {
    // The tutorial needs no save slot, so it skips the slot list and changes the scene straight
    // away.
    g.change_scene(Globals::path_tutorial);
    return;
  }
  if (LoadMenu* slots = load_menu()) {
    // Both flags are set again just before showing, whatever the list was last used for.
    slots->save_mode = true;
    slots->new_mode = true;
    slots->show_panel(true);
  } else {
    fw::log::error("the difficulty panel has no slot list");
  }
}

std::unique_ptr<fw::Node> game_mode::build_scene(fw::SceneRegistry& registry) {
  auto panel_root = std::make_unique<game_mode>();
  game_mode* self = panel_root.get();
  self->set_rect({{0, 0}, look::kScreen});
  self->set_mouse_filter(fw::MouseFilter::Ignore);
  // Escape backs out as the panel's own Back button does (its slot list answers first).
  self->cancel_fn = [self] {
    // A closed panel answers false, so it does not claim a cancel that is not meant for it.
    if (!self->open_) return false;
    self->exit_pressed();
    return true;
  };

  // Beside the menu's buttons, not over them: Start closes the panel as it opened it.
  auto* card = look::card_at(*self, "Panel", {kCardAt, kCard});
  look::title(*card, "Title", "New Game", kCard.x);

  auto* row = card->add<fw::Control>("Modes");
  row->set_mouse_filter(fw::MouseFilter::Ignore);
  // With four modes the row is 4 * 200 + 3 * 20 = 860 wide and starts at (960 - 860) / 2 = 50, in
  // line with kPad.
  const double row_w = modes().size() * kModeW + (modes().size() - 1) * kModeGap;
  row->set_rect({{(kCard.x - row_w) * 0.5, kModeY}, {row_w, kModeH}});
  double x = 0;
  for (const Mode& m : modes()) {
    auto* b = look::button(*row, m.key, m.caption, {{x, 0}, {kModeW, kModeH}});
    style_mode_button(*b);
    // The handler keeps its own string, so it does not depend on the loop variable.
    const std::string key = m.key;
    b->pressed.connect([self, key] { self->mode_pressed(key); }, self);
    x += kModeW + kModeGap;
  }

  auto* mode_title = card->add<fw::Label>("ModeTitle", kDefaultTitle);
  mode_title->set_rect({{kPad, kModeY + kModeH + 28}, {kCard.x - 2 * kPad, 52}});
  mode_title->set_align(fw::HAlign::Center);
  const fw::TextStyle heading = title_style(type::h3, palette::noren_indigo);
  mode_title->set_font_override(heading.font);
  mode_title->set_font_size_override(heading.size);
  mode_title->set_font_color_override(heading.color);
  mode_title->set_mouse_filter(fw::MouseFilter::Ignore);

  // The text runs from 136 + 96 + 88 = 320 to 450, which leaves 22 above the action buttons at 600
  // - 40 - 88 = 472.
  auto* desc = look::text(*card, "Description", kDefaultDescription,
                          {{kPad + 20, kModeY + kModeH + 88}, {kCard.x - 2 * kPad - 40, 130}}, type::body);
  desc->set_mouse_filter(fw::MouseFilter::Ignore);
  desc->set_font_color_override(palette::ink);

  const double action_y = kCard.y - 40 - kActionH;
  auto* exit = look::button(*card, "Exit", "Back", {{kPad, action_y}, {kActionW, kActionH}}, true);
  exit->pressed.connect([self] { self->exit_pressed(); }, self);
  auto* start =
      look::button(*card, "start", "Start", {{kCard.x - kPad - kActionW, action_y}, {kActionW, kActionH}});
  start->set_disabled(true);
  start->pressed.connect([self] { self->start_pressed(); }, self);

  auto* sfx = self->add<fw::AudioPlayer>("sfx");
  sfx->set_stream(kSound);
  sfx->set_bus("effects");

  if (std::unique_ptr<fw::Node> slots = registry.instance(LoadMenu::kId)) {
    // load_menu() looks for this name. If the registry gives no slot list the panel is still
    // built, and start_pressed() logs an error when the list is needed.
    slots->set_name("LoadMenu");
    self->add_child(std::move(slots));
  }

  auto* anim = self->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(nullptr, card, 0.3));
  // Hidden until open(true), which matches open_ starting out false.
  self->hide();
  return panel_root;
}

void game_mode::register_in(fw::SceneRegistry& registry) {
  // The registry is held by reference because build_scene() needs it later to instance the slot
  // list.
  registry.add(kId, [&registry] { return build_scene(registry); });
}

}  // namespace game
