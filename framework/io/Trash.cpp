#include "framework/io/Trash.h"

#include <gio/gio.h>

#include "framework/core/Log.h"

namespace fw {

bool Trash::move_to_trash(const std::filesystem::path& path) {
  if (!path.is_absolute()) {
    log::error("trash: refusing a relative path: " + path.string());
    return false;
  }
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    log::error("trash: no such file: " + path.string());
    return false;
  }
  GFile* file = g_file_new_for_path(path.c_str());
  GError* error = nullptr;
  const gboolean ok = g_file_trash(file, nullptr, &error);
  g_object_unref(file);
  if (!ok) {
    const bool unsupported = error && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
    log::error(std::string(unsupported ? "trash: this system has no trash for " : "trash: cannot move ") +
               path.string() + (error ? std::string(": ") + error->message : std::string()));
    if (error) g_error_free(error);
    return false;
  }
  return true;
}

}  // namespace fw
