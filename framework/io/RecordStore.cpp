/*
 * Maps record names to files in one directory and hands the encoding, decoding and file work to
 * fw::records. The name is checked before a path is built from it, so a name cannot lead out of
 * the directory.
 */
#include "framework/io/RecordStore.h"

#include <string>
#include <system_error>

#include "framework/core/Log.h"

namespace fw {

bool RecordStore::valid_name(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::filesystem::path RecordStore::path_of(std::string_view name) const {
  if (!valid_name(name)) return {};
  return dir_ / (std::string(name) + ".dat");
}

bool RecordStore::write(std::string_view name, const Value& v) const {
  if (!valid_name(name)) {
    log::error("record name \"" + std::string(name) + "\" is not a file name; not written");
    return false;
  }
  std::error_code ec;
  // An empty dir_ makes the path relative to the working directory, so there is nothing to create.
  if (!dir_.empty() && !std::filesystem::is_directory(dir_, ec)) {
    std::filesystem::create_directories(dir_, ec);
    if (ec) {
      log::warn("record directory " + dir_.string() + " cannot be created: " + ec.message());
      return false;
    }
  }
  return records::write_file(path_of(name), v);
}

std::optional<Value> RecordStore::read(std::string_view name) const {
  if (!valid_name(name)) return std::nullopt;
  return records::read_file(path_of(name));
}

bool RecordStore::exists(std::string_view name) const {
  if (!valid_name(name)) return false;
  // What a link points at does not count: a record is a file of its own.
  std::error_code ec;
  // With the error code passed, a missing file or a failed lookup yields false instead of an
  // exception.
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path_of(name), ec));
}

}  // namespace fw
