// The command line: good and bad invocations.
#include <gtest/gtest.h>

#include "main/CommandLine.h"

namespace {

using game::CommandLine;
using A = CommandLine::Action;

// Passes the options together in one valid line, then an empty one for the defaults. The
// screenshot at frame 12 is accepted because it lies within the 30 frames.
TEST(CommandLine, ReadsEveryOption) {
  const auto c =
      CommandLine::parse({"--fullscreen", "--data-dir", "/tmp/rc", "--developer", "--scene", "game/Menu",
                          "--frames", "30", "--screenshot-at", "12", "shot.png", "--difficulty", "easy"});
  ASSERT_EQ(c.action, A::Run) << c.error;
  EXPECT_EQ(c.fullscreen, true);
  EXPECT_EQ(c.data_dir, "/tmp/rc");
  EXPECT_TRUE(c.developer);
  EXPECT_EQ(c.scene, "game/Menu");
  EXPECT_EQ(c.frames, 30u);
  EXPECT_EQ(c.screenshot_frame, 12u);
  EXPECT_EQ(c.screenshot_file, "shot.png");
  EXPECT_EQ(c.difficulty, "easy");

  const auto plain = CommandLine::parse(std::vector<std::string>{});
  EXPECT_EQ(plain.action, A::Run);
  EXPECT_FALSE(plain.fullscreen.has_value()) << "without a flag the settings decide";
  // Zero can only mean that no count was given, since "--frames 0" is refused below.
  EXPECT_EQ(plain.frames, 0u);
}

TEST(CommandLine, SortsGoodAndBadCommandLines) {
  struct Case {
    std::vector<std::string> args;
    A action;
    const char* error_mentions;  // for errors
  };
  // Some rows pin down edges. Repeating a flag is fine, but opposite flags clash. "--data-dir
  // --developer" is a missing value, as an option is not taken for a folder name. The twenty-digit
  // frame count exceeds what 64 bits hold and must be refused, not wrapped. With 10 frames a
  // screenshot at frame 10 is allowed and one at 11 is not, so the last frame counts.
  const Case cases[] = {
      {{"--help"}, A::Help, ""},
      {{"-h"}, A::Help, ""},
      {{"--version"}, A::Version, ""},
      {{"--windowed", "--help"}, A::Help, ""},
      {{"--windowed"}, A::Run, ""},
      {{"--windowed", "--windowed"}, A::Run, ""},
      {{"--windowed", "--fullscreen"}, A::Error, "together"},
      {{"--frames"}, A::Error, "--frames"},
      {{"--frames", "0"}, A::Error, "positive"},
      {{"--frames", "-3"}, A::Error, "positive"},
      {{"--frames", "12x"}, A::Error, "positive"},
      {{"--frames", "99999999999999999999"}, A::Error, "positive"},
      {{"--data-dir"}, A::Error, "--data-dir"},
      {{"--data-dir", "--developer"}, A::Error, "--data-dir"},
      {{"--scene"}, A::Error, "--scene"},
      {{"--difficulty", "hard"}, A::Run, ""},
      {{"--difficulty"}, A::Error, "--difficulty"},
      {{"--difficulty", "tutorial"}, A::Error, "easy, normal or hard"},
      {{"--screenshot-at", "5"}, A::Error, "FILE"},
      {{"--screenshot-at", "x", "a.png"}, A::Error, "frame number"},
      {{"--frames", "10", "--screenshot-at", "11", "a.png"}, A::Error, "after the last frame"},
      {{"--frames", "10", "--screenshot-at", "10", "a.png"}, A::Run, ""},
      {{"--fulscreen"}, A::Error, "'--fulscreen'"},
      {{"game/Map"}, A::Error, "unknown argument"},
  };
  for (const Case& c : cases) {
    const auto got = CommandLine::parse(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(got.action, c.action) << joined << " -> " << got.error;
    // Only a fragment of the message is compared, so its wording may change as long as it still
    // names the problem.
    if (c.action == A::Error) {
      EXPECT_NE(got.error.find(c.error_mentions), std::string::npos) << joined << " -> " << got.error;
    }
  }
  EXPECT_EQ(CommandLine::kBadArgument, 2);
  // The usage text has to name both values of the option, the frame number and the file.
  EXPECT_NE(CommandLine::usage("ramen-counter").find("--screenshot-at N FILE"), std::string::npos);
}

}  // namespace
