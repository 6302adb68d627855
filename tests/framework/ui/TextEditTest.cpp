/*
 * Drives a text field through queued input events and checks its text, caret and signals. Each
 * helper pushes an event and runs a frame, so the result can be checked as soon as the helper
 * returns. The fixture records the text carried by every change signal, which lets a test prove
 * that a refused edit raised nothing.
 */
#include "framework/ui/TextEdit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"

namespace {

struct TextEditFixture : uitest::GuiFixture {
  fw::TextEdit* edit = nullptr;
  std::vector<std::string> changes;

  void SetUp() override {
    GuiFixture::SetUp();
    edit = tree.root()->add<fw::TextEdit>("Name");
    edit->set_rect({0, 0, 600, 80});
    // The signal carries the whole text after the edit, not the piece typed: "Ma" then "rumi"
    // records "Ma" and "Marumi".
    edit->text_changed.connect([this](const std::string& t) { changes.push_back(t); });
  }
  void type(const std::string& s) {
    tree.push_input(fw::InputEvent::text_input(s));
    frame();
  }
  // Builds the event by hand because the ctrl flag has to be set before it is pushed.
  void key_with_ctrl(int code) {
    auto e = fw::InputEvent::key_event(code, true);
    e.ctrl = true;
    tree.push_input(e);
    frame();
  }
};

TEST_F(TextEditFixture, TypingNeedsFocus) {
  type("lost");
  EXPECT_EQ(edit->text(), "");
  click({10, 10});
  EXPECT_TRUE(edit->has_focus());
  type("Ma");
  type("rumi");
  EXPECT_EQ(edit->text(), "Marumi");
  EXPECT_EQ(changes, (std::vector<std::string>{"Ma", "Marumi"}));
}

// The last Right and Delete act at the end of "aen!", so the caret stays at 4 and no fifth change
// is recorded.
TEST_F(TextEditFixture, CaretKeysEditAtTheCaret) {
  edit->grab_focus();
  type("ramen");
  tap_key(fw::keys::Left);
  tap_key(fw::keys::Left);
  tap_key(fw::keys::Backspace);  // ra|en
  EXPECT_EQ(edit->text(), "raen");
  tap_key(fw::keys::Home);
  tap_key(fw::keys::Delete);
  EXPECT_EQ(edit->text(), "aen");
  tap_key(fw::keys::End);
  type("!");
  EXPECT_EQ(edit->text(), "aen!");
  tap_key(fw::keys::Right);  // at the end: nothing
  tap_key(fw::keys::Delete);
  EXPECT_EQ(edit->caret(), 4u);
  EXPECT_EQ(changes, (std::vector<std::string>{"ramen", "raen", "aen", "aen!"}));
}

// The accented letter is two bytes; Left steps over both and Backspace removes both, so no half
// character is left behind.
TEST_F(TextEditFixture, MultiByteCharactersMoveAsOne) {
  edit->grab_focus();
  type("caf\xc3\xa9");
  tap_key(fw::keys::Left);
  EXPECT_EQ(edit->caret(), 3u);
  tap_key(fw::keys::End);
  tap_key(fw::keys::Backspace);
  EXPECT_EQ(edit->text(), "caf");
}

TEST_F(TextEditFixture, TypedTextIsCleanedAndCut) {
  edit->grab_focus();
  edit->set_max_length(5);
  // The newline becomes a space, while the control character and the bad bytes are dropped. That
  // leaves three characters, so only "cd" of the next input fits the limit of 5.
  type("a\x01\nb\xff\xfe");  // control characters, a newline in a one-line field, bad bytes
  EXPECT_EQ(edit->text(), "a b");
  type("cdefgh");
  EXPECT_EQ(edit->text(), "a bcd");
  type("x");  // full: nothing changes, nothing is raised
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(TextEditFixture, EnterSubmitsASingleLineField) {
  std::vector<std::string> submitted;
  edit->text_submitted.connect([&](const std::string& t) { submitted.push_back(t); });
  edit->grab_focus();
  type("42");
  tap_key(fw::keys::Return);
  EXPECT_EQ(submitted, (std::vector<std::string>{"42"}));
  EXPECT_EQ(edit->text(), "42");
}

// Moving up through a short line must not overwrite the remembered column: it goes 10, 2, then 10
// again. Ctrl+Right then stops after "first" at 5, and Ctrl+Backspace deletes that word but not
// the space after it.
TEST_F(TextEditFixture, MultiLineKeepsTheColumnAcrossLines) {
  edit->set_multiline(true);
  edit->grab_focus();
  type("first line");
  tap_key(fw::keys::Return);
  type("ab");
  tap_key(fw::keys::Return);
  type("third line");
  EXPECT_EQ(edit->caret_line(), 2u);
  tap_key(fw::keys::Up);  // "ab" is shorter: the caret goes to its end
  EXPECT_EQ(edit->caret_line(), 1u);
  EXPECT_EQ(edit->caret_column(), 2u);
  tap_key(fw::keys::Up);  // and back to column 10 on the longer line
  EXPECT_EQ(edit->caret_column(), 10u);
  key_with_ctrl(fw::keys::Home);
  EXPECT_EQ(edit->caret(), 0u);
  key_with_ctrl(fw::keys::Right);
  EXPECT_EQ(edit->caret(), 5u);
  key_with_ctrl(fw::keys::Backspace);
  EXPECT_EQ(edit->text(), " line\nab\nthird line");
}

// The empty change list also shows that set_text itself raises no change signal.
TEST_F(TextEditFixture, ReadOnlyMovesButDoesNotEdit) {
  edit->set_text("fixed");
  edit->set_editable(false);
  edit->grab_focus();
  type("x");
  tap_key(fw::keys::Backspace);
  tap_key(fw::keys::Home);
  EXPECT_EQ(edit->text(), "fixed");
  EXPECT_EQ(edit->caret(), 0u);
  EXPECT_TRUE(changes.empty());
}

TEST_F(TextEditFixture, ClickPlacesTheCaret) {
  edit->set_text("abcdef");
  // Default theme: 12 px left margin; 32 px text is 16.64 px per character.
  click({12 + 16.64 * 2 + 3, 30});
  // The click lands 3 px into the third character, nearer its left edge than its right, so the
  // caret goes before it, at index 2.
  EXPECT_EQ(edit->caret(), 2u);
}

}  // namespace
