/*
 * Chooses the data folder, takes it into use and does simple file work in it. The five-argument
 * choose() decides from its arguments, while the one-argument form gathers them from the
 * environment and the password database. claim() then checks and locks the folder, and changes the
 * two statics, the current folder and the lock's descriptor, once nothing can fail any more. dir()
 * reads the first of them and falls back to choose() when nothing has been claimed, without
 * creating or locking the folder.
 */
#include "framework/io/UserData.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "framework/core/AppIdentity.h"
#include "framework/core/Log.h"

namespace fw {

namespace {
std::filesystem::path& current_dir() {
  static std::filesystem::path dir;
  return dir;
}
}  // namespace

UserData::Choice UserData::choose(const std::optional<std::string>& flag, const char* env_dir,
                                  const char* xdg_data_home, const char* home, const char* account_home) {
  // A folder named by the flag or the environment is used as it stands, while the later choices
  // get the identity's folder name appended. With the folder name "game", a flag of /s gives /s,
  // but an XDG_DATA_HOME of /s gives /s/game. Empty strings count as unset throughout.
  if (flag && !flag->empty()) return {*flag, Source::Flag, {}};
  if (env_dir && *env_dir) return {env_dir, Source::Environment, {}};
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (xdg_data_home && *xdg_data_home && std::filesystem::path(xdg_data_home).is_absolute())
    return {std::filesystem::path(xdg_data_home) / app_identity().folder, Source::Xdg, {}};
  // A relative HOME would put the saves wherever the game happens to be started from.
  if (home && *home && std::filesystem::path(home).is_absolute())
    return {std::filesystem::path(home) / ".local" / "share" / app_identity().folder, Source::Home, {}};
  if (account_home && *account_home && std::filesystem::path(account_home).is_absolute())
    return {std::filesystem::path(account_home) / ".local" / "share" / app_identity().folder,
            Source::Account,
            {}};
  return {{},
          Source::None,
          app_identity().name +
              " cannot tell where to keep your saves: HOME is not set and your user account has no "
              "home folder. Start it with --data-dir FOLDER, or set HOME."};
}

UserData::Choice UserData::choose(const std::optional<std::string>& flag) {
  const char* account_home = nullptr;
  std::string account;
  const char* home = std::getenv("HOME");
  // This mirrors the test on HOME in the other choose(), so the account's home is looked up just
  // when HOME would be passed over there.
  if (!home || !*home || !std::filesystem::path(home).is_absolute()) {
    // Only looked up when needed.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit, and the fallback size is used then.
    std::vector<char> buf(static_cast<size_t>(size > 0 ? size : 16384));
    struct passwd pw;
    struct passwd* found = nullptr;
    // A user without an entry gives a return value of 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir) {
      // pw_dir points into buf, which is gone at the end of this block, so the text is copied into
      // a string that outlives the call below.
      account = found->pw_dir;
      account_home = account.c_str();
    }
  }
  return choose(flag, app_identity().env("DATA_DIR"), std::getenv("XDG_DATA_HOME"), home, account_home);
}

namespace {

// The open, locked data folder of this run.
int& lock_fd() {
  // -1 means nothing is claimed yet. The descriptor stays open on purpose, since closing it
  // releases the lock.
  static int fd = -1;
  return fd;
}

UserData::Claim refuse(UserData::Problem problem, std::string message) {
  return {problem, std::move(message)};
}

}  // namespace

UserData::Claim UserData::claim(const std::filesystem::path& wanted) {
  std::error_code ec;
  std::filesystem::path dir = std::filesystem::absolute(wanted, ec).lexically_normal();
  if (ec) dir = wanted;
  // For "/home/u/saves/" parent_path() is "/home/u/saves", so with the slash left on,
  // create_directories() below would make the folder itself with default permissions before mkdir
  // could make it private.
  if (!dir.empty() && dir.filename().empty()) dir = dir.parent_path();  // no trailing '/'
  const std::string shown = log::escape(dir.string());

  struct stat st;
  if (::stat(dir.c_str(), &st) != 0) {
    // Missing: the parents as usual, the folder itself private to the user.
    std::filesystem::create_directories(dir.parent_path(), ec);
    // The result of create_directories() is not examined because a missing parent makes this mkdir
    // fail and report the reason. EEXIST is accepted, as something may have appeared since the
    // stat; the open and the checks below judge it.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
      return refuse(Problem::CannotCreate, app_identity().name + " cannot create its data folder " + shown +
                                               ": " + std::strerror(errno) + ".");
  }
  // This descriptor serves the checks and later carries the lock. O_CLOEXEC keeps it out of
  // programs started by the game, which could otherwise hold the lock after the game has ended.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    if (err == ENOTDIR)
      return refuse(Problem::NotAFolder, app_identity().name + " cannot use " + shown +
                                             " as its data folder: it is not a folder.");
    return refuse(Problem::CannotCreate, app_identity().name + " cannot open its data folder " + shown +
                                             ": " + std::strerror(err) + ".");
  }
  // The checks look at the folder actually opened, so it cannot be swapped in between.
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    return refuse(Problem::CannotCreate, app_identity().name + " cannot open its data folder " + shown +
                                             ": " + std::strerror(err) + ".");
  }
  if (st.st_uid != ::geteuid()) {
    ::close(fd);
    return refuse(Problem::NotOwned, app_identity().name + " will not keep your saves in " + shown +
                                         ": that folder belongs to another user. Choose a folder of your own "
                                         "with --data-dir.");
  }
  if (st.st_mode & S_IWOTH) {
    ::close(fd);
    return refuse(Problem::OthersMayWrite, app_identity().name + " will not keep your saves in " + shown +
                                               ": other users may write to that folder. Make it yours alone "
                                               "(chmod o-w) or choose another with --data-dir.");
  }
  // flock locks belong to the open file description, so a second open of the same folder would
  // collide with this process's own lock and be reported as another game. Device and inode
  // together identify the folder even when it is reached by a different path.
  if (lock_fd() >= 0) {
    struct stat held;
    if (::fstat(lock_fd(), &held) == 0 && held.st_dev == st.st_dev && held.st_ino == st.st_ino) {
      // Claimed already by this process: keep the lock it holds.
      ::close(fd);
      current_dir() = dir;
      return {};
    }
  }
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting for the other game
  // to end.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK)
      return refuse(Problem::InUse,
                    app_identity().name + " is already running with the data folder " + shown +
                        ". Close the other game first: two games on one folder would overwrite "
                        "each other's saves.");
    return refuse(Problem::CannotCreate, app_identity().name + " cannot lock its data folder " + shown +
                                             ": " + std::strerror(err) + ".");
  }
  // The old lock is let go after the new one is held, so a refused claim leaves the previous
  // folder in use and still locked.
  if (lock_fd() >= 0) ::close(lock_fd());
  lock_fd() = fd;
  current_dir() = dir;
  return {};
}

const std::filesystem::path& UserData::dir() {
  if (current_dir().empty()) current_dir() = choose(std::nullopt).dir;
  return current_dir();
}

std::optional<std::vector<std::string>> UserData::list_entries(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& entry : it) {
    std::string name = entry.path().filename().string();
    // A file name cannot contain '/', so the mark is unambiguous. is_directory follows links, so a
    // link to a folder is marked too. Sorting happens with the marks on: "a.txt" comes before
    // "a/".
    if (entry.is_directory(ec)) name += '/';
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::vector<std::string>> UserData::list_files(const std::filesystem::path& folder) {
  auto all = list_entries(folder);
  if (!all) return std::nullopt;
  std::erase_if(*all, [](const std::string& n) { return !n.empty() && n.back() == '/'; });
  return all;
}

bool UserData::delete_file(const std::filesystem::path& file) {
  std::error_code ec;
  // std::filesystem::remove would also delete an empty folder, so folders are turned away first.
  if (std::filesystem::is_directory(file, ec)) {
    log::error("not deleting " + file.string() + ": it is a folder");
    return false;
  }
  // For a missing file remove returns false without setting ec, which is how the message tells the
  // two failures apart.
  if (!std::filesystem::remove(file, ec) || ec) {
    log::error("cannot delete " + file.string() + (ec ? ": " + ec.message() : ": no such file"));
    return false;
  }
  return true;
}

}  // namespace fw
