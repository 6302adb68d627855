// The per-user data directory, where the records, settings and screenshots are kept:
// `--data-dir DIR` first, then PREFIX_DATA_DIR, then the XDG data home
// (~/.local/share/FOLDER/), PREFIX and FOLDER coming from the application's identity
// (`AppIdentity`). Also the few file operations the game needs there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class UserData {
 public:
  // Where the choice came from, for the log and the tests.
  enum class Source { Flag, Environment, Xdg, Home, Account, None };

  struct Choice {
    std::filesystem::path dir;
    Source source = Source::Home;
    // Set (and `dir` empty) when no folder could be chosen; says what to do.
    std::string error;
  };

  // Picks the directory: the flag's value, else the environment's, else XDG_DATA_HOME (when
  // absolute), else HOME/.local/share — each with the identity's folder name added for the last three. A
  // HOME that is unset or relative is replaced by the account's home folder (`account_home`,
  // from the password database); with neither there is no choice, only an error.
  static Choice choose(const std::optional<std::string>& flag, const char* env_dir, const char* xdg_data_home,
                       const char* home, const char* account_home);
  // The same from the real environment and the current user's account.
  static Choice choose(const std::optional<std::string>& flag);

  // Why a folder could not be taken into use.
  enum class Problem { None, CannotCreate, NotAFolder, NotOwned, OthersMayWrite, InUse };
  struct Claim {
    Problem problem = Problem::None;
    std::string message;  // for the player, when problem != None
    explicit operator bool() const { return problem == Problem::None; }
  };

  // Takes `dir` into use for this run: creates it when missing (private to the user), refuses a
  // folder that is not the user's own or that others may write to, and locks it so that a
  // second game on the same folder is refused. Touches nothing when it refuses. The lock is
  // held until the process ends; claiming again (tests) releases the previous one.
  static Claim claim(const std::filesystem::path& dir);

  // The directory in use (chosen once at start-up by the composition root); absolute.
  static const std::filesystem::path& dir();

  // The regular files of `folder` (names only, sorted), or nothing when it cannot be opened.
  static std::optional<std::vector<std::string>> list_files(const std::filesystem::path& folder);
  // Entries of `folder`: files and sub-folders (names only, sorted, folders marked by a
  // trailing '/'), or nothing when it cannot be opened.
  static std::optional<std::vector<std::string>> list_entries(const std::filesystem::path& folder);
  // Deletes one file for good. False (and logged) when it cannot.
  static bool delete_file(const std::filesystem::path& file);
};

}  // namespace fw
