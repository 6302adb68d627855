// Platform services of the io folder: the data directory choice, the trash, web addresses,
// folder listing and deletion, PNG writing, and the performance counters.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"
#include "framework/io/Capture.h"
#include "framework/io/OpenUrl.h"
#include "framework/io/PerfCounters.h"
#include "framework/io/Trash.h"
#include "framework/io/UserData.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder under the system temp dir, removed afterwards.
struct TempDir {
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "rc-io-XXXXXX").string();
    path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The overload with an error code does not throw on a failed removal, which matters because an
    // exception leaving a destructor ends the program.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

// The temporary stream is destroyed at the end of the statement, so the text is written and the
// file closed before the function returns.
void write_file(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }

// The application's identity for one test, the earlier one back afterwards.
struct ScopedIdentity {
  // The earlier identity is saved in the initializer list, before the body replaces it; the other
  // way round the destructor would restore the test's own identity.
  explicit ScopedIdentity(fw::AppIdentity id) : before(fw::app_identity()) {
    fw::set_app_identity(std::move(id));
  }
  ~ScopedIdentity() { fw::set_app_identity(before); }
  fw::AppIdentity before;
};

// The sources are passed as arguments, so the table needs no changes to the real environment. The
// expected order is flag, environment, XDG folder, HOME, then the account's home.
TEST(UserData, TheFlagBeatsTheEnvironmentWhichBeatsTheXdgDefault) {
  using S = fw::UserData::Source;
  const ScopedIdentity id({"Test Game", "test-game", "TEST_GAME"});
  struct Case {
    const char* what;
    std::optional<std::string> flag;
    const char* env;
    const char* xdg;
    const char* home;
    const char* account;  // the home folder of the user's account
    fs::path dir;
    S source;
  };
  // A null pointer stands for an unset variable and "" for one set to nothing; both are passed
  // over. Relative XDG and HOME values are passed over as well, so "rel/xdg" with home /home/p
  // gives /home/p/.local/share/test-game. The "test-game" part comes from the identity's second
  // field.
  const Case cases[] = {
      {"flag wins", "/flag/dir", "/env/dir", "/xdg", "/home/p", "/home/p", "/flag/dir", S::Flag},
      {"then the environment", std::nullopt, "/env/dir", "/xdg", "/home/p", "/home/p", "/env/dir",
       S::Environment},
      {"an empty variable is unset", std::nullopt, "", "/xdg", "/home/p", "/home/p", "/xdg/test-game",
       S::Xdg},
      {"xdg data home", std::nullopt, nullptr, "/xdg", "/home/p", "/home/p", "/xdg/test-game", S::Xdg},
      {"a relative xdg is ignored", std::nullopt, nullptr, "rel/xdg", "/home/p", "/home/p",
       "/home/p/.local/share/test-game", S::Home},
      {"home fallback", std::nullopt, nullptr, nullptr, "/home/p", "/home/a",
       "/home/p/.local/share/test-game", S::Home},
      {"an empty flag is no flag", std::string(), "/env/dir", nullptr, "/home/p", "/home/p", "/env/dir",
       S::Environment},
      {"HOME unset: the account's home", std::nullopt, nullptr, nullptr, nullptr, "/home/a",
       "/home/a/.local/share/test-game", S::Account},
      {"HOME empty: the account's home", std::nullopt, nullptr, nullptr, "", "/home/a",
       "/home/a/.local/share/test-game", S::Account},
      {"HOME relative: the account's home", std::nullopt, nullptr, nullptr, "here", "/home/a",
       "/home/a/.local/share/test-game", S::Account},
      {"no home anywhere", std::nullopt, nullptr, nullptr, nullptr, nullptr, "", S::None},
      {"no home, but a flag", "/flag/dir", nullptr, nullptr, nullptr, nullptr, "/flag/dir", S::Flag},
  };
  for (const Case& c : cases) {
    const auto got = fw::UserData::choose(c.flag, c.env, c.xdg, c.home, c.account);
    EXPECT_EQ(got.dir, c.dir) << c.what;
    EXPECT_EQ(got.source, c.source) << c.what;
    // An error text must be present exactly when no folder was found.
    EXPECT_EQ(got.error.empty(), c.source != S::None) << c.what;
  }
  const auto none = fw::UserData::choose(std::nullopt, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(none.error.find("--data-dir"), std::string::npos) << "says what to do: " << none.error;
  // rfind with position 0 can match only at the start, so this asks whether the message begins
  // with the name.
  EXPECT_EQ(none.error.rfind("Test Game cannot tell", 0), 0u) << "names the application: " << none.error;

  // The environment variable is the one the identity names.
  ::setenv("TEST_GAME_DATA_DIR", "/from/env", 1);
  // This overload reads the process environment. The variable's name is the identity's third
  // field, TEST_GAME, followed by _DATA_DIR.
  const auto from_env = fw::UserData::choose(std::nullopt);
  ::unsetenv("TEST_GAME_DATA_DIR");
  EXPECT_EQ(from_env.dir, "/from/env");
  EXPECT_EQ(from_env.source, S::Environment);
}

// The cases share one temporary folder, and each prepares its own subfolder in it. Refusals must
// name the folder and the reason and leave its entries as they were.
TEST(UserData, ClaimsOnlyAFolderOfTheUsersOwnAndOnlyOnce) {
  using P = fw::UserData::Problem;
  TempDir tmp;
  write_file(tmp.path / "a-file");
  struct Case {
    const char* what;
    std::function<fs::path(const fs::path&)> prepare;  // returns the folder to claim
    P problem;
    const char* says;
  };
  // Changing a folder's owner takes privilege, so the case with another user's folder is added
  // only for root.
  const bool root = ::geteuid() == 0;
  std::vector<Case> cases = {
      {"a missing folder is made, private", [](const fs::path& t) { return t / "new" / "data"; }, P::None,
       ""},
      {"an existing folder of one's own",
       [](const fs::path& t) {
         fs::create_directory(t / "mine");
         return t / "mine";
       },
       P::None, ""},
      {"others may write to it",
       [](const fs::path& t) {
         // The mode is set afterwards with chmod, since the umask may strip the write permission
         // for others when the folder is created.
         fs::create_directory(t / "shared");
         ::chmod((t / "shared").c_str(), 0777);
         return t / "shared";
       },
       P::OthersMayWrite, "other users may write"},
      {"a file in the way", [](const fs::path& t) { return t / "a-file"; }, P::NotAFolder, "not a folder"},
      {"under a file", [](const fs::path& t) { return t / "a-file" / "data"; }, P::CannotCreate,
       "cannot create"},
  };
  if (root)  // only a privileged test can make a folder that belongs to someone else
    cases.push_back({"another user's folder",
                     [](const fs::path& t) {
                       fs::create_directory(t / "theirs");
                       // Root has user id 0, so any other id makes the folder foreign to this
                       // process.
                       EXPECT_EQ(::chown((t / "theirs").c_str(), 65534, 65534), 0);
                       return t / "theirs";
                     },
                     P::NotOwned, "belongs to another user"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path dir = c.prepare(tmp.path);
    // Taken before the claim, so that a refused claim can be shown to have added or removed
    // nothing.
    const auto before = fw::UserData::list_entries(dir);
    const auto claim = fw::UserData::claim(dir);
    EXPECT_EQ(claim.problem, c.problem) << claim.message;
    if (c.problem == P::None) {
      // Each successful claim replaces the current data folder, so dir() must follow the latest
      // one.
      EXPECT_EQ(fw::UserData::dir(), dir);
      struct stat st;
      ASSERT_EQ(::stat(dir.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & S_IWOTH, 0u);
    } else {
      EXPECT_NE(claim.message.find(c.says), std::string::npos) << claim.message;
      EXPECT_NE(claim.message.find(dir.string()), std::string::npos) << claim.message;
      EXPECT_EQ(fw::UserData::list_entries(dir), before) << "nothing is touched";
    }
  }

  // The first case made this folder. The mask 077 covers the group's and others' bits: mode 0700
  // leaves 0, while 0750 would leave 050 and fail.
  struct stat made;
  ASSERT_EQ(::stat((tmp.path / "new" / "data").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & 077, 0u) << "a folder the game makes is private to the user";

  // A folder locked by another game (another open of it, as another process would hold).
  fs::create_directory(tmp.path / "busy");
  // flock ties a lock to the open file description and not to the process, so a second open here
  // conflicts just as another game's would.
  const int other = ::open((tmp.path / "busy").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(other, 0);
  // LOCK_NB returns an error at once if the lock is held, so the test cannot hang here.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  const auto busy = fw::UserData::claim(tmp.path / "busy");
  EXPECT_EQ(busy.problem, P::InUse);
  EXPECT_NE(busy.message.find("already running"), std::string::npos) << busy.message;
  ::close(other);
  EXPECT_TRUE(fw::UserData::claim(tmp.path / "busy")) << "free again once the other game ends";
  // The game's own lock is still held at this point. A claim that simply opened the folder and
  // locked it again would collide with that lock and report InUse.
  EXPECT_TRUE(fw::UserData::claim(tmp.path / "busy")) << "claiming one's own folder again is fine";
}

TEST(UserData, ListsAndDeletesFilesAndSaysWhenItCannot) {
  TempDir tmp;
  write_file(tmp.path / "b.png");
  write_file(tmp.path / "a.png");
  fs::create_directory(tmp.path / "frames");
  // b.png was made first, so this also shows that names come back sorted. Folders are left out
  // here, while list_entries includes them with a trailing slash.
  EXPECT_EQ(*fw::UserData::list_files(tmp.path), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(*fw::UserData::list_entries(tmp.path), (std::vector<std::string>{"a.png", "b.png", "frames/"}));
  EXPECT_FALSE(fw::UserData::list_files(tmp.path / "missing").has_value());

  fw::log::Capture log;
  EXPECT_TRUE(fw::UserData::delete_file(tmp.path / "a.png"));
  EXPECT_FALSE(fs::exists(tmp.path / "a.png"));
  // Deleting a file that is already gone counts as a failure.
  EXPECT_FALSE(fw::UserData::delete_file(tmp.path / "a.png"));
  EXPECT_FALSE(fw::UserData::delete_file(tmp.path / "frames")) << "a folder is never deleted";
  EXPECT_TRUE(fs::exists(tmp.path / "frames"));
  EXPECT_TRUE(log.contains("a.png"));
}

TEST(Trash, MovesAFileIntoTheUsersTrashWithItsInfo) {
  // GIO reads HOME and XDG_DATA_HOME once, so this test sets them before its first GIO call.
  TempDir home;
  // The value is copied into a string because setenv may invalidate the pointer that getenv
  // returned.
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.path.c_str(), 1);
  // This puts the trash at share/Trash inside the temporary folder, so the real user's trash is
  // not touched. Moved files go to its "files" folder and their descriptions to "info".
  setenv("XDG_DATA_HOME", (home.path / "share").c_str(), 1);
  fs::create_directories(home.path / "share");
  const fs::path save = home.path / "noodle2.dat";
  write_file(save, "{\"savetitle\":\"2 - HARD JUL-3\"}");

  ASSERT_TRUE(fw::Trash::move_to_trash(save, home.path));
  EXPECT_FALSE(fs::exists(save));
  const fs::path trash = home.path / "share" / "Trash";
  EXPECT_TRUE(fs::exists(trash / "files" / "noodle2.dat"));
  std::ifstream info(trash / "info" / "noodle2.dat.trashinfo");
  std::string text((std::istreambuf_iterator<char>(info)), {});
  EXPECT_NE(text.find("[Trash Info]"), std::string::npos);
  EXPECT_NE(text.find("noodle2.dat"), std::string::npos);

  fw::log::Capture log;
  EXPECT_FALSE(fw::Trash::move_to_trash(save, home.path)) << "the file is gone now";
  EXPECT_FALSE(fw::Trash::move_to_trash("noodle3.dat", home.path)) << "a relative path is refused";
  EXPECT_TRUE(log.contains("noodle3.dat"));

  // Only a regular file directly inside the folder; everything else stays where it is.
  const fs::path data = home.path / "data";
  fs::create_directories(data / "sub");
  write_file(data / "sub" / "noodle1.dat");
  write_file(home.path / "outside.dat");
  fs::create_symlink(home.path / "outside.dat", data / "link.dat");
  fs::create_directory(data / "folder.dat");
  // The two paths with ".." and "." lead to entries that exist, so they are refused for their form
  // or for what they name, not for being missing. Each refusal must also log the path as it was
  // given.
  const fs::path refused[] = {
      data / "folder.dat",           // a folder
      data / "link.dat",             // a link (and what it points to)
      data / "sub" / "noodle1.dat",  // not directly inside
      data / ".." / "outside.dat",   // ".." left in
      data / "." / "link.dat",       // "." left in
      home.path / "outside.dat",     // another folder
      data,                          // the folder itself
  };
  for (const fs::path& p : refused) {
    EXPECT_FALSE(fw::Trash::move_to_trash(p, data)) << p;
    EXPECT_TRUE(log.contains(p.string())) << p;
  }
  for (const fs::path& p : {data / "folder.dat", data / "sub" / "noodle1.dat", home.path / "outside.dat"})
    EXPECT_TRUE(fs::exists(p)) << p;
  // exists() would follow the link and report on outside.dat, so the link is checked by its own
  // type.
  EXPECT_TRUE(fs::is_symlink(data / "link.dat"));
  // The file outside could have been reached through the link, through ".." or by its own path;
  // none of them may put it in the trash.
  EXPECT_FALSE(fs::exists(trash / "files" / "outside.dat"));
  setenv("HOME", old_home.c_str(), 1);
  unsetenv("XDG_DATA_HOME");
}

TEST(OpenUrl, OpensOnlyHttpAndHttpsAddressesAsOneArgument) {
  struct Case {
    const char* url;
    bool opened;
  };
  const Case cases[] = {
      {"https://example.org/ramen", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c#d", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-dangerous-option", false},
      {"--help https://example.org", false},
      {"ftp://example.org", false},
      {"https://", false},
      {"https:///path-only", false},
      {"https://exa mple.org", false},
      {"https://example.org/\nsecond-line", false},
      {"", false},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> launched;
    fw::log::Capture log;
    // The launcher is passed in, so no browser starts; it records the argument list it would have
    // been run with.
    const bool ok = fw::OpenUrl::open_with(c.url, [&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
    EXPECT_EQ(ok, c.opened) << c.url;
    if (c.opened) {
      ASSERT_EQ(launched.size(), 1u) << c.url;
      // The address is handed over unchanged, upper case included, as the single argument after
      // the program name. No shell has to split or interpret it.
      EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
    } else {
      EXPECT_TRUE(launched.empty()) << c.url;
      EXPECT_TRUE(log.contains("not opening")) << c.url;
    }
  }
  fw::log::Capture log;
  EXPECT_FALSE(fw::OpenUrl::open_with("https://example.org", [](const auto&) { return false; }))
      << "a launcher that cannot start is a failure, not a success";
  EXPECT_TRUE(log.contains("could not open"));
}

TEST(Capture, ABottomUpFrameIsWrittenUpright) {
  TempDir tmp;
  // Two rows as a GL-style read-back delivers them: the bottom (blue) row first.
  fw::Image frame(2, 2);
  // With this flag, row 0 in memory is the bottom of the picture, so pixel(x, 0) below fills the
  // bottom row. Bytes 0, 2 and 3 of a pixel are red, blue and alpha.
  frame.bottom_up = true;
  for (int x = 0; x < 2; ++x) {
    std::uint8_t* bottom = frame.pixel(x, 0);
    bottom[2] = 255, bottom[3] = 255;
    std::uint8_t* top = frame.pixel(x, 1);
    top[0] = 255, top[3] = 255;
  }
  ASSERT_TRUE(fw::save_png(frame, tmp.path / "shot.png"));
  auto back = fw::load_image(tmp.path / "shot.png");
  ASSERT_TRUE(back.has_value());
  // The loaded picture counts rows from the top, so row 0 here was row 1 in the frame.
  EXPECT_EQ(back->pixel(0, 0)[0], 255) << "the top row is red";
  EXPECT_EQ(back->pixel(0, 1)[2], 255) << "the bottom row is blue";
  EXPECT_FALSE(back->has_alpha) << "an opaque frame is written without alpha";

  frame.has_alpha = true;
  // Row 1 in memory is the top row, so the cleared pixel (1, 1) must come back at (1, 0).
  frame.pixel(1, 1)[3] = 0;
  ASSERT_TRUE(fw::save_png(frame, tmp.path / "clear.png"));
  back = fw::load_image(tmp.path / "clear.png");
  EXPECT_TRUE(back->has_alpha);
  EXPECT_EQ(back->pixel(1, 0)[3], 0) << "transparency survives, upright";

  fw::log::Capture log;
  EXPECT_FALSE(fw::save_png(frame, tmp.path / "no-such-dir" / "x.png"));
  // An image without pixels is refused as well, although its folder exists.
  EXPECT_FALSE(fw::save_png(fw::Image{}, tmp.path / "empty.png"));
}

TEST(Capture, AScreenshotThatCannotBeWrittenIsNotTakenAndReplacesNothing) {
  TempDir tmp;
  fw::Image frame(4, 4);
  for (auto& b : frame.pixels) b = 200;
  // An earlier picture stays whole when the new one cannot be written.
  ASSERT_TRUE(fw::save_png(frame, tmp.path / "shot.png"));
  // The size is compared again at the end, to show that the failed writes left this picture alone.
  const auto before = fs::file_size(tmp.path / "shot.png");
  fs::create_directory(tmp.path / "folder.png");
  ::mkfifo((tmp.path / "pipe.png").c_str(), 0600);
  write_file(tmp.path / "other.txt", "other");
  fs::create_symlink(tmp.path / "other.txt", tmp.path / "link.png");
  fw::log::Capture log;
  // /dev/full accepts an open but fails writes as if the disk were full. Opening a FIFO for
  // writing normally waits for a reader, so code that opened pipe.png that way would hang here.
  for (const fs::path& p :
       {fs::path("/dev/full"), tmp.path / "folder.png", tmp.path / "pipe.png", tmp.path / "link.png"}) {
    EXPECT_FALSE(fw::save_png(frame, p)) << p;
    EXPECT_TRUE(log.contains(p.string())) << p;
  }
  EXPECT_TRUE(fs::is_character_file("/dev/full")) << "the device is left as it was";
  EXPECT_TRUE(fs::is_directory(tmp.path / "folder.png"));
  EXPECT_TRUE(fs::is_fifo(tmp.path / "pipe.png"));
  std::ifstream other(tmp.path / "other.txt");
  // The link's target must keep its text, which shows that the picture was not written through the
  // link.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(other)), {}), "other");
  EXPECT_EQ(fs::file_size(tmp.path / "shot.png"), before);
  // The whole folder is compared, so a leftover temporary file would show up under any name.
  EXPECT_EQ(*fw::UserData::list_entries(tmp.path),
            (std::vector<std::string>{"folder.png/", "link.png", "other.txt", "pipe.png", "shot.png"}))
      << "no temporary file is left";
}

TEST(PerfCounters, ReadsTheFrameworksTalliesAndTheProcessMemory) {
  using C = fw::PerfCounters::Counter;
  // The spaces after the tab are skipped and the kB unit multiplies by 1024: 2048 kB becomes
  // 2097152 bytes. A field without a unit, such as Threads, is returned as it stands.
  EXPECT_EQ(fw::PerfCounters::status_field("Name:\tx\nVmRSS:\t  2048 kB\nThreads:\t3\n", "VmRSS"),
            2048 * 1024);
  EXPECT_EQ(fw::PerfCounters::status_field("Threads:\t3\n", "Threads"), 3);
  // The name has to match up to the colon, so VmRSSx is not taken for VmRSS; -1 means not found.
  EXPECT_EQ(fw::PerfCounters::status_field("VmRSSx:\t1 kB\n", "VmRSS"), -1);

  // The tallies belong to the whole process and may already hold something, so the test compares
  // against this starting value and takes its own additions back at the end.
  const double textures = fw::PerfCounters::read(C::TextureMemory);
  fw::PerfCounters::add_texture_bytes(4096);
  fw::PerfCounters::add_video_bytes(1000);
  fw::PerfCounters::add_resources(2);
  fw::PerfCounters::set_source(C::Objects, [] { return 10.0; });
  EXPECT_EQ(fw::PerfCounters::read(C::TextureMemory), textures + 4096);
  // Video memory includes the textures: 4096 + 1000 = 5096 bytes were added. Other video memory
  // may already be counted, hence at least and not equal.
  EXPECT_GE(fw::PerfCounters::read(C::VideoMemory), textures + 5096);
  EXPECT_EQ(fw::PerfCounters::read(C::Objects), 10.0 + fw::PerfCounters::read(C::Resources))
      << "objects count the live nodes and the loaded resources";

  // 8 << 20 is 8 MiB. Filling the block with ones writes to its pages, so the memory is really in
  // use and not merely reserved.
  std::vector<char> block(8 << 20, 1);
  const auto snap = fw::PerfCounters::snapshot();
  // The snapshot is indexed by the counter's numeric value.
  EXPECT_GT(snap[static_cast<int>(C::DynamicMemory)], 8 << 20);
  EXPECT_GE(snap[static_cast<int>(C::DynamicMemoryMax)], snap[static_cast<int>(C::DynamicMemory)]);
  EXPECT_GT(snap[static_cast<int>(C::StaticMemory)], 0);
  // clear() alone keeps the capacity; shrink_to_fit asks for the memory to be released, so the
  // next check can tell a peak from a current value.
  block.clear();
  block.shrink_to_fit();
  EXPECT_GE(fw::PerfCounters::read(C::DynamicMemoryMax), 8 << 20) << "the peak stays after a free";
  // Negative amounts undo the additions above, and the null source removes the fixed count of 10,
  // so later tests in this process do not see them.
  fw::PerfCounters::add_texture_bytes(-4096);
  fw::PerfCounters::add_video_bytes(-1000);
  fw::PerfCounters::add_resources(-2);
  fw::PerfCounters::set_source(C::Objects, nullptr);
}

}  // namespace
