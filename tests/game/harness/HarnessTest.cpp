// The harness the tests and benchmarks run the game on.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/harness/Harness.h"

namespace fs = std::filesystem;

namespace {

// TMPDIR pointed at `value` while it lives, as it was after.
class TmpDirSetTo {
 public:
  explicit TmpDirSetTo(const char* value) {
    if (const char* old = ::getenv("TMPDIR")) old_ = old;
    ::setenv("TMPDIR", value, 1);
  }
  ~TmpDirSetTo() {
    if (old_)
      ::setenv("TMPDIR", old_->c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> old_;
};

TEST(Harness, WithoutADataFolderItIsNotOkAndWritesNothingWhereItRuns) {
  const game::harness::TempFolder cwd("rc-harness-cwd");
  ASSERT_TRUE(cwd.ok());
  const fs::path old_cwd = fs::current_path();
  fs::current_path(cwd.path());
  {
    // No folder can be made under /proc, not even by root.
    const TmpDirSetTo unwritable("/proc/1");
    game::harness::Harness harness;
    EXPECT_FALSE(harness.ok());
    EXPECT_TRUE(harness.data_dir().empty());
  }
  fs::current_path(old_cwd);
  EXPECT_TRUE(fs::is_empty(cwd.path())) << "the game's files were written where the harness ran";
}

}  // namespace
