/*
 * Checks a path by its text first, then by what is on disk, and hands it to GIO when both agree.
 * The one-argument form supplies the data folder and shares these checks.
 */
#include "framework/io/Trash.h"

#include <gio/gio.h>
#include <sys/stat.h>

#include "framework/core/Log.h"
#include "framework/io/UserData.h"

namespace fw {

namespace {

bool has_dot_parts(const std::filesystem::path& p) {
  for (const auto& part : p)
    if (part == "." || part == "..") return true;
  return false;
}

}  // namespace

bool Trash::move_to_trash(const std::filesystem::path& path) { return move_to_trash(path, UserData::dir()); }

bool Trash::move_to_trash(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string shown = path.string();
  if (!path.is_absolute() || folder.empty() || !folder.is_absolute()) {
    log::error("trash: refusing " + shown + ": not an absolute path in the data folder");
    return false;
  }
  std::filesystem::path inside = folder.lexically_normal();
  // Normalizing "/d/saves/" keeps the trailing slash, which would make the comparison with
  // parent_path() fail for files directly inside.
  if (inside.filename().empty()) inside = inside.parent_path();  // "DIR/" names DIR
  // The path itself is not normalized. "/d/saves/.." has "/d/saves" as its parent and would pass
  // the last test, so dot parts are refused separately.
  if (has_dot_parts(path) || path.filename().empty() || path.parent_path() != inside) {
    log::error("trash: refusing " + shown + ": only files directly inside " + folder.string() +
               " are trashed");
    return false;
  }
  // lstat looks at the name itself, so a link to a regular file is refused below as a link.
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) {
    log::error("trash: no such file: " + shown);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    log::error("trash: refusing " + shown + ": not a regular file");
    return false;
  }
  GFile* file = g_file_new_for_path(path.c_str());
  GError* error = nullptr;
  const gboolean ok = g_file_trash(file, nullptr, &error);
  g_object_unref(file);
  if (!ok) {
    const bool unsupported = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
    log::error(std::string(unsupported ? "trash: this system has no trash for " : "trash: cannot move ") +
               shown + (error ? std::string(": ") + error->message : std::string()));
    if (error) g_error_free(error);
    return false;
  }
  return true;
}

}  // namespace fw
