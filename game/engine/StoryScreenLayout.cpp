// The story screen's layout: the backdrop, the story's HUD with the tool row, and the
// panels over it (the owner's name, back to a story left half-way, the backlog, an ending).
#include <functional>
#include <memory>
#include <string>

#include "framework/scene/AnimationPlayer.h"
#include "framework/scene/SceneRegistry.h"
#include "framework/ui/Button.h"
#include "framework/ui/ColorRect.h"
#include "framework/ui/Label.h"
#include "framework/ui/Panel.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/TextEdit.h"
#include "game/engine/Choice.h"
#include "game/engine/HUD.h"
#include "game/engine/StoryManager.h"
#include "game/engine/StoryScreen.h"
#include "game/ui/DialogLook.h"
#include "game/ui/ElementMakers.h"
#include "game/ui/HouseStyle.h"

namespace game {

namespace {

using fw::Rect2;
using fw::Vec2;

// The tool row inside the dialogue box, left of PREV and NEXT.
constexpr double kToolY = 950, kToolW = 172, kToolH = 64, kToolX = 220, kToolGap = 20;
// The widths also place what stands inside the cards, so changing one moves buttons and text with
// it. On the 960 wide name card, Menu runs from 160 to 440 and OK from 520 to 800, which leaves
// 160 free on both sides. The y positions inside are plain numbers and have to be fitted to the
// heights by hand.
constexpr Vec2 kNameCard{960, 500};
constexpr Vec2 kStartCard{1040, 470};
constexpr Vec2 kEndCard{1000, 560};
constexpr Vec2 kUnreadableCard{1100, 560};
constexpr Rect2 kBacklogCard{{200, 90}, {1520, 900}};
constexpr double kRowH = 112;

// A panel over the story: a veil that keeps the pointer off what lies beneath and a card,
// with the card's opening animation.
fw::Panel* overlay(fw::Control& screen, const char* name, Vec2 card_size, fw::Control*& root) {
  // `root` refers to the caller's own pointer, so this call fills the screen's member for the
  // panel, while the card is returned for the caller to furnish. The root ignores the pointer and
  // leaves the blocking to the veil.
  root = screen.add<fw::Control>(name);
  root->set_rect({{0, 0}, look::kScreen});
  root->set_mouse_filter(fw::MouseFilter::Ignore);
  auto* veil = look::dim(*root, "Dim", 0.45);
  auto* card = look::card(*root, "Card", card_size);
  auto* anim = root->add<fw::AnimationPlayer>("Anim");
  anim->add_animation("intro", look::intro(veil, card));
  root->hide();
  return card;
}

// Slots count from 0 and take 192 units each with their gap: slot 3 starts at 220 + 3 * 192 = 796
// and ends at 968. A tool built with `toggle` keeps its state between presses, so its caller
// listens to toggled instead of pressed.
fw::Button* tool(fw::Control& parent, const char* name, const std::string& caption, int slot, bool toggle) {
  auto* b = look::button(parent, name, caption,
                         {{kToolX + slot * (kToolW + kToolGap), kToolY}, {kToolW, kToolH}}, true);
  b->set_font_size_override(type::small);
  b->set_toggle_mode(toggle);
  return b;
}

// Takes a press of the pointer where nothing else does.
class ClickArea : public fw::Control {
 public:
  using fw::Control::Control;
  std::function<void()> on_click;
  void gui_input(const fw::InputEvent& e) override {
    // Acts on the press and not on the release, so one click counts once. Without an on_click the
    // area does nothing.
    if (e.is_primary_button() && e.pressed && on_click) on_click();
  }
};

}  // namespace

// --- building ---

std::unique_ptr<fw::Node> StoryScreen::build_scene() {
  // The handlers below capture the raw pointer `self`. It stays valid when the unique_ptr is
  // handed to the caller, because only the ownership moves and the screen keeps its address.
  auto screen = std::make_unique<StoryScreen>();
  StoryScreen* self = screen.get();
  screen->set_rect({{0, 0}, look::kScreen});
  screen->set_mouse_filter(fw::MouseFilter::Ignore);
  make::image(*screen, "Backdrop", "assets/story/backdrop.png", {{0, 0}, look::kScreen});

  // A click anywhere on the scene that is not a button steps the story, as NEXT does.
  auto* advance = screen->add<ClickArea>("Advance");
  advance->set_rect({{0, 0}, look::kScreen});
  advance->on_click = [self] {
    // manager_ is still null when this handler is made; it is read at the click, after the HUD
    // step below has set it. reading() holds the story still while a panel is over it, and
    // choices_showing keeps a click from stepping past a choice not yet made.
    if (self->reading() && !self->manager_->hud()->choices_showing) self->manager_->on_next_pressed();
  };

  // Dims the scene while the choices wait, so they stand out from the busy backdrop.
  auto* veil = screen->add<fw::ColorRect>("ChoiceVeil", palette::ink.with_alpha(0.35));
  veil->set_rect({{0, 0}, look::kScreen});
  veil->set_mouse_filter(fw::MouseFilter::Ignore);
  veil->hide();
  self->choice_veil_ = veil;

  // The HUD is asked for straight away, so StoryManager::build() has to return a manager that
  // already has its HUD and choice buttons, before the screen has entered any tree.
  self->manager_ = screen->add_child(StoryManager::build());
  HUD* hud = self->manager_->hud();
  // Lets a click on the dialogue text fall through to Advance, so the story steps there as it does
  // over the backdrop.
  hud->dialogue()->set_mouse_filter(fw::MouseFilter::Ignore);
  int number = 1;
  // The digits follow the order of choice_buttons(), starting at 1, so reordering the buttons
  // changes which digit each one shows. The label ignores the pointer so that a click on the digit
  // still presses the button under it.
  for (Choice* c : hud->choice_buttons()) {
    // The number key that takes the choice, at the button's left end.
    auto* key = c->add<fw::Label>("Key", std::to_string(number++));
    key->set_rect({{24, 0}, {56, 88}});
    key->set_valign(fw::VAlign::Center);
    key->set_mouse_filter(fw::MouseFilter::Ignore);
    const fw::TextStyle style = title_style(type::body, palette::cream);
    key->set_font_override(style.font);
    key->set_font_size_override(style.size);
    key->set_font_color_override(style.color);
  }

  tool(*hud, "Log", "Backlog", 0, false)->pressed.connect([self] { self->open_backlog(); }, self);
  self->skip_ = tool(*hud, "Skip", "Skip", 1, true);
  self->skip_->toggled.connect([self](bool on) { self->set_skipping(on); }, self);
  self->auto_ = tool(*hud, "Auto", "Auto", 2, true);
  self->auto_->toggled.connect([self](bool on) { self->set_auto(on); }, self);
  tool(*hud, "Menu", "Menu", 3, false)->pressed.connect([self] { self->back_to_menu(); }, self);

  // The backlog: the lines read so far, a page at a time.
  {
    // Built by hand and not through overlay(), since this card has a fixed place, a darker veil
    // and its own answer to cancel. The child names and the "intro" animation match those of the
    // other panels.
    auto* root = screen->add<fw::Control>("Backlog");
    root->set_rect({{0, 0}, look::kScreen});
    root->set_mouse_filter(fw::MouseFilter::Ignore);
    auto* veil = look::dim(*root, "Dim", 0.55);
    auto* card = look::card_at(*root, "Card", kBacklogCard);
    const double w = kBacklogCard.size.x;
    look::title(*card, "Title", "Backlog", w, 28);
    // Rows are stored from top to bottom, so a row's index is its offset from backlog_top_. Row i
    // starts at 128 + i * 112: the sixth starts at 688 and ends at 792, just above the page note
    // at 820. A larger kBacklogPage needs smaller rows or a taller card.
    for (int i = 0; i < kBacklogPage; ++i) {
      auto* row = card->add<fw::RichTextLabel>("Row" + std::to_string(i + 1));
      row->set_rect({{72, 128 + i * kRowH}, {w - 240, kRowH - 8}});
      row->set_font_size_override(type::small + 2);
      row->set_default_color_override(palette::ink);
      row->set_mouse_filter(fw::MouseFilter::Ignore);
      self->backlog_rows_.push_back(row);
    }
    auto* up = look::button(*card, "Up", "Older", {{w - 236, 128}, {180, 76}}, true);
    // Entries run from old to new, so going back means a negative step, here a whole page of 6.
    up->pressed.connect([self] { self->scroll_backlog(-kBacklogPage); }, self);
    auto* down =
        look::button(*card, "Down", "Newer", {{w - 236, 128 + kBacklogPage * kRowH - 100}, {180, 76}}, true);
    down->pressed.connect([self] { self->scroll_backlog(kBacklogPage); }, self);
    self->backlog_where_ = card->add<fw::Label>("Where");
    self->backlog_where_->set_rect({{72, 820}, {600, 48}});
    self->backlog_where_->set_font_size_override(type::small);
    self->backlog_where_->set_font_color_override(palette::ink_soft);
    auto* close = look::button(*card, "Close", "Close", {{w - 332, 796}, {260, 76}});
    close->pressed.connect([self] { self->close_backlog(); }, self);
    // Returns true only when it has closed the backlog; with the backlog shut it reports the
    // cancel as not used.
    root->cancel_fn = [self] {
      if (!self->backlog_open()) return false;
      self->close_backlog();
      return true;
    };
    auto* anim = root->add<fw::AnimationPlayer>("Anim");
    anim->add_animation("intro", look::intro(veil, card));
    root->hide();
    self->backlog_ = root;
  }

  // The owner's name, asked the first time.
  {
    auto* card = overlay(*screen, "NamePanel", kNameCard, self->name_panel_);
    look::title(*card, "Title", "Who runs the shop?", kNameCard.x, 36);
    look::text(*card, "Content",
               "Every night someone wipes down the counter and keeps the broth warm. What is their name?",
               {{64, 140}, {kNameCard.x - 128, 100}}, type::body);
    auto* field = card->add<fw::TextEdit>("Name");
    field->set_rect({{160, 258}, {kNameCard.x - 320, 76}});
    field->set_max_length(kNameLength);
    field->set_placeholder("Your name");
    field->set_focus_mode(fw::FocusMode::All);
    self->name_field_ = field;
    auto* menu = look::button(*card, "Menu", "Menu", {{160, 376}, {280, 84}}, true);
    menu->pressed.connect([self] { self->back_to_menu(); }, self);
    self->name_ok_ = look::button(*card, "OK", "Open the shop", {{kNameCard.x - 440, 376}, {280, 84}});
    // Starts disabled because the field starts empty. Later the cleaned name decides and not the
    // typed text, so a field holding only spaces or percent signs keeps the button off.
    self->name_ok_->set_disabled(true);
    self->name_ok_->pressed.connect([self] { self->submit_name(); }, self);
    field->text_changed.connect(
        [self](const std::string& t) { self->name_ok_->set_disabled(clean_name(t).empty()); }, self);
    // Submitting from the field does not pass through the button, so its disabled state does not
    // hold here and submit_name() can be called with a name that cleans to nothing.
    field->text_submitted.connect([self](const std::string&) { self->submit_name(); }, self);
  }

  // Back to a story left half-way.
  {
    auto* card = overlay(*screen, "StartPanel", kStartCard, self->start_panel_);
    self->start_title_ = look::title(*card, "Title", "Welcome back", kStartCard.x, 36);
    look::text(*card, "Content",
               "Pick up the story where you left it, or begin again on the rainy night Sofia walked in.",
               {{72, 140}, {kStartCard.x - 144, 110}}, type::body);
    // Centres three buttons and two gaps: (1040 - 840 - 64) / 2 = 68, so they start at 68, 380 and
    // 692, and the last ends at 972, 68 short of the card's right edge.
    const double bw = 280, gap = 32, left = (kStartCard.x - 3 * bw - 2 * gap) * 0.5;
    auto* menu = look::button(*card, "Menu", "Menu", {{left, 320}, {bw, 84}}, true);
    menu->pressed.connect([self] { self->back_to_menu(); }, self);
    auto* over = look::button(*card, "StartOver", "Start over", {{left + bw + gap, 320}, {bw, 84}}, true);
    over->pressed.connect(
        [self] {
          self->click();
          self->begin(true);
        },
        self);
    self->continue_ = look::button(*card, "Continue", "Continue", {{left + 2 * (bw + gap), 320}, {bw, 84}});
    self->continue_->pressed.connect(
        [self] {
          self->click();
          self->begin(false);
        },
        self);
  }

  // The card an ending shows.
  {
    auto* card = overlay(*screen, "EndingPanel", kEndCard, self->ending_panel_);
    auto* head = card->add<fw::Label>("Heading", "AN ENDING");
    head->set_rect({{0, 48}, {kEndCard.x, 40}});
    head->set_align(fw::HAlign::Center);
    head->set_font_size_override(type::small);
    head->set_font_color_override(palette::ink_soft);
    self->ending_title_ = card->add<fw::Label>("EndingTitle");
    self->ending_title_->set_rect({{0, 110}, {kEndCard.x, 120}});
    self->ending_title_->set_align(fw::HAlign::Center);
    self->ending_title_->set_valign(fw::VAlign::Center);
    const fw::TextStyle big = title_style(type::display, palette::lantern_red);
    self->ending_title_->set_font_override(big.font);
    self->ending_title_->set_font_size_override(big.size);
    self->ending_title_->set_font_color_override(big.color);
    // Title and text are built empty, as one card serves whichever ending is reached.
    self->ending_text_ = look::text(*card, "Content", "", {{72, 260}, {kEndCard.x - 144, 130}}, type::body);
    self->ending_ok_ =
        look::button(*card, "Menu", "Back to the menu", {{(kEndCard.x - 360) * 0.5, 420}, {360, 88}});
    self->ending_ok_->pressed.connect([self] { self->back_to_menu(); }, self);
  }

  // The card shown instead of the story when its data file is refused.
  {
    const Vec2 size = kUnreadableCard;
    auto* card = overlay(*screen, "UnreadablePanel", size, self->unreadable_panel_);
    look::title(*card, "Title", "The story cannot be opened", size.x, 36);
    look::text(*card, "Content",
               "Its pages seem to be damaged, so there is nothing to read for now. Installing the game "
               "again mends them, and your place in the story is kept.",
               {{72, 136}, {size.x - 144, 130}}, type::body);
    // Left empty here and kept in a member, so the reason for the refusal can be filled in once
    // the data has been tried.
    self->unreadable_detail_ = look::text(*card, "Detail", "", {{72, 300}, {size.x - 144, 100}}, type::small);
    self->unreadable_detail_->set_font_color_override(palette::ink_soft);
    self->unreadable_ok_ =
        look::button(*card, "Menu", "Back to the menu", {{(size.x - 360) * 0.5, 436}, {360, 88}});
    self->unreadable_ok_->pressed.connect([self] { self->back_to_menu(); }, self);
  }
  return screen;
}

// Hands over the function itself, so registering builds no screen; one is made each time
// build_scene is called.
void StoryScreen::register_in(fw::SceneRegistry& registry) { registry.add(kId, build_scene); }

}  // namespace game
