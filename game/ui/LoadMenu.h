// LoadMenu: the save/load panel. It lists the four save slots; depending on its modes a click
// on a slot starts a new game in it, saves the running game into it, or loads it, and each
// slot's delete button moves its file to the system trash after a confirmation. Writing over a
// slot that holds another play-through first asks, naming the slot, and sends the old file to
// the trash before it is replaced.
//
// Three copies exist: the main menu's (load mode), the difficulty panel's (save and new-game
// mode) and the pause menu's (either, as the player asks). It is a full-screen control drawn
// over whatever its placer puts before it.
#pragma once

#include <memory>
#include <string>

#include "framework/core/Signal.h"
#include "framework/core/Value.h"
#include "framework/ui/Control.h"
#include "game/TrackedRef.h"

namespace fw {
class AnimationPlayer;
class SceneRegistry;
class TextureRect;
}  // namespace fw

namespace game {

class Confirmation;
class Prompt;
class SaveEntry;

class LoadMenu : public fw::Control {
 public:
  static constexpr const char* kId = "game/ui/LoadMenu";
  static constexpr const char* kSaveTitle = "assets/ui/loadsaveui/save_game_title.png";
  static constexpr const char* kLoadTitle = "assets/ui/loadsaveui/load_game_title.png";

  explicit LoadMenu(std::string name = "LoadMenu");

  // True: a click on a slot writes into it. False: a click loads it.
  bool save_mode = false;
  // With save_mode, a click creates a new game in the slot.
  bool new_mode = false;
  bool showing = false;
  // The delete confirmation is up.
  bool cshowing = false;
  // The entry whose delete button was pressed last.
  TrackedRef<SaveEntry> active_save_node;

  // A save-mode click has been handled, or a load succeeded. Always true.
  fw::Signal<bool> saved;

  void show_panel(bool show);
  // Rebuilds the four entries from the records on disk.
  void build_slot_list();
  // What a click on the slot `savecode` does (after the overwrite question, if one is asked).
  void slot_clicked(const std::string& savecode);
  void save_trashed(SaveEntry* entry);
  void confirmation_yes();
  void confirmation_no();

  SaveEntry* entry(int slot) const;  // 1 to 4
  Confirmation* confirmation() const;
  Prompt* overwrite_prompt() const;

  void enter_tree() override;

  static std::unique_ptr<fw::Node> build_scene();
  static void register_in(fw::SceneRegistry& registry);

 private:
  void write_into(const std::string& savecode);
  void on_overwrite_answer(const fw::Value& code, bool yes);
  bool move_to_trash(const std::string& savecode);
  void on_animation_finished(const std::string& name);

  fw::Connection prompt_done_;
  fw::Connection finished_;
};

}  // namespace game
