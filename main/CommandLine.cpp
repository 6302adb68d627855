/*
 * Turns the program's arguments into one CommandLine value in a single left-to-right pass. The
 * argc/argv overload drops the program name and hands over to the vector overload, which fills the
 * result option by option and returns an Error result at the first bad argument. The check of the
 * screenshot frame against the frame limit waits until the pass is over, so those two options may
 * come in either order.
 */
#include "main/CommandLine.h"

#include <charconv>

#include "game/Difficulties.h"

namespace game {

namespace {
// A positive whole number, all digits, that fits.
std::optional<std::uint64_t> count(const std::string& s) {
  // For an unsigned type from_chars takes no sign and no leading space, so "-5" and "+5" fail. The
  // end check refuses "12x", and "007" gives 7.
  std::uint64_t v = 0;
  if (s.empty() || s.size() > 12) return std::nullopt;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || v == 0) return std::nullopt;
  return v;
}

// Starts from a fresh result, so options read before the error are not passed on.
CommandLine fail(std::string message) {
  CommandLine c;
  c.action = CommandLine::Action::Error;
  c.error = std::move(message);
  return c;
}
}  // namespace

CommandLine CommandLine::parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return parse(args);
}

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
  CommandLine c;
  bool help = false, version = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // The value of an option: the next argument, which must exist and not be an option.
    auto value = [&](const char* what) -> std::optional<std::string> {
      // The index moves only on success, which makes the loop skip the value. Only a leading "--"
      // marks an option here, so "-h" after --data-dir is taken as the folder.
      if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0) return std::nullopt;
      return args[++i];
    };
    if (a == "--help" || a == "-h") {
      // Only noted here, so that a bad argument further on still gives an error: "--help --bogus"
      // does not print the help.
      help = true;
    } else if (a == "--version") {
      version = true;
    } else if (a == "--windowed" || a == "--fullscreen") {
      const bool full = a == "--fullscreen";
      // Repeating the same flag is accepted; only the opposite one is refused.
      if (c.fullscreen && *c.fullscreen != full)
        return fail("--windowed and --fullscreen cannot be used together");
      c.fullscreen = full;
    } else if (a == "--developer") {
      c.developer = true;
    } else if (a == "--data-dir") {
      auto v = value("DIR");
      if (!v) return fail("--data-dir needs a folder: --data-dir DIR");
      c.data_dir = *v;
    } else if (a == "--scene") {
      auto v = value("ID");
      if (!v) return fail("--scene needs a screen identifier, e.g. --scene game/Menu");
      c.scene = *v;
    } else if (a == "--difficulty") {
      auto v = value("LEVEL");
      if (!v || !difficulties::find(*v)) return fail("--difficulty needs " + difficulties::keys_in_words());
      c.difficulty = *v;
    } else if (a == "--frames") {
      auto v = value("N");
      auto n = v ? count(*v) : std::nullopt;
      if (!n) return fail("--frames needs a positive whole number of frames");
      c.frames = *n;
    } else if (a == "--screenshot-at") {
      auto v = value("N");
      auto n = v ? count(*v) : std::nullopt;
      if (!n) return fail("--screenshot-at needs a frame number and a file: --screenshot-at N FILE");
      // This second call takes the argument after the number: "--screenshot-at 30 a.png" moves the
      // index by two in all.
      auto file = value("FILE");
      if (!file) return fail("--screenshot-at needs a file after the frame number: --screenshot-at N FILE");
      c.screenshot_frame = *n;
      c.screenshot_file = *file;
    } else {
      return fail("unknown argument '" + a + "'");
    }
  }
  // Zero frames means no limit, so the check is skipped. With --frames 10, frame 10 is accepted
  // and 11 refused; without a screenshot its frame is 0 and passes.
  if (c.frames && c.screenshot_frame > c.frames)
    return fail("--screenshot-at " + std::to_string(c.screenshot_frame) +
                " is after the last frame (--frames " + std::to_string(c.frames) + ")");
  // Help wins when both flags were given.
  if (help)
    c.action = Action::Help;
  else if (version)
    c.action = Action::Version;
  return c;
}

std::string CommandLine::usage(const std::string& program) {
  return "Usage: " + program +
         " [OPTION]...\n"
         "Serve ramen to the customers at your counter.\n"
         "\n"
         "  --windowed              play in a window\n"
         "  --fullscreen            play in full screen\n"
         "  --data-dir DIR          keep saves, settings and screenshots in DIR\n"
         "                          (default: $RAMEN_COUNTER_DATA_DIR, else ~/.local/share/ramen-counter)\n"
         "  --developer             developer tools (overlay, debug log)\n"
         "  --scene ID              start at the screen ID (developer use)\n"
         "  --difficulty LEVEL      start a fresh play-through: " +
         difficulties::keys_in_words() +
         "\n"
         "  --frames N              run N frames, then quit\n"
         "  --screenshot-at N FILE  write the picture after frame N to FILE (PNG)\n"
         "  --version               print the version and quit\n"
         "  --help                  print this help and quit\n";
}

}  // namespace game
