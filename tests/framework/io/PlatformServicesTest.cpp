// Platform services of the io folder: the data directory choice, the trash, web addresses,
// folder listing and deletion, PNG writing, and the performance counters.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>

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
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

void write_file(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }

TEST(UserData, TheFlagBeatsTheEnvironmentWhichBeatsTheXdgDefault) {
  using S = fw::UserData::Source;
  struct Case {
    const char* what;
    std::optional<std::string> flag;
    const char* env;
    const char* xdg;
    const char* home;
    fs::path dir;
    S source;
  };
  const Case cases[] = {
      {"flag wins", "/flag/dir", "/env/dir", "/xdg", "/home/p", "/flag/dir", S::Flag},
      {"then the environment", std::nullopt, "/env/dir", "/xdg", "/home/p", "/env/dir", S::Environment},
      {"an empty variable is unset", std::nullopt, "", "/xdg", "/home/p", "/xdg/ramen-counter", S::Xdg},
      {"xdg data home", std::nullopt, nullptr, "/xdg", "/home/p", "/xdg/ramen-counter", S::Xdg},
      {"a relative xdg is ignored", std::nullopt, nullptr, "rel/xdg", "/home/p",
       "/home/p/.local/share/ramen-counter", S::Home},
      {"home fallback", std::nullopt, nullptr, nullptr, "/home/p", "/home/p/.local/share/ramen-counter",
       S::Home},
      {"an empty flag is no flag", std::string(), "/env/dir", nullptr, "/home/p", "/env/dir", S::Environment},
  };
  for (const Case& c : cases) {
    const auto got = fw::UserData::choose(c.flag, c.env, c.xdg, c.home);
    EXPECT_EQ(got.dir, c.dir) << c.what;
    EXPECT_EQ(got.source, c.source) << c.what;
  }
}

TEST(UserData, ListsAndDeletesFilesAndSaysWhenItCannot) {
  TempDir tmp;
  write_file(tmp.path / "b.png");
  write_file(tmp.path / "a.png");
  fs::create_directory(tmp.path / "frames");
  EXPECT_EQ(*fw::UserData::list_files(tmp.path), (std::vector<std::string>{"a.png", "b.png"}));
  EXPECT_EQ(*fw::UserData::list_entries(tmp.path), (std::vector<std::string>{"a.png", "b.png", "frames/"}));
  EXPECT_FALSE(fw::UserData::list_files(tmp.path / "missing").has_value());

  fw::log::Capture log;
  EXPECT_TRUE(fw::UserData::delete_file(tmp.path / "a.png"));
  EXPECT_FALSE(fs::exists(tmp.path / "a.png"));
  EXPECT_FALSE(fw::UserData::delete_file(tmp.path / "a.png"));
  EXPECT_FALSE(fw::UserData::delete_file(tmp.path / "frames")) << "a folder is never deleted";
  EXPECT_TRUE(fs::exists(tmp.path / "frames"));
  EXPECT_TRUE(log.contains("a.png"));
}

TEST(Trash, MovesAFileIntoTheUsersTrashWithItsInfo) {
  // GIO reads HOME and XDG_DATA_HOME once, so this test sets them before its first GIO call.
  TempDir home;
  const std::string old_home = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.path.c_str(), 1);
  setenv("XDG_DATA_HOME", (home.path / "share").c_str(), 1);
  fs::create_directories(home.path / "share");
  const fs::path save = home.path / "noodle2.dat";
  write_file(save, "{\"savetitle\":\"2 - HARD JUL-3\"}");

  ASSERT_TRUE(fw::Trash::move_to_trash(save));
  EXPECT_FALSE(fs::exists(save));
  const fs::path trash = home.path / "share" / "Trash";
  EXPECT_TRUE(fs::exists(trash / "files" / "noodle2.dat"));
  std::ifstream info(trash / "info" / "noodle2.dat.trashinfo");
  std::string text((std::istreambuf_iterator<char>(info)), {});
  EXPECT_NE(text.find("[Trash Info]"), std::string::npos);
  EXPECT_NE(text.find("noodle2.dat"), std::string::npos);

  fw::log::Capture log;
  EXPECT_FALSE(fw::Trash::move_to_trash(save)) << "the file is gone now";
  EXPECT_FALSE(fw::Trash::move_to_trash("noodle3.dat")) << "a relative path is refused";
  EXPECT_TRUE(log.contains("noodle3.dat"));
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
    const bool ok = fw::OpenUrl::open_with(c.url, [&](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return true;
    });
    EXPECT_EQ(ok, c.opened) << c.url;
    if (c.opened) {
      ASSERT_EQ(launched.size(), 1u) << c.url;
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
  EXPECT_EQ(back->pixel(0, 0)[0], 255) << "the top row is red";
  EXPECT_EQ(back->pixel(0, 1)[2], 255) << "the bottom row is blue";
  EXPECT_FALSE(back->has_alpha) << "an opaque frame is written without alpha";

  frame.has_alpha = true;
  frame.pixel(1, 1)[3] = 0;
  ASSERT_TRUE(fw::save_png(frame, tmp.path / "clear.png"));
  back = fw::load_image(tmp.path / "clear.png");
  EXPECT_TRUE(back->has_alpha);
  EXPECT_EQ(back->pixel(1, 0)[3], 0) << "transparency survives, upright";

  fw::log::Capture log;
  EXPECT_FALSE(fw::save_png(frame, tmp.path / "no-such-dir" / "x.png"));
  EXPECT_FALSE(fw::save_png(fw::Image{}, tmp.path / "empty.png"));
}

TEST(PerfCounters, ReadsTheFrameworksTalliesAndTheProcessMemory) {
  using C = fw::PerfCounters::Counter;
  EXPECT_EQ(fw::PerfCounters::status_field("Name:\tx\nVmRSS:\t  2048 kB\nThreads:\t3\n", "VmRSS"),
            2048 * 1024);
  EXPECT_EQ(fw::PerfCounters::status_field("Threads:\t3\n", "Threads"), 3);
  EXPECT_EQ(fw::PerfCounters::status_field("VmRSSx:\t1 kB\n", "VmRSS"), -1);

  const double textures = fw::PerfCounters::read(C::TextureMemory);
  fw::PerfCounters::add_texture_bytes(4096);
  fw::PerfCounters::add_video_bytes(1000);
  fw::PerfCounters::add_resources(2);
  fw::PerfCounters::set_source(C::Objects, [] { return 10.0; });
  EXPECT_EQ(fw::PerfCounters::read(C::TextureMemory), textures + 4096);
  EXPECT_GE(fw::PerfCounters::read(C::VideoMemory), textures + 5096);
  EXPECT_EQ(fw::PerfCounters::read(C::Objects), 10.0 + fw::PerfCounters::read(C::Resources))
      << "objects count the live nodes and the loaded resources";

  std::vector<char> block(8 << 20, 1);
  const auto snap = fw::PerfCounters::snapshot();
  EXPECT_GT(snap[static_cast<int>(C::DynamicMemory)], 8 << 20);
  EXPECT_GE(snap[static_cast<int>(C::DynamicMemoryMax)], snap[static_cast<int>(C::DynamicMemory)]);
  EXPECT_GT(snap[static_cast<int>(C::StaticMemory)], 0);
  block.clear();
  block.shrink_to_fit();
  EXPECT_GE(fw::PerfCounters::read(C::DynamicMemoryMax), 8 << 20) << "the peak stays after a free";
  fw::PerfCounters::add_texture_bytes(-4096);
  fw::PerfCounters::add_video_bytes(-1000);
  fw::PerfCounters::add_resources(-2);
  fw::PerfCounters::set_source(C::Objects, nullptr);
}

}  // namespace
