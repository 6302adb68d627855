/*
 * Runs the story for the player on top of the StoryManager, adding a saved record, skipping,
 * auto-advance, a backlog and keyboard control. ready() loads data and record and picks the first
 * panel; begin() hands the first scene to the manager. When a scene ends its outcome is only
 * stored, and process() later opens the next scene or the ending. reading() gates the reading aids
 * and the story keys, so an open panel stops both. record_ is what gets saved, with read_ as its
 * working set of lines read.
 */
#include "game/engine/StoryScreen.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "framework/core/Log.h"
#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneTree.h"
#include "framework/ui/Button.h"
#include "framework/ui/Label.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextEdit.h"
#include "game/Globals.h"
#include "game/Services.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/Story1.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryReader.h"
#include "game/system/Save.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

namespace {

constexpr double kAutoShortest = 1.5, kAutoLongest = 20.0;

// Bit 30 keeps these codes apart from plain character codes such as '1', which digit_of tests
// first.
constexpr int kPageUp = (1 << 30) | 75;
constexpr int kPageDown = (1 << 30) | 78;
constexpr int kKeypad1 = (1 << 30) | 89;
constexpr int kKeypad9 = (1 << 30) | 97;

// The keypad codes are consecutive, so kKeypad1 + 2 gives 3. 0 means no digit, and the '0' key
// gives it too.
int digit_of(int key) {
  if (key >= '1' && key <= '9') return key - '0';
  if (key >= kKeypad1 && key <= kKeypad9) return key - kKeypad1 + 1;
  return 0;
}

// Keeps the texts of a record list, dropping anything else a hand-edited file may hold.
fw::Value::List texts_of(const fw::Value& v) {
  fw::Value::List out;
  if (v.is_list())
    for (const fw::Value& item : v.as_list())
      if (item.is_text()) out.push_back(item);
  return out;
}

}  // namespace

// --- the record ---

void StoryScreen::load_record() {
  // The record is rebuilt field by field with a usable default for each, so a missing or damaged
  // one leads to a fresh start. The name is cleaned again because the file may have been edited,
  // and an empty result makes ready() ask for it.
  std::optional<fw::Value> stored = save().load_database(kRecord);
  const fw::Value r = stored && stored->is_table() ? *stored : fw::Value(fw::Value::Table{});
  fw::Value::Table t;
  t["owner"] = r["owner"].is_text() ? clean_name(r["owner"].as_text()) : std::string();
  // A scene the story no longer has (an edited or older file) starts the story afresh.
  const bool known =
      r["scene"].is_text() && data_.story[kArc].as_table().contains(r["scene"].as_text() + "||v1");
  t["scene"] = known ? r["scene"] : fw::Value();
  t["read"] = texts_of(r["read"]);
  fw::Value::List backlog = texts_of(r["backlog"]);
  if (static_cast<int>(backlog.size()) > kBacklogKept)
    backlog.erase(backlog.begin(), backlog.end() - kBacklogKept);
  t["backlog"] = std::move(backlog);
  t["endings"] = texts_of(r["endings"]);
  record_ = std::move(t);
  read_.clear();
  for (const fw::Value& id : record_["read"].as_list()) read_.insert(id.as_text());
}

// read_ is written back here, so between saves record_["read"] can lag behind it. A failed write
// is only logged and play goes on.
void StoryScreen::save_record() {
  fw::Value::List read;
  for (const std::string& id : read_) read.emplace_back(id);
  record_["read"] = std::move(read);
  if (!save().save_database(kRecord, record_)) fw::log::warn("story: the story record could not be written");
}

// --- life ---

void StoryScreen::ready() {
  data_ = Story1();
  if (!data_.ok()) {
    // Nothing can be read: say so, with the loader's reason for whoever looks into it, and
    // leave the record as it was for when the file is whole again.
    fw::log::error("story: " + data_.error);
    manager_->hud()->hide();
    unreadable_detail_->set_text(data_.error);
    show_panel(unreadable_panel_);
    unreadable_ok_->grab_focus();
    return;
  }
  // The table, the signals and the owner filter have to be in place before begin(), because the
  // scene it starts is recorded and saved through on_scene_started.
  manager_->reader()->story = data_.story;
  manager_->parser()->cnode = manager_->hud()->dialogue();
  manager_->scene_started.connect([this](const std::string& key) { on_scene_started(key); }, this);
  manager_->scene_ended.connect(
      [this](const std::string& outcome, const fw::Value&, const std::string&) { on_scene_ended(outcome); },
      this);
  manager_->choices_shown.connect([this] { number_choices(); }, this);
  for (Choice* c : manager_->hud()->choice_buttons())
    c->choice_clicked.connect(
        [this](Choice* which) {
          click();
          on_choice_taken(which->name(), which->text());
        },
        this);
  manager_->hud()->hide();
  load_record();
  install_owner();
  if (record_["owner"].as_text().empty()) {
    show_panel(name_panel_);
    name_field_->grab_focus();
  } else if (record_["scene"].is_text()) {
    show_start();
  } else {
    begin(true);
  }
}

// Keeps the lines read since the last save when the screen goes away mid-story. show_ending and
// back_to_menu clear playing_ themselves, so this doesn't write a second time.
void StoryScreen::exit_tree() {
  if (playing_ && Services::running()) save_record();
}

void StoryScreen::install_owner() {
  fw::Value::Table filters;
  filters["%%OWNER%%"] = record_["owner"].as_text();
  manager_->parser()->init_filters(filters);
}

void StoryScreen::click() const {
  if (Services::running()) sound().play_click();
}

// --- panels ---

bool StoryScreen::backlog_open() const { return backlog_ && backlog_->visible(); }
bool StoryScreen::naming() const { return name_panel_ && name_panel_->visible(); }
bool StoryScreen::choosing_start() const { return start_panel_ && start_panel_->visible(); }
bool StoryScreen::ending_shown() const { return ending_panel_ && ending_panel_->visible(); }
bool StoryScreen::unreadable() const { return unreadable_panel_ && unreadable_panel_->visible(); }
bool StoryScreen::reading() const {
  return playing_ && !backlog_open() && !naming() && !choosing_start() && !ending_shown();
}
bool StoryScreen::skipping() const { return skip_ && skip_->is_pressed(); }
bool StoryScreen::auto_advancing() const { return auto_ && auto_->is_pressed(); }
int StoryScreen::backlog_size() const { return static_cast<int>(record_["backlog"].as_list().size()); }

// At most one of these four panels shows at a time, and null hides them all. The backlog opens and
// closes on its own.
void StoryScreen::show_panel(fw::Control* panel) {
  for (fw::Control* p : {name_panel_, start_panel_, ending_panel_, unreadable_panel_})
    if (p && p != panel) p->hide();
  if (!panel) return;
  panel->show();
  panel->set_modal(true);
  if (auto* anim = panel->find_as<fw::AnimationPlayer>("Anim")) anim->play("intro");
}

void StoryScreen::show_start() {
  start_title_->set_text("Welcome back, " + record_["owner"].as_text());
  show_panel(start_panel_);
  continue_->grab_focus();
}

// Length is counted in characters, not bytes. A blank is only remembered and written before the
// next kept character, so runs shrink to one and the ends carry none: given enough room, "  Ann \t
// Lee[b]" becomes "Ann Leeb", the brackets being dropped.
std::string StoryScreen::clean_name(const std::string& typed) {
  std::string out;
  bool space = false;
  std::size_t chars = 0;
  for (std::size_t i = 0; i < typed.size() && chars < kNameLength;) {
    const unsigned char c = static_cast<unsigned char>(typed[i]);
    // The lead byte tells the length of the sequence: 0xC3 starts 2 bytes, 0xE2 starts 3, and a
    // stray 0x80 gives 0. A bad sequence costs one byte, so reading picks up again at the next
    // valid character.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > typed.size()) {  // not UTF-8: dropped
      ++i;
      continue;
    }
    bool whole = true;
    for (std::size_t k = 1; k < n; ++k)
      whole = whole && (static_cast<unsigned char>(typed[i + k]) >> 6) == 0x2;
    if (!whole) {
      ++i;
      continue;
    }
    const std::string ch = typed.substr(i, n);
    i += n;
    // Brackets and percent signs have a meaning in story text, as in the backlog's [color] tags
    // and the %%OWNER%% filter, so they are kept out of names.
    if (n == 1 && (c < 0x20 || c == 0x7F || c == '[' || c == ']' || c == '|' || c == '%')) {
      if (c == '\t' || c == '\n' || c == '\r') space = !out.empty();
      continue;
    }
    if (n == 1 && c == ' ') {
      space = !out.empty();
      continue;
    }
    if (space) {
      // A blank needs room for itself and the character after it; with one place left the name
      // ends here instead of in a blank.
      if (chars + 1 >= kNameLength) break;
      out += ' ';
      ++chars;
      space = false;
    }
    out += ch;
    ++chars;
  }
  return out;
}

void StoryScreen::submit_name() {
  const std::string name = clean_name(name_field_->text());
  if (name.empty()) return;
  click();
  record_["owner"] = name;
  install_owner();
  save_record();
  begin(true);
}

// Starting afresh empties the backlog but keeps the lines read and the endings found, so a second
// reading can still skip. playing_ is set before initialize so that the screen already counts as
// playing when the scene starts.
void StoryScreen::begin(bool from_start) {
  show_panel(nullptr);
  std::string scene = kStart;
  if (!from_start && record_["scene"].is_text()) scene = record_["scene"].as_text();
  if (from_start) {
    record_["backlog"] = fw::Value::List{};
    backlog_top_ = 0;
  }
  manager_->hud()->show();
  playing_ = true;
  manager_->initialize(kArc, scene);
}

// --- the story ---

void StoryScreen::on_scene_started(const std::string& key) {
  // Saving here makes the start of the current scene the point to resume from. The per-scene marks
  // are cleared so that a scene played again is logged again.
  record_["scene"] = key;
  taken_.clear();
  logged_here_.clear();
  noted_.clear();
  save_record();
}

void StoryScreen::on_choice_taken(const std::string& slot, const std::string& label) {
  taken_ = slot;
  log_entry("[color=#9a6a2b]You chose: " + label + "[/color]");
}

void StoryScreen::on_scene_ended(const std::string& outcome) {
  // The next scene starts on the next frame, once the controller has finished this one.
  next_scene_ = outcome;
}

void StoryScreen::show_ending(const std::string& key) {
  playing_ = false;
  set_skipping(false);
  manager_->hud()->toggle_choices(false);
  fw::Value::List endings = record_["endings"].as_list();
  if (std::find(endings.begin(), endings.end(), fw::Value(key)) == endings.end()) endings.emplace_back(key);
  record_["endings"] = endings;
  // The story is over: the next visit begins it afresh.
  record_["scene"] = fw::Value();
  record_["backlog"] = fw::Value::List{};
  save_record();
  globals().update_progress(key);

  const fw::Value& about = data_.endings[key];
  ending_title_->set_text(about["title"].is_text() ? about["title"].as_text() : key);
  // Counts only endings the story still has: a record of 3, one of them unknown to a table of 5,
  // reads 2 of 5.
  int found = 0;
  for (const fw::Value& e : endings) found += data_.endings.as_table().contains(e.as_text()) ? 1 : 0;
  const int total = static_cast<int>(data_.endings.as_table().size());
  ending_text_->set_text(found >= total ? "You have found every ending of the story. Thank you for reading!"
                                        : "Endings found: " + std::to_string(found) + " of " +
                                              std::to_string(total) + ". Other choices lead elsewhere.");
  show_panel(ending_panel_);
  ending_ok_->grab_focus();
}

// After an ending playing_ is already off and the record saved. Clearing it before change_scene
// keeps exit_tree from saving again.
void StoryScreen::back_to_menu() {
  click();
  if (playing_) save_record();
  playing_ = false;
  globals().change_scene(Globals::path_menu);
}

// --- reading aids ---

std::string StoryScreen::line_id() const {
  // Content lines get ids like "prologue||v1#3" and response lines like "prologue||v1/choice2#0",
  // with the button's name in the middle. The variant is part of the id, so the lines of another
  // variant count as unread.
  const StoryReader* r = manager_->reader();
  if (!manager_->initialized || r->init_key.empty()) return {};
  if (manager_->response_index() >= 0)
    return r->init_key + "/" + taken_ + "#" + std::to_string(manager_->response_index());
  return r->init_key + "#" + std::to_string(manager_->manager()->idx);
}

void StoryScreen::log_entry(const std::string& text) {
  fw::Value::List backlog = record_["backlog"].as_list();
  backlog.emplace_back(text);
  if (static_cast<int>(backlog.size()) > kBacklogKept) backlog.erase(backlog.begin());
  record_["backlog"] = std::move(backlog);
}

// Called on each frame while reading, but noted_ makes it act once per line. seen_before_ has to
// be taken before the insert, or each line would count as read already. Stepping back to a line
// doesn't log it again within the scene.
void StoryScreen::note_line() {
  const std::string id = line_id();
  if (id.empty() || id == noted_) return;
  noted_ = id;
  seen_before_ = read_.contains(id);
  read_.insert(id);
  shown_for_ = 0.0;
  if (logged_here_.insert(id).second) log_entry(manager_->hud()->dialogue()->text());
}

// At 0.05 per character, 40 characters wait 2.0; 10 would give 0.5 and are raised to 1.5, and 500
// would give 25 and are cut to 20.
double StoryScreen::auto_wait(int length, double text_speed) {
  return std::clamp(length * text_speed, kAutoShortest, kAutoLongest);
}

void StoryScreen::set_skipping(bool on) {
  if (skip_ && skip_->is_pressed() != on) skip_->set_pressed_no_signal(on);
  skip_wait_ = 0.0;
}

void StoryScreen::set_auto(bool on) {
  if (auto_ && auto_->is_pressed() != on) auto_->set_pressed_no_signal(on);
  shown_for_ = 0.0;
}

// A line still playing is completed first, so one call both finishes it and steps on.
void StoryScreen::step_quietly() {
  ContentParser* p = manager_->parser();
  if (p->playing) p->force_content();
  manager_->on_next_pressed(false);
}

// Numbers count visible buttons only, exactly as take_choice does: with the first and third
// visible, the third shows 2 and key 2 takes it.
void StoryScreen::number_choices() {
  int n = 1;
  for (Choice* c : manager_->hud()->choice_buttons()) {
    if (!c->visible()) continue;
    if (auto* key = c->find_as<fw::Label>("Key")) key->set_text(std::to_string(n));
    ++n;
  }
  // Skipping stops where the player has to choose.
  set_skipping(false);
}

// Emits the button's own signal, so a key goes the same way as a press on the button. A number
// beyond the visible choices does nothing.
void StoryScreen::take_choice(int number) {
  if (!reading() || !manager_->hud()->choices_showing) return;
  int n = 0;
  for (Choice* c : manager_->hud()->choice_buttons())
    if (c->visible() && ++n == number) {
      c->pressed.emit();
      return;
    }
}

void StoryScreen::process(double dt) {
  // next_scene_ is emptied before the next scene starts, because that scene could end at once and
  // store its own outcome, which a later clear would lose.
  if (!next_scene_.empty()) {
    const std::string outcome = std::move(next_scene_);
    next_scene_.clear();
    if (data_.story[kArc].as_table().contains(outcome + "||v1"))
      manager_->initialize(kArc, outcome);
    else
      show_ending(outcome);
    return;
  }
  const bool choosing = manager_->hud()->choices_showing;
  if (choice_veil_ && choice_veil_->visible() != (choosing && playing_))
    choice_veil_->set_visible(choosing && playing_);
  if (!reading()) return;
  // Must come before the skipping test, which uses the seen_before_ set here.
  note_line();
  const ContentParser* p = manager_->parser();
  if (skipping()) {
    if (!seen_before_ || choosing) {
      set_skipping(false);  // skipping stops at the first line not read before
    } else if ((skip_wait_ += dt) >= kSkipStep) {
      skip_wait_ = 0.0;
      step_quietly();
      // Leaves here so that auto-advance can't take a second step in the same frame.
      return;
    }
  }
  // The wait starts once the line is shown whole; while it plays, or with choices up, the time
  // goes back to 0.
  if (auto_advancing() && !choosing && !p->playing) {
    shown_for_ += dt;
    const int length = p->get_length(manager_->hud()->dialogue()->text());
    if (shown_for_ >= auto_wait(length, Services::running() ? globals().text_speed : 0.05)) {
      shown_for_ = 0.0;
      manager_->on_next_pressed(false);
    }
  } else {
    shown_for_ = 0.0;
  }
}

// --- the backlog ---

void StoryScreen::open_backlog() {
  if (!reading()) return;
  click();
  // Opens on the newest page: if a page held 10 rows, 45 entries would open at 35.
  backlog_top_ = std::max(0, backlog_size() - kBacklogPage);
  layout_backlog();
  backlog_->show();
  backlog_->set_modal(true);
  if (auto* anim = backlog_->find_as<fw::AnimationPlayer>("Anim")) anim->play("intro");
}

void StoryScreen::close_backlog() {
  if (!backlog_open()) return;
  click();
  backlog_->set_modal(false);
  backlog_->hide();
}

void StoryScreen::scroll_backlog(int entries) {
  const int top = std::clamp(backlog_top_ + entries, 0, std::max(0, backlog_size() - kBacklogPage));
  if (top == backlog_top_) return;
  backlog_top_ = top;
  layout_backlog();
}

void StoryScreen::layout_backlog() {
  const fw::Value::List& entries = record_["backlog"].as_list();
  for (int i = 0; i < kBacklogPage; ++i) {
    const int at = backlog_top_ + i;
    // Rows past the last entry are emptied, or they would keep the text of an earlier layout.
    backlog_rows_[static_cast<std::size_t>(i)]->set_text(at < static_cast<int>(entries.size())
                                                             ? entries[static_cast<std::size_t>(at)].as_text()
                                                             : std::string());
  }
  const int size = backlog_size();
  if (size == 0)
    backlog_where_->set_text("Nothing read yet.");
  else
    backlog_where_->set_text("Lines " + std::to_string(backlog_top_ + 1) + "\u2013" +
                             std::to_string(std::min(size, backlog_top_ + kBacklogPage)) + " of " +
                             std::to_string(size) + "   (the mouse wheel and the arrow keys scroll)");
}

// --- input ---

void StoryScreen::input(const fw::InputEvent& e) {
  // The key branches go from the topmost layer down: the backlog, then the ending, then the story.
  // A key that none of them uses returns without handled() and stays free for other nodes.
  fw::SceneTree* t = tree();
  auto handled = [t] {
    if (t) t->set_input_as_handled();
  };
  if (e.type == fw::InputEvent::Type::MouseButton && e.pressed &&
      (e.button == fw::MouseButton::WheelUp || e.button == fw::MouseButton::WheelDown)) {
    const bool up = e.button == fw::MouseButton::WheelUp;
    if (backlog_open()) {
      // Turning down past the newest line goes back to the story.
      if (!up && backlog_top_ >= std::max(0, backlog_size() - kBacklogPage))
        close_backlog();
      else
        scroll_backlog(up ? -1 : 1);
      handled();
    } else if (up && reading()) {
      open_backlog();
      handled();
    }
    return;
  }
  if (e.type != fw::InputEvent::Type::Key || !e.pressed) return;
  const int k = e.key;
  if (backlog_open()) {
    // Held keys may repeat to scroll, but closing needs a fresh press.
    if (k == fw::keys::Up || k == kPageUp) {
      scroll_backlog(k == kPageUp ? -kBacklogPage : -1);
    } else if (k == fw::keys::Down || k == kPageDown) {
      scroll_backlog(k == kPageDown ? kBacklogPage : 1);
    } else if (!e.echo && (k == fw::keys::Escape || k == fw::keys::Return || k == fw::keys::KpEnter ||
                           k == fw::keys::Space)) {
      close_backlog();
    } else {
      return;
    }
    handled();
    return;
  }
  if (ending_shown() && !e.echo &&
      (k == fw::keys::Space || k == fw::keys::Return || k == fw::keys::KpEnter || k == fw::keys::Escape)) {
    back_to_menu();
    handled();
    return;
  }
  // Repeats are ignored so that holding a key doesn't run through the story.
  if (!reading() || e.echo) return;
  const bool choosing = manager_->hud()->choices_showing;
  if ((k == fw::keys::Space || k == fw::keys::Return || k == fw::keys::KpEnter || k == fw::keys::Right) &&
      !choosing) {
    manager_->on_next_pressed();
  } else if (k == fw::keys::Left) {
    manager_->on_prev_pressed();
  } else if (int n = digit_of(k); n > 0 && choosing) {
    take_choice(n);
  } else if (k == fw::keys::Up || k == kPageUp) {
    open_backlog();
  } else if (k == fw::keys::Escape) {
    // Backs out to the menu, as the HUD's Menu button does; the scene reached is kept.
    back_to_menu();
  } else {
    return;
  }
  handled();
}

}  // namespace game
