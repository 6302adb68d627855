// Record encoding and record files. A record is one fw::Value kept whole in one file, encoded as
// UTF-8 JSON: table key order is kept, integers and reals stay apart (a real is always written
// with a point or an exponent, at full round-trip precision), and a 2D vector is the one-key
// object {"__vec2__":[x,y]}. A table whose only key is one of the reserved keys is wrapped as
// {"__table__":{...}} so that it comes back as a table. Whatever encode() writes, decode() reads
// back equal.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/Value.h"

namespace fw::records {

inline constexpr std::string_view VEC2_KEY = "__vec2__";
inline constexpr std::string_view TABLE_KEY = "__table__";

// Bounds on what a record may be; hostile or damaged files beyond them are refused.
struct Limits {
  size_t max_bytes = 4u << 20;  // encoded size
  int max_depth = 128;          // nesting of JSON arrays and objects
};

// The JSON text of v, or "" when v cannot be stored faithfully (a NaN or infinite real, text
// that is not UTF-8, nesting or size beyond the limits); *why then says which.
std::string encode(const Value& v, std::string* why = nullptr, const Limits& limits = {});

// The value of a JSON text, or nullopt with *why set when the text is not a valid record
// (syntax, not UTF-8, duplicate key, out-of-range number, malformed reserved form, limits).
std::optional<Value> decode(std::string_view text, std::string* why = nullptr, const Limits& limits = {});

// Writes atomically (fw::files::write_atomically): a fresh PATH.tmp is written and synced, then
// renamed over PATH and the directory synced. Anything other than a file at PATH is moved
// aside first (PATH.corrupt...). On any failure returns false with a log line; PATH is left as
// it was, unless only the final sync of the folder failed. When something in the way cannot be
// moved, the player is told once (fw::notice).
bool write_file(const std::filesystem::path& path, const Value& v, const Limits& limits = {});

// Reads PATH. A missing file gives nullopt without a word. A file that exists but cannot be
// decoded gives nullopt too; it is moved aside as PATH.corrupt (or PATH.corrupt.1, .2, ... so
// that an earlier one is never replaced) and one error line names the file, the reason and
// where it was kept. Something other than a regular file at PATH (a link, a FIFO, a device, a
// folder) is never opened or followed: it is moved aside and reported the same way.
std::optional<Value> read_file(const std::filesystem::path& path, const Limits& limits = {});

}  // namespace fw::records
