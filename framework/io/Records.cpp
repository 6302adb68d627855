/*
 * Turns values into JSON text and back, and keeps that text in files. Encoding enforces the depth
 * and size limits as it goes, and a file is touched only once the whole text exists. Reading takes
 * the opposite path: open as a regular file, read under the size limit, parse into plain lists and
 * tables, then restore vectors and wrapped tables in a second pass. Content that cannot be decoded
 * is moved aside, while a failure to open or read leaves the file in place.
 */
#include "framework/io/Records.h"

#include "framework/core/Utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "framework/core/Log.h"
#include "framework/core/Notice.h"
#include "framework/io/SafeFiles.h"

namespace fw::records {
namespace {

// ---------------------------------------------------------------------------------------------
// UTF-8

// Strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF): the same set of
// byte strings the JSON reader accepts, so that anything we write reads back.
bool valid_utf8(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const auto* end = p + s.size();
  while (p < end) {
    const std::size_t n = utf8::sequence_length(p, end);
    // A zero length marks a malformed sequence. It must end the loop here, since p would not
    // advance.
    if (n == 0) return false;
    p += n;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Encoding

class Encoder {
 public:
  explicit Encoder(const Limits& limits) : limits_(limits) {}

  bool run(const Value& v) { return value(v, 0); }
  std::string& out() { return out_; }
  const std::string& why() const { return why_; }

 private:
  bool fail(std::string why) {
    why_ = std::move(why);
    return false;
  }

  bool enter(int depth) {
    // depth is the number of containers already open around this one, so the outermost has depth
    // 0. With max_depth 2, [[1]] passes and [[[1]]] fails when the third list asks with depth 2.
    if (depth + 1 > limits_.max_depth)
      return fail("nesting deeper than " + std::to_string(limits_.max_depth));
    return true;
  }

  bool text(std::string_view s) {
    if (!valid_utf8(s)) return fail("text is not valid UTF-8");
    out_ += '"';
    size_t run = 0;  // start of the bytes not yet copied
    for (size_t i = 0; i < s.size(); ++i) {
      const auto c = static_cast<unsigned char>(s[i]);
      // Plain bytes are only skipped here and copied later in one run. For a"b, the quote at i = 1
      // flushes "a", writes the escape and sets run to 2; the append after the loop adds "b".
      if (c >= 0x20 && c != '"' && c != '\\') continue;
      out_.append(s.data() + run, i - run);
      run = i + 1;
      switch (c) {
        case '"': out_ += "\\\""; break;
        case '\\': out_ += "\\\\"; break;
        case '\b': out_ += "\\b"; break;
        case '\f': out_ += "\\f"; break;
        case '\n': out_ += "\\n"; break;
        case '\r': out_ += "\\r"; break;
        case '\t': out_ += "\\t"; break;
        default: {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
          out_ += buf;
        }
      }
    }
    out_.append(s.data() + run, s.size() - run);
    out_ += '"';
    return true;
  }

  bool real(double d) {
    // JSON has no notation for NaN or infinity, so the whole encoding fails rather than writing
    // text that would not parse.
    if (!std::isfinite(d)) return fail("a real is NaN or infinite");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);  // shortest round-trip form
    const std::string_view t(buf, static_cast<size_t>(res.ptr - buf));
    out_ += t;
    // Keeps the type across a round trip: 3.0 is printed as "3", which would read back as an
    // integer, so it becomes "3.0". A form like 1e+30 already reads as a real.
    if (t.find_first_of(".e") == std::string_view::npos) out_ += ".0";
    return true;
  }

  bool table_body(const Value::Table& t, int depth) {
    if (!enter(depth)) return false;
    out_ += '{';
    bool first = true;
    for (const auto& [k, v] : t) {
      if (!first) out_ += ',';
      first = false;
      if (!text(k)) return false;
      out_ += ':';
      if (!value(v, depth + 1)) return false;
    }
    out_ += '}';
    return true;
  }

  bool value(const Value& v, int depth) {
    // Checked before each value, so an oversized tree stops early. The value written last can
    // still pass the limit, which is why encode() checks the finished text again.
    if (out_.size() > limits_.max_bytes)
      return fail("larger than " + std::to_string(limits_.max_bytes) + " bytes");
    switch (v.type()) {
      case Value::Type::Null: out_ += "null"; return true;
      case Value::Type::Bool: out_ += v.as_bool() ? "true" : "false"; return true;
      case Value::Type::Int: {
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, v.as_int());
        out_.append(buf, res.ptr);
        return true;
      }
      case Value::Type::Real: return real(v.as_real());
      case Value::Type::Text: return text(v.as_text());
      case Value::Type::Vec2: {
        // A vector is written as an object around an array, which the reader counts as two levels,
        // so both are checked here.
        if (!enter(depth) || !enter(depth + 1)) return false;
        const Vec2 p = v.as_vec2();
        out_ += "{\"";
        out_ += VEC2_KEY;
        out_ += "\":[";
        if (!real(p.x)) return false;
        out_ += ',';
        if (!real(p.y)) return false;
        out_ += "]}";
        return true;
      }
      case Value::Type::List: {
        if (!enter(depth)) return false;
        out_ += '[';
        bool first = true;
        for (const Value& e : v.as_list()) {
          if (!first) out_ += ',';
          first = false;
          if (!value(e, depth + 1)) return false;
        }
        out_ += ']';
        return true;
      }
      case Value::Type::Table: {
        const Value::Table& t = v.as_table();
        // A table {"__vec2__": 5} would be taken for a vector on reading, so it is written as
        // {"__table__":{"__vec2__":5}}. With two or more keys there is no confusion, because
        // resolve() looks for tagged forms only in tables of exactly one key.
        const bool reserved =
            t.size() == 1 && (t.begin()->first == VEC2_KEY || t.begin()->first == TABLE_KEY);
        if (!reserved) return table_body(t, depth);
        // A user table that looks like one of our tagged forms goes inside a wrapper.
        if (!enter(depth)) return false;
        out_ += "{\"";
        out_ += TABLE_KEY;
        out_ += "\":";
        // The wrapper takes up a level of its own, so the table inside starts one deeper.
        if (!table_body(t, depth + 1)) return false;
        out_ += '}';
        return true;
      }
    }
    return fail("unknown value type");
  }

  // Held by reference: the limits must outlive the encoder.
  const Limits& limits_;
  std::string out_;
  std::string why_;
};

// ---------------------------------------------------------------------------------------------
// Decoding: a SAX handler builds plain values (JSON objects as tables), then a second pass turns
// the reserved tagged forms into what they stand for.

class Builder {
 public:
  using json = nlohmann::ordered_json;

  explicit Builder(const Limits& limits) : limits_(limits) {}

  bool null() { return put(Value()); }
  bool boolean(bool b) { return put(Value(b)); }
  bool number_integer(json::number_integer_t i) { return put(Value(static_cast<int64_t>(i))); }
  bool number_unsigned(json::number_unsigned_t u) {
    // The parser reports non-negative integers through this call. Anything above INT64_MAX would
    // change its value in the cast below, so it is refused.
    if (u > static_cast<json::number_unsigned_t>(INT64_MAX)) return fail("integer out of range");
    return put(Value(static_cast<int64_t>(u)));
  }
  bool number_float(json::number_float_t d, const std::string&) {
    if (!std::isfinite(d)) return fail("real out of range");
    return put(Value(static_cast<double>(d)));
  }
  bool string(std::string& s) { return put(Value(std::move(s))); }
  bool binary(json::binary_t&) { return fail("binary data"); }

  bool start_object(std::size_t) { return open(Value(Value::Table{})); }
  bool start_array(std::size_t) { return open(Value(Value::List{})); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(std::string& k) {
    // A key arrives only inside an open object, so the stack is not empty and its top frame holds
    // a table.
    Frame& f = stack_.back();
    const Value::Table& t = f.container.as_table();
    bool duplicate;
    // Small tables are searched directly; from 16 entries on, a hash set takes over. The 17th key
    // first copies the 16 existing ones into seen, then adds itself, and later keys need only the
    // insert.
    if (t.size() < 16) {
      duplicate = t.contains(k);
    } else {
      if (f.seen.empty())
        for (const auto& [existing, v] : t) f.seen.insert(existing);
      duplicate = !f.seen.insert(k).second;
    }
    if (duplicate) return fail("duplicate key \"" + k + "\"");
    f.key = std::move(k);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    // The library's message already names the position; keep it short.
    std::string msg = e.what();
    // Drops the library's bracketed error tag, up to and including the first "] ".
    if (const auto p = msg.find("] "); p != std::string::npos) msg = msg.substr(p + 2);
    // The message quotes the bytes it read, which may be anything: keep the log line printable.
    std::string clean;
    for (char ch : msg) {
      const auto c = static_cast<unsigned char>(ch);
      if (c >= 0x20 && c < 0x7F) {
        clean += ch;
      } else {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(c));
        clean += buf;
      }
    }
    // A reason already recorded by fail() is kept, since it is the first cause.
    if (why_.empty()) why_ = std::move(clean);
    return false;
  }

  const std::string& why() const { return why_; }
  std::optional<Value>& result() { return result_; }

 private:
  // One container still being filled. In a table, key holds the name that waits for its value.
  struct Frame {
    Value container;
    std::string key;
    std::unordered_set<std::string> seen;  // filled only for big tables
  };

  bool fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
    return false;
  }

  bool open(Value container) {
    // Counts levels as the encoder does, so text encoded under some limits is not too deep to
    // decode under the same ones.
    if (static_cast<int>(stack_.size()) + 1 > limits_.max_depth)
      return fail("nested deeper than " + std::to_string(limits_.max_depth));
    stack_.push_back(Frame{std::move(container), {}, {}});
    return true;
  }

  bool close() {
    // The container is moved out before its frame is destroyed. put() then sees the parent on top,
    // or an empty stack when the outermost container has closed.
    Value done = std::move(stack_.back().container);
    stack_.pop_back();
    return put(std::move(done));
  }

  bool put(Value v) {
    if (stack_.empty()) {
      result_ = std::move(v);
      return true;
    }
    Frame& f = stack_.back();
    if (f.container.is_list()) {
      f.container.as_list().push_back(std::move(v));
    } else {
      // The unchecked append relies on key() having refused duplicates. Each value uses up the key
      // announced just before it.
      f.container.as_table().append_unchecked(std::move(f.key), std::move(v));
      f.key.clear();
    }
    return true;
  }

  const Limits& limits_;
  std::vector<Frame> stack_;
  std::optional<Value> result_;
  std::string why_;
};

// Turns {"__vec2__":[x,y]} into a vector and unwraps {"__table__":{...}}; any other object is a
// table. Depth is bounded by the parse limits.
bool resolve(Value& v, std::string& why) {
  if (v.is_list()) {
    for (Value& e : v.as_list())
      if (!resolve(e, why)) return false;
    return true;
  }
  if (!v.is_table()) return true;
  Value::Table& t = v.as_table();
  if (t.size() == 1 && t.begin()->first == VEC2_KEY) {
    const Value& xy = t.begin()->second;
    // Integers are accepted as coordinates too, so [1,2] gives the same vector as [1.0,2.0].
    if (!xy.is_list() || xy.size() != 2 || !xy.at(0).is_number() || !xy.at(1).is_number()) {
      why = "malformed 2D vector";
      return false;
    }
    // xy points into v, so the new value is built in full before the assignment replaces what xy
    // refers to.
    v = Value(Vec2{xy.at(0).as_real(), xy.at(1).as_real()});
    return true;
  }
  if (t.size() == 1 && t.begin()->first == TABLE_KEY) {
    // The inner table lives inside v, so it is moved out before v is overwritten. It is not passed
    // to resolve() itself: in {"__table__":{"__vec2__":[1,2]}} that would turn the user's table
    // into a vector.
    Value inner = std::move(t.begin()->second);
    if (!inner.is_table()) {
      why = "malformed wrapped table";
      return false;
    }
    // The wrapped table is taken as it is; only its entries are resolved.
    for (auto& [k, e] : inner.as_table())
      if (!resolve(e, why)) return false;
    v = std::move(inner);
    return true;
  }
  for (auto& [k, e] : t)
    if (!resolve(e, why)) return false;
  return true;
}

}  // namespace

// An empty string means failure and nothing else, since even the shortest value encodes to at
// least one byte. write_file() relies on this.
std::string encode(const Value& v, std::string* why, const Limits& limits) {
  Encoder enc(limits);
  if (!enc.run(v)) {
    if (why) *why = enc.why();
    return "";
  }
  if (enc.out().size() > limits.max_bytes) {
    if (why) *why = "larger than " + std::to_string(limits.max_bytes) + " bytes";
    return "";
  }
  return std::move(enc.out());
}

std::optional<Value> decode(std::string_view text, std::string* why, const Limits& limits) {
  auto failed = [&](std::string reason) -> std::optional<Value> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Oversized text is refused before any parsing work or memory is spent on it.
  if (text.size() > limits.max_bytes)
    return failed("larger than " + std::to_string(limits.max_bytes) + " bytes");
  Builder builder(limits);
  bool ok = false;
  try {
    // A handler that returns false stops the parse, and its reason is then in builder.why().
    // Strict mode also refuses anything but whitespace after the first value.
    ok = nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder,
                                           nlohmann::ordered_json::input_format_t::json,
                                           /*strict=*/true, /*ignore_comments=*/false);
  } catch (const std::exception& e) {
    return failed(e.what());
  }
  if (!ok || !builder.result())
    return failed(builder.why().empty() ? std::string("not a record") : builder.why());
  Value v = std::move(*builder.result());
  std::string reason;
  // Text that parses can still fail here, when a tagged form has the wrong content.
  if (!resolve(v, reason)) return failed(reason);
  return v;
}

bool write_file(const std::filesystem::path& path, const Value& v, const Limits& limits) {
  const std::string p = path.string();
  std::string why;
  const std::string text = encode(v, &why, limits);
  // Returning here leaves any earlier file of this record untouched.
  if (text.empty()) {
    log::error("record " + p + " not written: " + why);
    return false;
  }
  const files::WriteResult written = files::write_atomically(path, text, files::InTheWay::MoveAside);
  if (written.ok) return true;
  log::warn("record " + p + " not written: " + written.why);
  // The notice is keyed by path, so repeated saves of one record do not repeat it, while another
  // blocked record gets its own.
  if (written.blocked) {
    // Every later save of this record fails the same way until the player clears it.
    notice::tell_once("blocked:" + p, "Your progress cannot be saved to " + log::escape(p) +
                                          ": something that is not a save file is in its way and could not "
                                          "be moved. Move it out of the game's data folder to save again.");
  }
  return false;
}

std::optional<Value> read_file(const std::filesystem::path& path, const Limits& limits) {
  const std::string p = path.string();
  const files::OpenedForRead opened = files::open_regular(p);
  switch (opened.kind) {
    case files::Kind::Regular: break;
    // A record that was never written is an ordinary case, so nothing is logged.
    case files::Kind::Missing: return std::nullopt;
    // Failing to open the file proves nothing about its content, so it is not moved aside.
    case files::Kind::Error:
      log::warn("record " + p + " cannot be opened: " + std::strerror(opened.error));
      return std::nullopt;
    default: {
      // Never read (or later written) through: kept aside like a damaged record.
      std::string move_error;
      const std::string kept = files::move_aside(p, &move_error);
      if (!kept.empty())
        log::error("record " + p + " is " + files::describe(opened.kind) + ", not a file; kept as " + kept);
      else
        log::error("record " + p + " is " + files::describe(opened.kind) +
                   ", not a file; could not move it aside: " + move_error);
      return std::nullopt;
    }
  }
  const int fd = opened.fd;
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    // errno is saved first because close() may overwrite it.
    const int err = errno;
    ::close(fd);
    log::warn("record " + p + " cannot be read: " + std::strerror(err));
    return std::nullopt;
  }

  std::string why;
  std::string text;
  bool read_failed = false;
  // A file over the limit is not read at all, but goes on to be kept aside as damaged.
  if (static_cast<unsigned long long>(st.st_size) > limits.max_bytes) {
    why = "larger than " + std::to_string(limits.max_bytes) + " bytes";
  } else {
    // Read at most one byte past the limit, in case the file grew since fstat.
    text.resize(static_cast<size_t>(st.st_size) + 1);
    // The buffer is one byte larger than the reported size, so for an unchanged file the read that
    // finds the end needs no growth.
    size_t got = 0;
    while (got < limits.max_bytes + 1) {
      // got is below the cap here, so the buffer really grows and the read below asks for at least
      // one byte. A result of 0 therefore means end of file, not a full buffer.
      if (got == text.size()) text.resize(std::min(text.size() * 2, limits.max_bytes + 1));
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0) {
        // A signal interrupted the read before any data came, so it is simply repeated.
        if (errno == EINTR) continue;
        read_failed = true;
        why = std::strerror(errno);
        break;
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    text.resize(got);
    // The loop stops at max_bytes + 1, so that extra byte is enough to tell a file that is too
    // large from one that just fits.
    if (!read_failed && got > limits.max_bytes)
      why = "larger than " + std::to_string(limits.max_bytes) + " bytes";
  }
  ::close(fd);

  if (read_failed) {
    // An I/O error says nothing about the content: leave the file where it is.
    log::warn("record " + p + " cannot be read: " + why);
    return std::nullopt;
  }
  // A reason set earlier means the text is too large or was never read, so decoding is skipped. On
  // failure decode() fills in why for the log lines below.
  if (why.empty()) {
    if (auto v = decode(text, &why, limits)) return v;
  }

  // Moving the file aside keeps its content for recovery and frees the name for the next save. If
  // the move fails, the file stays where it was and the log says so.
  std::string move_error;
  const std::string kept = files::move_aside(p, &move_error);
  if (!kept.empty()) {
    log::error("record " + p + " is damaged (" + why + "); kept as " + kept);
  } else {
    log::error("record " + p + " is damaged (" + why + "); could not move it aside: " + move_error);
  }
  return std::nullopt;
}

}  // namespace fw::records
