// The records of one directory: the record named N is the file DIR/N.dat, written atomically
// and read with the damage handling of fw::records. Names are plain file names (no '/').
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "framework/core/Value.h"
#include "framework/io/Records.h"

namespace fw {

class RecordStore {
 public:
  explicit RecordStore(std::filesystem::path dir) : dir_(std::move(dir)) {}

  const std::filesystem::path& dir() const { return dir_; }

  // DIR/NAME.dat, or an empty path when the name is not a usable file name.
  std::filesystem::path path_of(std::string_view name) const;

  // Writes the whole record, creating the directory when it is missing. False on failure.
  bool write(std::string_view name, const Value& v) const;
  // The stored value, or nullopt when the record is missing or damaged.
  std::optional<Value> read(std::string_view name) const;
  bool exists(std::string_view name) const;

  // A record name is a non-empty file name: no '/', no NUL, not "." or "..".
  static bool valid_name(std::string_view name);

 private:
  std::filesystem::path dir_;
};

}  // namespace fw
