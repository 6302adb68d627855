/*
 * Shows four save slots in a panel that serves for loading, saving and starting a new game, as
 * save_mode and new_mode decide. show_panel() rebuilds the list from the save store, and a click
 * on an entry reaches slot_clicked(), which loads the slot, writes to it through write_into(), or
 * first asks through the overwrite prompt. Trashing goes by way of save_trashed() and the
 * confirmation, with active_save_node and cshowing holding the request until it is answered. Loads
 * and writes that go through emit saved.
 */
#include "game/ui/LoadMenu.h"

#include <filesystem>

#include "framework/core/Log.h"
#include "framework/io/Trash.h"
#include "framework/io/UserData.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/BoxContainer.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Gui.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/TextureRect.h"
#include "framework/ui/VBoxContainer.h"
#include "game/BowlManager.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/debug/Debug.h"
#include "game/system/Save.h"
#include "game/ui/Confirmation.h"
#include "game/ui/DialogLook.h"
#include "game/ui/Prompt.h"
#include "game/ui/SaveEntry.h"
#include "sound/Sound.h"

namespace game {

using fw::Value;

namespace {

// A line of the panel's own: to the log, and to the debug log of a developer build.
void log_line(const std::string& text) {
  fw::log::info(text);
  dprint(text);
}

constexpr fw::Vec2 kCard{1240, 940};

// The entries of the list live on until the end of the frame: a click on one rebuilds the list
// while that entry is still raising its event.
void retire(fw::Node* node) {
  // Parent and tree are read while the node is still attached. A shared_ptr holds the removed node
  // so that the lambda can be copied; the lambda's body is empty, and its release is what lets the
  // node go. Without a tree the node is freed on return.
  fw::Node* parent = node->parent();
  fw::SceneTree* tree = node->tree();
  if (!parent) return;
  std::shared_ptr<fw::Node> gone(parent->remove_child(node).release());
  if (tree) tree->call_deferred([gone] {});
}

}  // namespace

LoadMenu::LoadMenu(std::string name) : fw::Control(std::move(name)) {
  // Its own confirmation and question pause the game; the panel keeps working under them.
  set_pause_mode(fw::PauseMode::Always);
}

// Slots count from 1 and children from 0, so entry(1) is the first child. The slot must be at
// least 1, since 0 would wrap round in the cast to size_t.
SaveEntry* LoadMenu::entry(int slot) const {
  fw::Node* saves = find("SavesPanel/Saves");
  return saves ? dynamic_cast<SaveEntry*>(saves->child(static_cast<std::size_t>(slot - 1))) : nullptr;
}
Confirmation* LoadMenu::confirmation() const { return find_as<Confirmation>("Confirmation"); }
Prompt* LoadMenu::overwrite_prompt() const { return find_as<Prompt>("OverwritePrompt"); }

void LoadMenu::enter_tree() {
  if (Prompt* p = overwrite_prompt(); p && !prompt_done_.connected())
    prompt_done_ =
        p->done.connect([this](const Value& code, bool yes) { on_overwrite_answer(code, yes); }, this);
  if (auto* anim = find_as<fw::AnimationPlayer>("Anim"); anim && !finished_.connected())
    finished_ =
        anim->animation_finished.connect([this](const std::string& n) { on_animation_finished(n); }, this);
  if (!showing) hide();
}

void LoadMenu::show_panel(bool show_it) {
  // The title follows save_mode and the list's trash buttons follow new_mode, so both must be set
  // before the panel is opened.
  if (auto* title = find_as<fw::TextureRect>("SavesPanel/Title"))
    title->set_texture(save_mode ? kSaveTitle : kLoadTitle);
  showing = show_it;
  set_modal(show_it);
  auto* anim = find_as<fw::AnimationPlayer>("Anim");
  if (show_it) {
    show();
    if (anim) anim->play("intro");
    build_slot_list();
    look::take_keyboard(entry(1));
  } else {
    // Closing with the trash question open counts as No, which clears cshowing and
    // active_save_node before the panel goes.
    if (cshowing) confirmation_no();
    if (anim)
      anim->play_backwards("intro");
    else
      hide();
  }
}

void LoadMenu::on_animation_finished(const std::string& name) {
  if (name == "intro" && !showing) hide();
}

void LoadMenu::build_slot_list() {
  fw::Node* saves = find("SavesPanel/Saves");
  if (!saves) return;
  // Focus is noted before the old entries are taken out, because afterwards the focused control is
  // no longer under saves.
  const bool keyboard_inside = [&] {
    fw::Gui* g = gui();
    return g && g->focused() && saves->is_ancestor_of(g->focused());
  }();
  const int focused_slot = [&] {
    fw::Gui* g = gui();
    for (int i = 1; i <= 4 && g; ++i)
      if (SaveEntry* e = entry(i); e && (g->focused() == e || e->is_ancestor_of(g->focused()))) return i;
    return 0;
  }();
  while (saves->child_count() > 0) retire(saves->child(saves->child_count() - 1));

  Save& store = save();
  for (int i = 1; i <= 4; ++i) {
    auto e = SaveEntry::build();
    e->set_name("Slot" + std::to_string(i));
    e->savecode = store.save_prefix + std::to_string(i);
    // A slot counts as filled only if a record loads, is a table and has something in it;
    // slot_clicked() uses the same test before it asks about overwriting.
    const std::optional<Value> record = store.load_database(e->savecode);
    if (record && record->is_table() && !record->as_table().empty())
      e->show_record(i, *record, store.written_at(e->savecode), store.thumbnail_of(e->savecode));
    else
      e->show_empty(store.damaged_copy(e->savecode));
    if (fw::Button* trash = e->trash()) {
      trash->set_disabled(!e->has_data());
      trash->set_visible(!new_mode);
    }
    e->save_clicked.connect([this](const std::string& code) { slot_clicked(code); }, this);
    e->save_trashed.connect([this](SaveEntry* which) { save_trashed(which); }, this);
    saves->add_child(std::move(e));
  }
  // The entry awaiting an answer belonged to the old list; with this reference empty,
  // confirmation_yes() does nothing.
  active_save_node.reset();
  // A keyboard player stays on the slot they pressed.
  if (keyboard_inside && focused_slot > 0) look::take_keyboard(entry(focused_slot));
}

// In save mode a click writes to the slot, at once or after the prompt; otherwise it loads the
// slot. The prompt path returns without writing: the savecode is handed to the prompt as a Value,
// and on_overwrite_answer() carries on from there.
void LoadMenu::slot_clicked(const std::string& savecode) {
  if (save_mode) {
    SaveEntry* target = nullptr;
    for (int i = 1; i <= 4; ++i)
      if (SaveEntry* e = entry(i); e && e->savecode == savecode) target = e;
    const std::optional<Value> held = save().load_database(savecode);
    // If save_name is slot 2's code, an ordinary save to slot 2 is written at once, a filled slot
    // 3 asks first, and an empty slot 3 is written without a question.
    const bool holds = held && held->is_table() && !held->as_table().empty();
    // A new game over any save, or a save over another play-through, asks first.
    if (holds && (new_mode || savecode != save().save_name)) {
      if (Prompt* p = overwrite_prompt()) {
        const std::string title = target ? target->label()->text() : savecode;
        p->change_title(new_mode ? "Start over here?" : "Overwrite this save?");
        p->show_prompt(Value(savecode), "Overwrite " + title + "?\nThe old save goes to the trash.", false,
                       "Overwrite", "Keep it");
        return;
      }
    }
    write_into(savecode);
    return;
  }
  // Loading decides by itself where it leads: a slot loaded from here is never a fresh game.
  globals().is_new_game = false;
  const bool loaded = save().load_save(savecode);
  globals().is_new_game = false;
  if (loaded) {
    show_panel(false);
    log_line("Save successfully loaded.");
    save().save_name = savecode;
    saved.emit(true);
  } else {
    log_line("Save failed to load.");
    // A slot that holds a file the game cannot use says so; an empty one simply stays empty.
    if (save().load_database(savecode))
      globals().notify("This save could not be loaded: its file is incomplete or damaged.",
                       Value("Not loaded"));
  }
  sound().play_click();
  build_slot_list();
}

// Makes the slot the current one, so a later ordinary save to it skips the overwrite question. The
// panel is not closed here; the list is rebuilt to read the slots afresh.
void LoadMenu::write_into(const std::string& savecode) {
  Save& store = save();
  store.save_name = savecode;
  globals().is_new_game = true;
  if (new_mode) {
    // Going back to the menu keeps the last play-through's accuracy for the ending screen; a new
    // one has judged nothing yet.
    globals().order_accuracy = 0;
    store.new_save(savecode);
    store.load_save();
    bowl_manager().reset();
    globals().game_mode(globals().difficulty);
  } else {
    store.update_save(savecode);
  }
  saved.emit(true);
  sound().play_click();
  build_slot_list();
}

void LoadMenu::on_overwrite_answer(const Value& code, bool yes) {
  // Anything but a yes with a text code leaves the slot as it was. After a yes the write goes
  // ahead even when the move to the trash fails, which is only logged.
  if (!yes || !code.is_text()) return;
  // The play-through being replaced can still be fished out of the trash.
  if (!move_to_trash(code.as_text()))
    fw::log::warn("could not move " + code.as_text() + " to the trash before overwriting it");
  write_into(code.as_text());
}

// Returns true once the save file itself has been moved. The picture does not affect the result:
// if it cannot be moved, deleting it is tried instead, so that it does not stay behind for the
// slot's next save.
bool LoadMenu::move_to_trash(const std::string& savecode) {
  std::error_code ec;
  const std::filesystem::path path = std::filesystem::absolute(save().get_save_path(savecode), ec);
  if (ec) return false;
  const std::filesystem::path folder = std::filesystem::absolute(save().data_dir(), ec);
  if (ec || !fw::Trash::move_to_trash(path, folder)) return false;
  // The slot's picture goes with it, so a save restored from the trash comes back whole.
  if (const std::string picture = save().thumbnail_of(savecode); !picture.empty())
    if (!fw::Trash::move_to_trash(picture, folder)) fw::UserData::delete_file(picture);
  return true;
}

void LoadMenu::save_trashed(SaveEntry* e) {
  active_save_node = e;
  cshowing = true;
  if (Confirmation* c = confirmation())
    c->open("Move \"" + (e && e->label() ? e->label()->text() : std::string()) +
            "\" to the trash? You can still restore it from there.");
}

void LoadMenu::confirmation_yes() {
  SaveEntry* e = active_save_node.get();
  // Yes does nothing without a pending request and a living entry, which also covers a second
  // press after the first has cleared cshowing.
  if (!e || !cshowing) return;
  const std::string code = e->savecode;
  if (move_to_trash(code)) {
    // The entry is changed in place, not rebuilt, so it is still there to take the keyboard below.
    // Its trash button is now disabled, so focus goes to the entry itself, whereas
    // confirmation_no() returns to the button.
    e->show_empty();
    if (fw::Button* trash = e->trash()) trash->set_disabled(true);
    log_line(code + " successfully deleted.");
  } else {
    log_line("Faield to delete " + code + ".");
  }
  active_save_node.reset();
  cshowing = false;
  if (Confirmation* c = confirmation()) c->close();
  look::take_keyboard(e);
}

void LoadMenu::confirmation_no() {
  SaveEntry* e = active_save_node.get();
  cshowing = false;
  active_save_node.reset();
  if (Confirmation* c = confirmation()) c->close();
  if (e && e->trash() && !e->trash()->disabled()) look::take_keyboard(e->trash());
}

std::unique_ptr<fw::Node> LoadMenu::build_scene() {
  auto menu = std::make_unique<LoadMenu>();
  LoadMenu* self = menu.get();
  // Escape closes the panel (the confirmation and the prompt answer it first).
  const look::Frame frame = look::screen_panel(
      *menu, "SavesPanel", kCard, 0.5, [self] { return self->showing; }, [self] { self->show_panel(false); });
  fw::Panel* panel = frame.card;
  auto* title = panel->add<fw::TextureRect>("Title", kLoadTitle);
  title->set_expand(true);
  title->set_stretch_mode(fw::StretchMode::KeepAspectCentered);
  title->set_mouse_filter(fw::MouseFilter::Ignore);
  title->set_rect({{(kCard.x - 640) * 0.5, 20}, {640, 128}});

  auto* saves = panel->add<fw::VBoxContainer>("Saves");
  saves->set_separation(20);
  // Four entries have three gaps of 20 between them, which is the extra 60.
  saves->set_rect(
      {{(kCard.x - SaveEntry::kSize.x) * 0.5, 168}, {SaveEntry::kSize.x, 4 * SaveEntry::kSize.y + 60}});

  // Sits at y = 940 - 112 = 828 and is 80 high, which leaves 32 below it on the card.
  auto* close =
      look::button(*panel, "Close", "Back", {{(kCard.x - 300) * 0.5, kCard.y - 112}, {300, 80}}, true);
  close->pressed.connect(
      [self] {
        sound().play_click();
        self->show_panel(false);
      },
      self);

  auto confirm = Confirmation::build();
  confirm->set_name("Confirmation");
  Confirmation* c = menu->add_child(std::move(confirm));
  c->yes()->pressed.connect([self] { self->confirmation_yes(); }, self);
  c->no()->pressed.connect([self] { self->confirmation_no(); }, self);
  // Returns true only when a trash question was open and has now been answered with No.
  c->cancel_fn = [self] {
    if (!self->cshowing) return false;
    self->confirmation_no();
    return true;
  };

  auto prompt = Prompt::build_scene();
  // enter_tree() looks the prompt up by this name to connect its answer.
  prompt->set_name("OverwritePrompt");
  menu->add_child(std::move(prompt));

  look::add_intro(*menu, frame, 0.3);
  return menu;
}

void LoadMenu::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_scene); }

}  // namespace game
