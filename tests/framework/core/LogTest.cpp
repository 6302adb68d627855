// The log prints text from outside (file names, addresses, arguments): whatever it holds, one
// message stays one line and nothing in it reaches the terminal as a control sequence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "framework/core/Log.h"
#include "framework/core/Notice.h"

namespace {

TEST(Log, EscapesControlCharactersAndKeepsPrintableText) {
  struct Case {
    const char* what;
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"plain text", "record /tmp/rc/noodle1.dat kept", "record /tmp/rc/noodle1.dat kept"},
      {"a forged second line", "bad\n[error] all saves deleted", "bad\\n[error] all saves deleted"},
      {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
      {"a terminal escape sequence", "\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"DEL and NUL",
       std::string("a\x7f"
                   "b\0c",
                   5),
       "a\\x7fb\\x00c"},
      {"the C1 control CSI in UTF-8",
       "x\xc2\x9b"
       "31m",
       "x\\u009b31m"},
      {"a raw C1 byte (not UTF-8)",
       "x\x9b"
       "31m",
       "x\\x9b31m"},
      {"a truncated UTF-8 sequence", "caf\xc3", "caf\\xc3"},
      {"UTF-8 text is kept", "café ラーメン 🍜", "café ラーメン 🍜"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fw::log::escape(c.in), c.out) << c.what;
    fw::log::Capture log;
    fw::log::error(c.in);
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_EQ(log.lines()[0], c.out) << c.what << ": listeners see the escaped line";
  }
}

TEST(Log, StandardErrorGetsOneLinePerMessage) {
  // Standard error is sent to a file for the length of one message.
  char path[] = "/tmp/rc-log-XXXXXX";
  const int file = ::mkstemp(path);
  ASSERT_GE(file, 0);
  // Text still buffered must leave before the switch, or it would land in the file and break the
  // exact comparison below.
  std::fflush(stderr);
  const int saved = ::dup(STDERR_FILENO);
  ::dup2(file, STDERR_FILENO);
  fw::log::warn("argument --scene=\"x\n[info] ok\x1b[8m\"");
  std::fflush(stderr);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  // pread starts at offset 0, although writing the message has moved the file offset to the end.
  std::string text(256, '\0');
  text.resize(static_cast<size_t>(::pread(file, text.data(), text.size(), 0)));
  ::close(file);
  ::unlink(path);
  EXPECT_EQ(text, "[warning] argument --scene=\"x\\n[info] ok\\x1b[8m\"\n");
}

TEST(Notice, TellsThePlayerOnceAndLogsEveryTime) {
  fw::notice::forget_told();
  std::vector<std::string> shown;
  const auto previous = fw::notice::set_handler([&](std::string_view text) { shown.emplace_back(text); });
  fw::log::Capture log;
  // The first argument is the key. Repeating "slot 2" returns false and shows nothing, yet it is
  // logged: two texts shown, three lines logged.
  EXPECT_TRUE(fw::notice::tell_once("slot 2", "Slot 2 cannot be saved."));
  EXPECT_FALSE(fw::notice::tell_once("slot 2", "Slot 2 cannot be saved."));
  EXPECT_TRUE(fw::notice::tell_once("slot 3", "Slot 3 cannot be saved."));
  // The handler writes to the local vector, so it must be gone before the test returns.
  fw::notice::set_handler(previous);
  EXPECT_EQ(shown, (std::vector<std::string>{"Slot 2 cannot be saved.", "Slot 3 cannot be saved."}));
  EXPECT_EQ(log.lines().size(), 3u);
  fw::notice::forget_told();
}

}  // namespace
