#include "framework/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuiFixture.h"
#include "framework/render/Canvas.h"
#include "framework/ui/RichTextLabel.h"
#include "framework/ui/Text.h"

namespace {

struct ParseCase {
  std::string source;
  std::string plain;
  std::size_t count;
};

class RichParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichParse, StripsKnownTagsAndKeepsTheRest) {
  const ParseCase& c = GetParam();
  const fw::RichText r = fw::RichText::parse(c.source);
  EXPECT_EQ(r.plain_text(), c.plain) << c.source;
  EXPECT_EQ(r.character_count(), c.count) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichParse,
    ::testing::Values(ParseCase{"[center]Hello[/center]", "Hello", 5},
                      ParseCase{"[color=#fff125]Ramen[/color] time", "Ramen time", 10},
                      ParseCase{"[i]so[/i] [b]good[/b]", "so good", 7},
                      ParseCase{"[font=title]Big[/font]", "Big", 3},
                      ParseCase{"line one\nline two", "line one\nline two", 16},  // newlines are not counted
                      ParseCase{"[animation]wave", "[animation]wave", 15},        // unknown tags show
                      ParseCase{"[color=nope]x[/color]", "[color=nope]x[/color]", 21},  // bad colour: as text
                      ParseCase{"a[/b]c", "a[/b]c", 6},  // nothing open to close
                      ParseCase{"[b]open to the end", "open to the end", 15},
                      ParseCase{"[lb]b[rb] [ x", "[b] [ x", 7},
                      ParseCase{"[b]caf\xc3\xa9[/b]", "caf\xc3\xa9", 4},  // counts characters, not bytes
                      ParseCase{"ab[center]cd[/center]ef", "ab\ncd\nef", 6}));  // an alignment starts a line

TEST(RichText, SpansCarryStylesAndCharacterPositions) {
  const fw::RichText r =
      fw::RichText::parse("Hi [color=red][b]you[/b][/color] [i][color=#00ff0080]there[/i] now[/color]");
  const auto& s = r.spans();
  ASSERT_EQ(s.size(), 5u);
  EXPECT_EQ(s[0].text, "Hi ");
  EXPECT_FALSE(s[0].style.color.has_value());
  EXPECT_EQ(s[1].text, "you");
  EXPECT_TRUE(s[1].style.bold);
  EXPECT_EQ(*s[1].style.color, fw::Color(1, 0, 0));
  EXPECT_EQ(s[1].first_char, 3u);
  EXPECT_EQ(s[2].text, " ");
  // Overlapping tags close on their own: [/i] ends the italic, the colour runs on.
  EXPECT_EQ(s[3].text, "there");
  EXPECT_TRUE(s[3].style.italic);
  EXPECT_NEAR(s[3].style.color->a, 128 / 255.0, 1e-9);
  EXPECT_EQ(s[3].first_char, 7u);
  EXPECT_EQ(s[4].text, " now");
  EXPECT_FALSE(s[4].style.italic);
  EXPECT_TRUE(s[4].style.color.has_value());
}

TEST(RichText, ColourForms) {
  EXPECT_EQ(fw::RichText::parse_color("#fff"), fw::Color(1, 1, 1));
  EXPECT_EQ(fw::RichText::parse_color("White"), fw::Color(1, 1, 1));
  EXPECT_EQ(fw::RichText::parse_color("#fff125"), fw::Color::hex(0xfff125));
  EXPECT_FALSE(fw::RichText::parse_color("#ff12").has_value());
  EXPECT_FALSE(fw::RichText::parse_color("#gg0000").has_value());
}

// The estimating metrics make every character size*0.52 wide: 10 px at size 20 is too
// fiddly, so the label uses size 25 (13 px per character, 31.25 px lines).
struct RichLabel : uitest::GuiFixture {
  fw::RichTextLabel* label = nullptr;
  fw::RecordingCanvas canvas;
  void SetUp() override {
    GuiFixture::SetUp();
    label = tree.root()->add<fw::RichTextLabel>("Line");
    label->set_font_size_override(25);
    label->set_size({13 * 12, 200});  // twelve characters per line
  }
  std::vector<std::string> drawn() {
    canvas.clear();
    label->draw(canvas);
    std::vector<std::string> out;
    for (const auto& c : canvas.calls)
      if (c.kind == "text") out.push_back(c.text);
    return out;
  }
};

TEST_F(RichLabel, VisibleCharactersRevealAcrossSpansAndLines) {
  label->set_text("[b]Hello[/b] there friend");
  EXPECT_EQ(label->total_character_count(), 18);
  label->set_visible_characters(7);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Hello", " t"}));
  label->set_visible_characters(0);
  EXPECT_TRUE(drawn().empty());
  label->set_visible_characters(-1);
  EXPECT_EQ(drawn(), (std::vector<std::string>{"Hello", " there", "friend"}));
  label->set_percent_visible(0.5);
  EXPECT_EQ(label->visible_characters(), 9);
  EXPECT_DOUBLE_EQ(label->percent_visible(), 0.5);
}

TEST_F(RichLabel, WrapsAtWordsAndKeepsRevealedWordsInPlace) {
  label->set_text("aaaa bbbb cccc dddd");
  const auto lines = label->layout();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].pieces[0].text, "cccc dddd");
  EXPECT_EQ(lines[1].pieces[0].first_char, 10u);
  EXPECT_DOUBLE_EQ(lines[1].y, 31.25);
  // Halfway through "cccc" it is already on the second line.
  label->set_visible_characters(12);
  canvas.clear();
  label->draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[1].text, "cc");
  EXPECT_DOUBLE_EQ(canvas.calls[1].rect.position.y, 31.25);
}

TEST_F(RichLabel, ColourRunsAndCentring) {
  label->set_text("[center][color=#fff125]Gold[/color][/center]");
  canvas.clear();
  label->draw(canvas);
  ASSERT_EQ(canvas.calls.size(), 1u);
  EXPECT_EQ(canvas.calls[0].color, fw::Color::hex(0xfff125));
  EXPECT_DOUBLE_EQ(canvas.calls[0].rect.position.x, std::floor((156 - 52) / 2.0));
}

TEST_F(RichLabel, FillJustifiesAllButTheLastLine) {
  label->set_text("[fill]aaa bb cccc dd[/fill]");  // "aaa bb cccc" / "dd"
  const auto lines = label->layout();
  ASSERT_EQ(lines.size(), 2u);
  const auto& last_piece = lines[0].pieces.back();
  EXPECT_DOUBLE_EQ(last_piece.x + last_piece.width, 156);
  EXPECT_DOUBLE_EQ(lines[1].pieces[0].x, 0);
}

TEST_F(RichLabel, LongWordBreaksAndFitContentGrows) {
  label->set_fit_content_height(true);
  label->set_text("abcdefghijklmnopqrstuvwxyz");
  const auto lines = label->layout();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].pieces[0].text, "abcdefghijkl");
  EXPECT_DOUBLE_EQ(label->combined_minimum_size().y, 3 * 31.25);
}

// Measures like real faces do: the pen moves 13 px a character (as in the estimate), but
// the ink of a run that ends in a letter reaches past the pen, 6 px more for a slanted face
// and 2 for an emboldened one, so a measured width is not where the next run starts.
struct LeaningInk : fw::Metrics {
  fw::Vec2 text_size(const std::string& utf8, const fw::TextStyle& style) const override {
    double w = static_cast<double>(fw::text::length(utf8)) * style.size * 0.52;
    if (!utf8.empty() && utf8.back() != ' ') w += (style.italic ? 6 : 0) + (style.bold ? 2 : 0);
    return {w, line_height(style)};
  }
};

struct JoinCase {
  std::string source;
  std::vector<std::string> lines;  // the text of each laid-out line
};

void PrintTo(const JoinCase& c, std::ostream* os) { *os << c.source; }

struct RichJoins : RichLabel, ::testing::WithParamInterface<JoinCase> {
  LeaningInk leaning;
  void SetUp() override {
    RichLabel::SetUp();
    fw::set_metrics(&leaning);
  }
  void TearDown() override { fw::set_metrics(nullptr); }
};

// Styled runs meet pen to pen: no gap where the text has none, exactly the text's own
// spaces where it has them, on every line of a wrapped text.
TEST_P(RichJoins, RunsMeetWhereTheTextDoes) {
  const JoinCase& c = GetParam();
  label->set_text(c.source);
  const auto lines = label->layout();
  std::vector<std::string> texts;
  for (const auto& line : lines) {
    std::string joined;
    for (const auto& piece : line.pieces) {
      EXPECT_DOUBLE_EQ(piece.x, 13.0 * static_cast<double>(fw::text::length(joined)))
          << "\"" << piece.text << "\" after \"" << joined << "\"";
      joined += piece.text;
    }
    texts.push_back(joined);
  }
  EXPECT_EQ(texts, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichJoins,
    ::testing::Values(JoinCase{"[i]all day[/i], with", {"all day,", "with"}},
                      // The slanted run opens a wrapped line, its punctuation right after it.
                      JoinCase{"Pork [i]simmered all day[/i], ok", {"Pork", "simmered", "all day, ok"}},
                      JoinCase{"[b]chashu[/b], a soft egg", {"chashu, a", "soft egg"}},
                      JoinCase{"[color=red]chili oil[/color].", {"chili oil."}},
                      JoinCase{"a [i]b[/i] [b]c[/b] d", {"a b c d"}},
                      JoinCase{"[i]soup [/i][b]chashu[/b]", {"soup chashu"}},
                      // The space at the join is where the line wraps: it opens no line.
                      JoinCase{"[i]aaaaaaaaa[/i] [b]bbbb[/b]", {"aaaaaaaaa", "bbbb"}},
                      // A word longer than a line breaks between characters across the join.
                      JoinCase{"[i]abcdefghij[/i]klmnop", {"abcdefghijkl", "mnop"}}));

}  // namespace
