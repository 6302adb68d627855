// The real executable started on hostile data folders: planted links, FIFOs, devices and
// folders, a folder others may write to or that belongs to someone else, a folder already in
// use by another game, one that cannot be made, and no HOME at all. Each start ends in bounded
// time, changes no file outside the data folder, keeps the previous save and says clearly what
// is wrong.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/io/Records.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int exit_code = -1;  // -1: killed or did not exit normally
  bool timed_out = false;
  std::string err;  // standard error
};

struct Launch {
  std::vector<std::string> args;
  std::map<std::string, std::string> env;  // on top of a clean headless environment
  std::vector<std::string> unset;
  fs::path cwd = "/";
  std::optional<uid_t> as_user;  // run under another account (needs privileges)
};

Launch launch(std::vector<std::string> args, const fs::path& home) {
  Launch l;
  l.args = std::move(args);
  l.env["HOME"] = home.string();
  return l;
}

// Starts the executable and collects its standard error; after `seconds` it is killed.
Outcome run_executable(const Launch& l, int seconds = 20) {
  int pipe_fds[2];
  if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipe_fds[1], STDERR_FILENO);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDOUT_FILENO);
    ::dup2(null, STDIN_FILENO);
    for (const char* name : {"RAMEN_COUNTER_DATA_DIR", "XDG_DATA_HOME", "DISPLAY", "WAYLAND_DISPLAY"})
      ::unsetenv(name);
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    ::setenv("RAMEN_COUNTER_RENDERER", "software", 1);
    for (const auto& [k, v] : l.env) ::setenv(k.c_str(), v.c_str(), 1);
    for (const auto& k : l.unset) ::unsetenv(k.c_str());
    if (::chdir(l.cwd.c_str()) != 0) ::_exit(126);
    if (l.as_user && (::setgid(*l.as_user) != 0 || ::setuid(*l.as_user) != 0)) ::_exit(126);
    std::vector<std::string> argv_s{RC_EXECUTABLE};
    argv_s.insert(argv_s.end(), l.args.begin(), l.args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(RC_EXECUTABLE, argv.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  Outcome run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  auto left_ms = [&] {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
               .count()));
  };
  char buf[4096];
  for (;;) {
    pollfd p{pipe_fds[0], POLLIN, 0};
    const int ready = ::poll(&p, 1, left_ms());
    if (ready <= 0) {
      run.timed_out = true;
      break;
    }
    const ssize_t n = ::read(pipe_fds[0], buf, sizeof buf);
    if (n <= 0) break;
    run.err.append(buf, static_cast<size_t>(n));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(pid, &status, run.timed_out ? 0 : WNOHANG);
    if (done == pid) break;
    if (left_ms() == 0) {
      run.timed_out = true;
      ::kill(pid, SIGKILL);
    } else {
      ::poll(nullptr, 0, 5);  // stderr is closed; the process is on its way out
    }
  }
  if (!run.timed_out && WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

fs::path make_temp_dir(const char* stem) {
  std::string templ = (fs::temp_directory_path() / stem).string();
  if (!::mkdtemp(templ.data())) return {};
  return templ;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Every entry under `root` except those under `skip`: its kind, and a file's bytes.
std::map<std::string, std::string> snapshot(const fs::path& root, const fs::path& skip) {
  std::map<std::string, std::string> out;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const fs::path& p = it->path();
    if (p == skip) {
      it.disable_recursion_pending();
      continue;
    }
    const auto st = fs::symlink_status(p);
    std::string what = fs::is_symlink(st)        ? "link " + fs::read_symlink(p).string()
                       : fs::is_regular_file(st) ? "file " + slurp(p)
                       : fs::is_directory(st)    ? "folder"
                                                 : "other";
    out[p.string()] = what;
  }
  return out;
}

void make_device(const fs::path& p) {
  if (::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) fs::create_symlink("/dev/zero", p);
}

class HostileDataFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = make_temp_dir("rc-hostile-run-XXXXXX");
    home_ = make_temp_dir("rc-hostile-home-XXXXXX");
    ASSERT_FALSE(root_.empty());
    ASSERT_FALSE(home_.empty());
    ::chmod(root_.c_str(), 0755);
    fs::create_directory(root_ / "outside");
    std::ofstream(root_ / "outside" / "victim.txt") << "not the game's";
  }
  void TearDown() override {
    fs::remove_all(root_);
    fs::remove_all(home_);
  }
  fs::path root_;
  fs::path home_;
};

TEST_F(HostileDataFolder, TheGameNeverHangsNeverReachesOutsideAndSaysWhatIsWrong) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& data, const fs::path& root)> plant;
    int exit_code;
    std::vector<const char*> says;  // each must be on standard error
    bool runs;                      // the game starts and writes its settings
  };
  const bool root = ::geteuid() == 0;
  std::vector<Case> cases = {
      {"a link at the settings' temporary file",
       [](const fs::path& d, const fs::path& r) {
         fs::create_symlink(r / "outside" / "victim.txt", d / "config.dat.tmp");
       },
       0,
       {"config.dat.tmp", "a symbolic link"},
       true},
      {"a FIFO in place of the settings",
       [](const fs::path& d, const fs::path&) { ::mkfifo((d / "config.dat").c_str(), 0600); },
       0,
       {"config.dat", "a FIFO", "config.dat.corrupt"},
       true},
      {"a folder in place of the settings",
       [](const fs::path& d, const fs::path&) { fs::create_directory(d / "config.dat"); },
       0,
       {"config.dat", "a folder", "config.dat.corrupt"},
       true},
      {"a device in place of the settings",
       [](const fs::path& d, const fs::path&) { make_device(d / "config.dat"); },
       0,
       {"config.dat", "config.dat.corrupt"},
       true},
      {"a link in place of the settings",
       [](const fs::path& d, const fs::path& r) {
         fs::create_symlink(r / "outside" / "victim.txt", d / "config.dat");
       },
       0,
       {"config.dat", "a symbolic link", "config.dat.corrupt"},
       true},
      {"a folder others may write to",
       [](const fs::path& d, const fs::path&) { ::chmod(d.c_str(), 0777); },
       1,
       {"other users may write"},
       false},
      {"a folder in use by another game", nullptr, 1, {"already running"}, false},
  };
  if (root)
    cases.push_back(
        {"a folder of another user",
         [](const fs::path& d, const fs::path&) { EXPECT_EQ(::chown(d.c_str(), 65534, 65534), 0); },
         1,
         {"belongs to another user"},
         false});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path data = root_ / "data";
    fs::remove_all(data);
    fs::create_directory(data);
    ::chmod(data.c_str(), 0700);
    ASSERT_TRUE(
        fw::records::write_file(data / "noodle1.dat", fw::Value::Table{{"savetitle", "NORMAL DEC-24"}}));
    const std::string save_before = slurp(data / "noodle1.dat");
    int lock = -1;
    if (c.plant) {
      c.plant(data, root_);
    } else {  // another game holds the folder
      lock = ::open(data.c_str(), O_RDONLY | O_DIRECTORY);
      ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    }
    const auto outside_before = snapshot(root_, data);
    const auto data_before = snapshot(data, {});

    const Outcome run = run_executable(launch({"--data-dir", data.string(), "--frames", "3"}, home_));
    if (lock >= 0) ::close(lock);

    EXPECT_FALSE(run.timed_out) << "ends in bounded time";
    EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
    for (const char* text : c.says)
      EXPECT_NE(run.err.find(text), std::string::npos) << text << " in:\n" << run.err;
    EXPECT_EQ(snapshot(root_, data), outside_before) << "no file outside the data folder changes";
    EXPECT_EQ(slurp(data / "noodle1.dat"), save_before) << "the previous save is intact";
    if (c.runs) {
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "config.dat")))
          << "fresh settings are written";
    } else {
      EXPECT_EQ(snapshot(data, {}), data_before) << "a refused start touches no file";
    }
  }
}

TEST_F(HostileDataFolder, AFolderThatCannotBeMadeOrNoHomeEndsWithAMessage) {
  // A data folder under a file cannot be made.
  const fs::path under_file = root_ / "outside" / "victim.txt" / "data";
  const auto before = snapshot(root_, {});
  Outcome run = run_executable(launch({"--data-dir", under_file.string(), "--frames", "3"}, home_));
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find("cannot create its data folder"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find(under_file.string()), std::string::npos) << run.err;
  EXPECT_EQ(snapshot(root_, {}), before);

  // No HOME: the account's home folder is used, never the folder the game was started from.
  // Checked under an account whose home does not exist, so nothing of this user's is touched.
  const passwd* nobody = ::getpwnam("nobody");
  if (::geteuid() != 0 || !nobody || fs::exists(nobody->pw_dir))
    GTEST_SKIP() << "needs a user without a home";
  const fs::path cwd = root_ / "started-here";
  fs::create_directory(cwd);
  ::chmod(cwd.c_str(), 0777);  // where a data folder in the current directory would land
  Launch no_home;
  no_home.args = {"--frames", "3"};
  no_home.unset = {"HOME"};
  no_home.cwd = cwd;
  no_home.as_user = nobody->pw_uid;
  run = run_executable(no_home);
  EXPECT_FALSE(run.timed_out);
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find(std::string(nobody->pw_dir) + "/.local/share/ramen-counter"), std::string::npos)
      << run.err;
  EXPECT_TRUE(fs::is_empty(cwd)) << "nothing lands in the current folder";
}

}  // namespace
