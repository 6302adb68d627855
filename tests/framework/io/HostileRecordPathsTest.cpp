// The record code against things planted in the data folder: links, FIFOs, devices and folders
// at a record's path or at its temporary file. None may hang a read, be written through, change
// a file outside the folder or cost the player the previous save.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/core/Log.h"
#include "framework/core/Notice.h"
#include "framework/io/RecordStore.h"
#include "framework/io/Records.h"

namespace fs = std::filesystem;
namespace records = fw::records;
using fw::Value;

// The folder fsync can be made to fail, to see that the failure is reported. Every other call
// goes to the C library's fsync.
namespace {
// Shared by the replacement fsync and the test that switches it on; TearDown clears it, so a
// failed assertion cannot leave it set for later tests.
bool g_fail_folder_sync = false;
}

// A definition in the test program takes precedence over the C library's when calls are bound, so
// the record code's syncs arrive here too. Only descriptors of folders fail; syncing the file
// itself still works, which confines the error to the last step of a write.
extern "C" int fsync(int fd) {
  struct stat st;
  if (g_fail_folder_sync && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    errno = EIO;
    return -1;
  }
  using Fn = int (*)(int);
  // RTLD_NEXT finds the definition after this one. Calling fsync by name would come straight back
  // here and recurse.
  static Fn real = reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

namespace {

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path make_temp_dir(const char* stem) {
  std::string templ = (fs::temp_directory_path() / stem).string();
  // mkdtemp replaces the X's inside the string, so templ already holds the final name when it is
  // returned. An empty path means failure, which SetUp checks.
  if (!::mkdtemp(templ.data())) return {};
  return templ;
}

// A character device: a real one where this user may make one, otherwise a link to one.
void make_device(const fs::path& p) {
  // Reading /dev/zero never reaches an end, so code that read through it would run into the
  // deadline rather than finish with odd content.
  if (::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 5)) != 0) fs::create_symlink("/dev/zero", p);
}

// Runs `body` with a deadline: a blocking open or read ends the test program with SIGALRM
// instead of hanging it.
void within_seconds(unsigned seconds, const std::function<void()>& body) {
  ::alarm(seconds);
  // A failed ASSERT inside the body returns from the body only, so the alarm is still cancelled
  // afterwards.
  body();
  ::alarm(0);
}

class HostileRecordPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = make_temp_dir("rc-hostile-XXXXXX");
    outside_ = make_temp_dir("rc-outside-XXXXXX");
    ASSERT_FALSE(dir_.empty());
    ASSERT_FALSE(outside_.empty());
    std::ofstream(victim()) << "not yours";
    fw::notice::forget_told();
  }
  void TearDown() override {
    // remove_all deletes a link itself and not its target, so clearing this folder leaves the
    // victim in the other one alone. The loop in the first test relies on this as well.
    fs::remove_all(dir_);
    fs::remove_all(outside_);
    g_fail_folder_sync = false;
    fw::notice::forget_told();
  }
  fs::path victim() const { return outside_ / "victim.txt"; }

  fs::path dir_;
  fs::path outside_;
};

// Each case plants one obstacle, reads under a deadline, writes over it and reads again.
// Afterwards the record must be a regular file, the temporary name free and the victim unchanged.
TEST_F(HostileRecordPaths, NothingPlantedIsFollowedBlockedOnOrLost) {
  enum class At { Record, Temporary };
  struct Case {
    const char* what;
    At at;
    std::function<void(const fs::path&, const fs::path& victim)> plant;
    // What a stat of the kept copy must show (the obstacle is kept as it was, not replaced).
    std::function<bool(const fs::path&)> kept_is;
  };
  // symlink_status describes the link itself; plain status would follow it and report the target's
  // type.
  auto is_link = [](const fs::path& p) { return fs::is_symlink(fs::symlink_status(p)); };
  auto is_fifo = [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); };
  auto is_folder = [](const fs::path& p) { return fs::is_directory(fs::symlink_status(p)); };
  // A link counts too, because make_device falls back to one when mknod is not permitted.
  auto is_device = [](const fs::path& p) {
    const auto st = fs::symlink_status(p);
    return fs::is_character_file(st) || fs::is_symlink(st);
  };
  const Case cases[] = {
      {"a link to another file at the temporary file", At::Temporary,
       [](const fs::path& p, const fs::path& v) { fs::create_symlink(v, p); }, nullptr},
      {"a link to a missing file at the temporary file", At::Temporary,
       [](const fs::path& p, const fs::path& v) { fs::create_symlink(v.parent_path() / "new.txt", p); },
       nullptr},
      {"a FIFO at the temporary file", At::Temporary,
       [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); }, nullptr},
      {"a folder at the temporary file", At::Temporary,
       [](const fs::path& p, const fs::path&) { fs::create_directory(p); }, is_folder},
      {"a device at the temporary file", At::Temporary,
       [](const fs::path& p, const fs::path&) { make_device(p); }, nullptr},
      {"a link to another file at the record", At::Record,
       [](const fs::path& p, const fs::path& v) { fs::create_symlink(v, p); }, is_link},
      {"a FIFO at the record", At::Record,
       [](const fs::path& p, const fs::path&) { ::mkfifo(p.c_str(), 0600); }, is_fifo},
      {"a folder at the record", At::Record,
       [](const fs::path& p, const fs::path&) {
         fs::create_directory(p);
         std::ofstream(p / "inside.txt") << "kept";
       },
       is_folder},
      {"a device at the record", At::Record, [](const fs::path& p, const fs::path&) { make_device(p); },
       is_device},
  };
  const std::string victim_before = slurp(victim());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    const fw::RecordStore store(dir_);
    const fs::path record = store.path_of("config");
    // Only these cases have an earlier save to protect. In the others the obstacle itself sits at
    // the record's path.
    if (c.at == At::Temporary) {
      ASSERT_TRUE(store.write("config", Value("previous")));
    }
    const fs::path planted = c.at == At::Record ? record : fs::path(record.string() + ".tmp");
    c.plant(planted, victim());

    fw::log::Capture log;
    within_seconds(5, [&] {
      const auto read = store.read("config");
      if (c.at == At::Temporary) {
        ASSERT_TRUE(read.has_value()) << "the previous save is intact";
        EXPECT_EQ(*read, Value("previous"));
      } else {
        EXPECT_FALSE(read.has_value()) << "never read through";
        EXPECT_TRUE(log.contains(record.string())) << "reported, naming the file";
      }
      // The write has to clear the obstacle by itself; the read after it proves that the new value
      // really sits at the record's path.
      EXPECT_TRUE(store.write("config", Value("next")));
      EXPECT_EQ(store.read("config"), Value("next"));
    });
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(record)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(record.string() + ".tmp"))) << "no temporary file is left";
    if (c.kept_is) {
      // The suffix goes after the planted name, so an obstacle at the temporary file ends in
      // ".tmp.corrupt" and one at the record in ".corrupt". Cases with a null kept_is make no
      // demand about a kept copy.
      const fs::path kept = planted.string() + ".corrupt";
      EXPECT_TRUE(c.kept_is(kept)) << "kept aside as it was";
      EXPECT_TRUE(log.contains(kept.string()));
    }
    EXPECT_EQ(slurp(victim()), victim_before) << "nothing outside the folder changes";
    // Opening the dangling link for writing with creation allowed would have made this file.
    EXPECT_FALSE(fs::exists(outside_ / "new.txt"));
  }
}

TEST_F(HostileRecordPaths, AnObstacleThatCannotBeMovedFailsTheSaveAndTellsThePlayerOnce) {
  const fw::RecordStore store(dir_);
  const fs::path record = store.path_of("noodle2");
  fs::create_directory(record);
  // Every name it could be kept under is taken already.
  std::ofstream(record.string() + ".corrupt") << "";
  // Together with the plain ".corrupt" this takes 1000 names, up to ".corrupt.999". A folder
  // cannot be replaced by renaming a file onto it, so with no name left to move it to, the save
  // has to fail.
  for (int i = 1; i < 1000; ++i) std::ofstream(record.string() + ".corrupt." + std::to_string(i)) << "";
  std::vector<std::string> told;
  const auto previous = fw::notice::set_handler([&](std::string_view text) { told.emplace_back(text); });
  fw::log::Capture log;
  EXPECT_FALSE(store.write("noodle2", Value(1)));
  // The value differs but the record is the same, so this second failure must not tell the player
  // again.
  EXPECT_FALSE(store.write("noodle2", Value(2)));
  fw::notice::set_handler(previous);
  ASSERT_EQ(told.size(), 1u) << "told once, however often it fails";
  EXPECT_NE(told[0].find(record.string()), std::string::npos) << told[0];
  EXPECT_TRUE(fs::is_directory(record)) << "left where it was";
  EXPECT_FALSE(fs::exists(record.string() + ".tmp"));
}

TEST_F(HostileRecordPaths, AFailedSyncOfTheFolderIsReported) {
  const fs::path p = dir_ / "noodle1.dat";
  // The first write runs with working syncs, so the failure below can only come from the switch.
  ASSERT_TRUE(records::write_file(p, Value("old")));
  g_fail_folder_sync = true;
  fw::log::Capture log;
  // The test checks the result and the log but not which value the record then holds.
  EXPECT_FALSE(records::write_file(p, Value("new"))) << "not reported as written";
  EXPECT_TRUE(log.contains("synced")) << (log.lines().empty() ? "" : log.lines().back());
  EXPECT_TRUE(log.contains(p.string()));
}

}  // namespace
