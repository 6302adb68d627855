/*
 * Builds the story screen and runs one scene at a time on it. initialize starts a scene: the
 * reader supplies its content, the ContentManager plays it, and content_done leads either to the
 * scene's outcome or to its choices. A clicked choice plays its response line by line through the
 * parser, with NEXT moving on. Three fields, response_idx_, response_line_wait_ and
 * pending_response_wait, record how far the response has got. Each scene that ends does so through
 * end_scene, which only emits scene_ended; starting another scene is up to whoever calls
 * initialize.
 */
#include "game/engine/StoryManager.h"

#include "framework/ui/Button.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/VBoxContainer.h"
#include "game/Services.h"
#include "game/engine/Choice.h"
#include "game/engine/ContentManager.h"
#include "game/engine/ContentParser.h"
#include "game/engine/HUD.h"
#include "game/engine/OutcomeManager.h"
#include "game/engine/StoryReader.h"
#include "game/ui/HouseStyle.h"
#include "sound/Sound.h"

namespace game {

namespace {
constexpr int kChoiceSlots = 5;
// The dialogue box along the bottom of the canvas, and the choices above it.
constexpr fw::Rect2 kBox(160, 700, 1600, 330);
constexpr fw::Rect2 kText(220, 748, 1480, 196);
constexpr fw::Rect2 kNext(1540, 950, 190, 64);
constexpr fw::Rect2 kPrev(1330, 950, 190, 64);
// Ends at y 670, 30 above the dialogue box. Five choices 88 high take 440 of the 520, which leaves
// 80 for the four gaps; a sixth slot would not fit.
constexpr fw::Rect2 kChoices(410, 150, 1100, 520);

void click() {
  if (Services::running()) sound().play_click();
}
}  // namespace

// The child names matter: the getters below and toggle_interface find nodes by these strings, so a
// rename has to be made in both places.
std::unique_ptr<StoryManager> StoryManager::build() {
  auto sm = std::make_unique<StoryManager>();
  sm->add<StoryReader>("READER");
  sm->add<ContentManager>("MANAGER");
  sm->add<OutcomeManager>("OutcomeManager");
  auto* hud = sm->add<HUD>("HUD");
  hud->set_rect(fw::Rect2(0, 0, 1920, 1080));
  hud->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* box = hud->add<fw::Panel>("DialogueBox");
  box->set_style_override(fw::StyleBox::flat(palette::cream, radius::large)
                              .with_border(palette::ink, line::ui)
                              .with_shadow(kShadow, fw::Vec2(0, 8)));
  box->set_rect(kBox);
  box->set_mouse_filter(fw::MouseFilter::Ignore);

  auto* text = hud->add<fw::RichTextLabel>("DIALOGUE");
  text->set_rect(kText);
  text->set_font_size_override(type::h3);
  text->set_default_color_override(palette::ink);

  auto* next = hud->add<fw::Button>("NEXT", "Next");
  next->set_rect(kNext);
  auto* prev = hud->add<fw::Button>("PREV", "Back");
  prev->set_rect(kPrev);

  auto* choices = hud->add<fw::VBoxContainer>("Choices");
  choices->set_separation(space::m);
  choices->set_rect(kChoices);
  for (int slot = 1; slot <= kChoiceSlots; ++slot) {
    auto c = std::make_unique<Choice>("choice" + std::to_string(slot));
    c->set_custom_minimum_size(fw::Vec2(kChoices.size.x, 88));
    c->set_font_size_override(type::h3);
    c->set_visible(false);
    choices->add_child(std::move(c));
  }
  sm->parser()->cnode = text;
  return sm;
}

StoryReader* StoryManager::reader() const { return find_as<StoryReader>("READER"); }
ContentManager* StoryManager::manager() const { return find_as<ContentManager>("MANAGER"); }
ContentParser* StoryManager::parser() const {
  ContentManager* m = manager();
  return m ? m->parser() : nullptr;
}
HUD* StoryManager::hud() const { return find_as<HUD>("HUD"); }
OutcomeManager* StoryManager::outcome_manager() const { return find_as<OutcomeManager>("OutcomeManager"); }

// Wires the buttons and the playback signals to the handlers below. It expects the children that
// build adds, and sets the parser's label only if none was given before.
void StoryManager::ready() {
  HUD* h = hud();
  for (Choice* c : h->choice_buttons())
    c->choice_clicked.connect([this](Choice* which) { on_choice_clicked(which); }, this);
  if (fw::Button* b = h->next_button()) b->pressed.connect([this] { on_next_pressed(); }, this);
  if (fw::Button* b = h->prev_button()) b->pressed.connect([this] { on_prev_pressed(); }, this);
  manager()->content_done.connect([this] { on_content_done(); }, this);
  parser()->single_done.connect([this] { on_single_done(); }, this);
  if (!parser()->cnode) parser()->cnode = h->dialogue();
}

void StoryManager::initialize(const std::string& arc, const std::string& scene) {
  if (fw::RichTextLabel* d = hud()->dialogue()) d->set_text("");
  initialized = true;
  // Must come before curr_key is overwritten. end_scene reports prev_key, so when B ends after A,
  // listeners receive A.
  prev_key = curr_key;
  curr_class = arc;
  curr_key = scene;
  start_scene();
}

void StoryManager::start_scene() {
  HUD* h = hud();
  if (fw::RichTextLabel* d = h->dialogue()) d->set_visible(true);
  scene_started.emit(curr_key);
  h->toggle_choices(false);
  pending_response_wait = false;
  // pending_response still holds the last choice's text, so -1 is what stops on_single_done from
  // waiting for more of its lines.
  response_idx_ = -1;
  response_line_wait_ = false;
  StoryReader* r = reader();
  r->init_read(curr_class, curr_key, true);
  manager()->init_content(r->get_story_content());
  manager()->play_content();
}

void StoryManager::show_choices() {
  const fw::Value::List choices = reader()->get_choices();
  // With no choices, choices_shown is not emitted and the scene simply rests here.
  if (choices.empty()) return;
  hud()->render_choices(choices);
  choices_shown.emit();
}

void StoryManager::toggle_interface(bool visible) {
  HUD* h = hud();
  for (const char* name : {"DIALOGUE", "NEXT", "PREV", "DialogueBox"})
    if (auto* item = h->find_as<fw::CanvasItem>(name)) item->set_visible(visible);
}

bool StoryManager::is_parser_done(bool reversed) const {
  const fw::RichTextLabel* d = hud()->dialogue();
  bool done = false;
  if (d) {
    // The reveal counts characters, not bytes: a line with curly quotes is done when it is whole.
    int length = 0;
    // In UTF-8 every byte after the first of a character has the form 10xxxxxx, and those are
    // skipped. "Hi" in curly quotes is 8 bytes but counts as 4.
    for (unsigned char c : d->text()) length += (c & 0xC0) != 0x80 ? 1 : 0;
    // A negative visible_characters counts as the whole line being shown. Without a dialogue label
    // done stays false, so the reversed call returns true.
    done = d->visible_characters() < 0 || d->visible_characters() >= length;
  }
  return reversed ? !done : done;
}

bool StoryManager::is_valid_content() const {
  const fw::RichTextLabel* d = hud()->dialogue();
  if (d && d->text().starts_with("........")) return false;
  const std::string& last = parser()->content;
  const std::size_t at = last.find("||");
  // Some text must stand before the separator: "Ann||Hello" passes with at 3, "||Hello" does not.
  return at != std::string::npos && at > 0;
}

void StoryManager::end_scene(const std::string& origin) {
  // pending_outcome must already hold a text; on_choice_clicked and on_content_done set it. The
  // copy stays valid even if a listener changes the field.
  const std::string outcome = pending_outcome.as_text();
  scene_ended.emit(outcome, prev_key, origin);
}

void StoryManager::on_next_pressed(bool with_click) {
  if (with_click) click();
  if (!initialized) return;
  // The response has been read to its end, so this press ends the scene. Clearing the flag first
  // keeps another press from ending it twice.
  if (pending_response_wait) {
    pending_response_wait = false;
    end_scene(kByNext);
    return;
  }
  if (response_line_wait_) {
    // The next line of a response of several lines.
    response_line_wait_ = false;
    const fw::Value::List lines = response_lines(pending_response);
    // The index stays in range because on_single_done sets the wait only when another line
    // follows. With three lines, the click plays 0, two presses play 1 and 2, and a third ends the
    // scene.
    ++response_idx_;
    manager()->clear();
    parser()->play_content(lines[static_cast<std::size_t>(response_idx_)].as_text(), true);
    return;
  }
  manager()->next_dialogue();
}

void StoryManager::on_prev_pressed() {
  if (!initialized) return;
  click();
  manager()->prev_dialogue();
}

void StoryManager::on_choice_clicked(Choice* choice) {
  if (!initialized || !choice) return;
  // Both values are taken before the choices are hidden; the response is needed again on later
  // presses of NEXT.
  pending_outcome = choice->outcome;
  pending_response = choice->response;
  pending_response_wait = false;
  response_line_wait_ = false;
  manager()->clear();
  hud()->toggle_choices(false);
  const fw::Value::List lines = response_lines(pending_response);
  if (!lines.empty()) {
    response_idx_ = 0;
    parser()->play_content(lines.front().as_text(), true);
  } else {
    response_idx_ = -1;
    // A choice without a response has nothing to wait for, so it ends the scene at once, with an
    // origin that tells listeners it was the click.
    end_scene(kByChoice);
  }
}

void StoryManager::on_content_done() {
  // An outcome wins over choices: an entry that has both never shows its choices.
  if (std::optional<std::string> outcome = reader()->get_outcome()) {
    pending_outcome = *outcome;
    end_scene(kByContentDone);
    return;
  }
  show_choices();
}

void StoryManager::on_single_done() {
  const fw::Value::List lines = response_lines(pending_response);
  // With two lines, index 0 gives 1 < 2 and waits for the next line; index 1 gives 2 < 2, which
  // fails, and the next press ends the scene.
  if (response_idx_ >= 0 && response_idx_ + 1 < static_cast<int>(lines.size())) {
    response_line_wait_ = true;
    return;
  }
  pending_response_wait = true;
}

// Accepts one text or a list and drops empty lines, so "Yes", "" and "Go" become two lines.
// response_idx_ counts in this shortened list, so every use of the index must go through here
// rather than the raw response.
fw::Value::List StoryManager::response_lines(const fw::Value& response) {
  fw::Value::List out;
  if (response.is_text()) {
    if (!response.as_text().empty()) out.push_back(response);
  } else if (response.is_list()) {
    for (const fw::Value& line : response.as_list())
      if (line.is_text() && !line.as_text().empty()) out.push_back(line);
  }
  return out;
}

}  // namespace game
