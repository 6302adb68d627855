// Saves survive the process dying at any moment. A child process saves the four slots in turn,
// as the automatic save does, each time with a new play clock; it is killed with SIGKILL at a
// random moment, again and again. After every kill each slot loads through the game's own
// checks and holds either the state of its last finished save or that of the save cut short.
// A few dozen kills run in every test run; RC_SOAK_LONG=1 runs a thousand.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "framework/core/Rng.h"
#include "game/ServicesFixture.h"

namespace gametest {
namespace {

int kills_to_run() { return std::getenv("RC_SOAK_LONG") ? 1000 : 50; }

std::string slot_name(int slot) { return "noodle" + std::to_string(slot); }

// What the parent learned from one child: per slot, the last save it finished and the one it
// had begun when it died (0: none).
struct Journal {
  std::array<long, 5> done{};
  std::array<long, 5> begun{};
  long last = 0;
};

void read_journal(int fd, Journal& j) {
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  std::istringstream in(text);
  char kind = 0;
  int slot = 0;
  long i = 0;
  // A line cut short by the kill is simply not read.
  while (in >> kind >> slot >> i) {
    if (slot < 1 || slot > 4) continue;
    if (kind == 'B') j.begun[slot] = i;
    if (kind == 'D') j.done[slot] = i, j.begun[slot] = 0;
    j.last = std::max(j.last, i);
  }
}

class SaveKillSoak : public ServicesTest {};

TEST_F(SaveKillSoak, EverySlotLoadsAsBeforeOrAfterTheSaveCutShort) {
  g().reset_global();
  g().game_mode("normal");
  fw::Rng rng(777);
  Journal journal;
  int cut_short = 0;
  const int kills = kills_to_run();
  for (int k = 0; k < kills; ++k) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const long first = journal.last + 1;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      for (long i = first;; ++i) {
        const int slot = static_cast<int>(i % 4) + 1;
        g().time = fw::Value::List{fw::Value(static_cast<int>(i % 60)), fw::Value(static_cast<int>(i))};
        const std::string begin = "B " + std::to_string(slot) + " " + std::to_string(i) + "\n";
        if (::write(fds[1], begin.data(), begin.size()) < 0) ::_exit(3);
        if (!sv().update_save(slot_name(slot))) ::_exit(4);
        const std::string done = "D " + std::to_string(slot) + " " + std::to_string(i) + "\n";
        if (::write(fds[1], done.data(), done.size()) < 0) ::_exit(3);
      }
    }
    ::close(fds[1]);
    // Let it save for a moment of random length (the first rounds also kill it very early).
    std::this_thread::sleep_for(std::chrono::microseconds(rng.randi_range(0, k < 5 ? 300 : 20000)));
    ::kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself, status " << status;
    read_journal(fds[0], journal);
    ::close(fds[0]);

    for (int slot = 1; slot <= 4; ++slot) {
      const long done = journal.done[slot], begun = journal.begun[slot];
      if (begun) ++cut_short;
      if (!done && !begun) continue;
      game::Save reader(dir);
      if (!reader.load_save(slot_name(slot))) {
        // Only a slot that was never finished may be missing.
        ASSERT_EQ(done, 0) << "kill " << k << ": " << slot_name(slot) << " does not load";
        continue;
      }
      const long minutes = g().time.at(1).as_int();
      ASSERT_TRUE(minutes == done || (begun && minutes == begun))
          << "kill " << k << ": " << slot_name(slot) << " holds save " << minutes << ", expected " << done
          << (begun ? " or " + std::to_string(begun) : std::string());
      // Each kill leaves a fresh journal entry to check against next time.
      journal.done[slot] = minutes;
      journal.begun[slot] = 0;
    }
  }
  // The kills did land in the middle of saves, or the soak proved nothing.
  EXPECT_GT(cut_short, 0);
  std::printf("save kill soak: %d kills, %d slots caught mid-save, %ld saves written\n", kills, cut_short,
              journal.last);
}

}  // namespace
}  // namespace gametest
