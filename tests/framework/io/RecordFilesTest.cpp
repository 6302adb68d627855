/*
 * Exercises record files on a real disk, from plain round trips to damaged files and refused
 * writes. Each test gets its own temporary directory, made before the body runs and deleted
 * afterwards. Records go in through write_file or as raw bytes and come out through read_file,
 * after which the directory and the captured log lines are checked too. The last test drives
 * RecordStore, which turns record names into file paths under one directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "framework/core/Log.h"
#include "framework/io/RecordStore.h"
#include "framework/io/Records.h"

using fw::Value;
using fw::Vec2;
namespace fs = std::filesystem;
namespace records = fw::records;

namespace {

class RecordFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in this buffer, so the string must be writable, and
    // it holds the real directory name only after the call.
    std::string templ = (fs::temp_directory_path() / "rc-records-XXXXXX").string();
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    dir_ = templ;
  }
  void TearDown() override {
    // A test can end while the directory is still read-only, as the skip after chmod 0555 does.
    // Without owner rights remove_all could not delete the entries inside.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  fs::path path(const std::string& name) const { return dir_ / name; }

  static void put(const fs::path& p, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed when this statement ends and a read
    // on the next line sees all the bytes.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    // directory_iterator promises no order, so the names are sorted to compare reliably with an
    // expected list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// The keys are deliberately not alphabetical, here and in "inner", so a reader or writer that
// sorted them would show up. "int" and "real" hold the same number in two kinds, which must stay
// apart.
Value sample() {
  return Value::Table{{"int", 2},
                      {"real", 2.0},
                      {"small", 0.05},
                      {"scale", Vec2{1.01, 1.01}},
                      {"nothing", Value()},
                      {"empty", Value::List{}},
                      {"inner", Value::Table{{"z", "last"}, {"a", true}}}};
}

TEST_F(RecordFiles, WriteThenReadGivesTheSameValueAndLeavesNoTemporaryFile) {
  const fs::path p = path("noodle1.dat");
  ASSERT_TRUE(records::write_file(p, sample()));
  const auto back = records::read_file(p);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, sample());
  EXPECT_EQ(back->as_table().keys(),
            (std::vector<std::string>{"int", "real", "small", "scale", "nothing", "empty", "inner"}));

  ASSERT_TRUE(records::write_file(p, Value("second")));
  EXPECT_EQ(*records::read_file(p), Value("second"));
  // An exact listing also catches a leftover under a name the test could not predict, after both
  // the first write and the overwrite.
  EXPECT_EQ(listing(), std::vector<std::string>{"noodle1.dat"});
}

TEST_F(RecordFiles, MissingFileReadsAsNothingWithoutALogLine) {
  fw::log::Capture log;
  EXPECT_FALSE(records::read_file(path("never.dat")).has_value());
  // A missing parent directory counts as a missing file too, not as an error worth logging.
  EXPECT_FALSE(records::read_file(path("no-such-dir/never.dat")).has_value());
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(RecordFiles, DamagedFilesAreKeptAsideAndLogged) {
  const std::string good = records::encode(sample());
  struct Case {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  // Each case pairs the bytes with a fragment its log line must contain. The oversized one is an
  // otherwise valid empty list padded with 5 MiB of blanks, so only its size can get it refused.
  const Case cases[] = {
      {"corrupt", "this is not a record", "syntax"},
      {"truncated", good.substr(0, good.size() / 2), "syntax"},
      {"empty", "", "syntax"},
      {"oversized", "[" + std::string(5u << 20, ' ') + "]", "larger than"},
      {"too deep", std::string(500, '[') + std::string(500, ']'), "deeper"},
      {"not UTF-8", "{\"name\":\"caf\xe9\"}", "UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path p = path(std::string(c.name) + ".dat");
    put(p, c.bytes);
    fw::log::Capture log;
    EXPECT_FALSE(records::read_file(p).has_value());
    EXPECT_FALSE(fs::exists(p));
    // The suffix goes after the whole name, so "empty.dat" is kept as "empty.dat.corrupt".
    const fs::path kept = p.string() + ".corrupt";
    ASSERT_TRUE(fs::exists(kept));
    EXPECT_EQ(slurp(kept), c.bytes) << "the damaged bytes are kept as they were";
    ASSERT_EQ(log.lines().size(), 1u);
    const std::string& line = log.lines()[0];
    EXPECT_NE(line.find(p.string()), std::string::npos) << line;
    EXPECT_NE(line.find(kept.string()), std::string::npos) << line;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

TEST_F(RecordFiles, AnEarlierCorruptCopyIsNeverReplaced) {
  const fs::path p = path("config.dat");
  // Each failed read moves the file away, so the next round starts with the name free. Round 0
  // takes ".corrupt", and rounds 1 and 2 find it occupied and move on to ".corrupt.1" and
  // ".corrupt.2".
  for (int i = 0; i < 3; ++i) {
    put(p, "broken " + std::to_string(i));
    EXPECT_FALSE(records::read_file(p).has_value());
  }
  EXPECT_EQ(slurp(p.string() + ".corrupt"), "broken 0");
  EXPECT_EQ(slurp(p.string() + ".corrupt.1"), "broken 1");
  EXPECT_EQ(slurp(p.string() + ".corrupt.2"), "broken 2");
  // After a damaged read the game writes a fresh record, which reads normally.
  ASSERT_TRUE(records::write_file(p, Value(1)));
  EXPECT_EQ(*records::read_file(p), Value(1));
}

TEST_F(RecordFiles, FailedWriteLeavesTheOldFileIntact) {
  const fs::path p = path("progress.dat");
  ASSERT_TRUE(records::write_file(p, Value("old")));
  const std::string before = slurp(p);

  {  // a value that cannot be stored faithfully
    fw::log::Capture log;
    EXPECT_FALSE(records::write_file(p, Value(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(log.contains(p.string()));
  }
  EXPECT_EQ(slurp(p), before);
  EXPECT_EQ(listing(), std::vector<std::string>{"progress.dat"});
}

TEST_F(RecordFiles, ReadOnlyDirectoryRefusesTheWriteAndKeepsTheOldFile) {
  const fs::path p = path("noodle2.dat");
  ASSERT_TRUE(records::write_file(p, Value("old")));
  const std::string before = slurp(p);
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  // Checked after the chmod because a privileged user can still write to a 0555 directory, and the
  // refusal expected below would then not happen.
  if (::access(dir_.c_str(), W_OK) == 0) {
    GTEST_SKIP() << "running with privileges that ignore directory permissions";
  }
  EXPECT_FALSE(records::write_file(p, Value("new")));
  EXPECT_EQ(slurp(p), before);
  ::chmod(dir_.c_str(), 0755);
  EXPECT_EQ(listing(), std::vector<std::string>{"noodle2.dat"});
}

TEST_F(RecordFiles, StoreNamesRecordsInItsDirectory) {
  const fw::RecordStore store(dir_ / "data" / "nested");
  EXPECT_EQ(store.path_of("noodle3"), dir_ / "data" / "nested" / "noodle3.dat");
  EXPECT_FALSE(store.exists("noodle3"));
  EXPECT_FALSE(store.read("noodle3").has_value());
  ASSERT_TRUE(store.write("noodle3", sample())) << "the missing directory is created";
  EXPECT_TRUE(store.exists("noodle3"));
  EXPECT_EQ(*store.read("noodle3"), sample());

  // None of these may become a path. An empty path is how path_of reports a refused name, and
  // write, read and exists must turn the same names down.
  for (const char* bad : {"", ".", "..", "../escape", "a/b"}) {
    EXPECT_TRUE(store.path_of(bad).empty()) << bad;
    EXPECT_FALSE(store.write(bad, 1)) << bad;
    EXPECT_FALSE(store.read(bad).has_value()) << bad;
    EXPECT_FALSE(store.exists(bad)) << bad;
  }
  // From data/nested, "../escape" would have landed here, one level above the store's directory.
  EXPECT_FALSE(fs::exists(dir_ / "data" / "escape.dat"));
}

}  // namespace
