/*
 * Holds a record in a variant and answers a wrong-type or missing access with a default. Accessors
 * probe the variant with std::get_if; const misses by reference return shared static empties,
 * while mutable misses return a thread-local scratch object, reset on each such miss, so writes
 * there do not reach the record. Null is the exception: mutable key, list and table access turns
 * it into the wanted container in place. Tables sit behind TableBox, whose copies duplicate the
 * whole subtree. Equality and debug_string recurse through nested values, so their stack use grows
 * with nesting depth.
 */
#include "framework/core/Value.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace fw {
namespace {

const Value& null_value() {
  static const Value v;
  return v;
}
const std::string& empty_text() {
  static const std::string s;
  return s;
}
const Value::List& empty_list() {
  static const Value::List l;
  return l;
}
const Value::Table& empty_table() {
  static const Value::Table t;
  return t;
}

// Shortest text that reads back as the same double, always with a point or an exponent.
void append_real(std::string& out, double d) {
  // NaN and infinity return early because their text has neither a point nor, for "inf", an
  // exponent, and would otherwise gain a ".0" below.
  if (std::isnan(d)) {
    out += "nan";
    return;
  }
  if (std::isinf(d)) {
    out += d < 0 ? "-inf" : "inf";
    return;
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, d);
  std::string_view text(buf, static_cast<size_t>(res.ptr - buf));
  out += text;
  // Without a precision, to_chars writes 2.0 as "2", which would look like an Int; the suffix
  // makes it "2.0". Text such as "2.5" or "1e+30" is already marked as real.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void append_quoted(std::string& out, std::string_view s) {
  out += '"';
  for (char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there
        // and be escaped as control characters. They are copied unchanged, while byte 0x1B becomes
        // \x1b.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void append_debug(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Null: out += "null"; break;
    case Value::Type::Bool: out += v.as_bool() ? "true" : "false"; break;
    case Value::Type::Int: out += std::to_string(v.as_int()); break;
    case Value::Type::Real: append_real(out, v.as_real()); break;
    case Value::Type::Text: append_quoted(out, v.as_text()); break;
    case Value::Type::Vec2: {
      const Vec2 p = v.as_vec2();
      out += '(';
      append_real(out, p.x);
      out += ", ";
      append_real(out, p.y);
      out += ')';
      break;
    }
    case Value::Type::List: {
      out += '[';
      bool first = true;
      for (const Value& e : v.as_list()) {
        if (!first) out += ", ";
        first = false;
        append_debug(out, e);
      }
      out += ']';
      break;
    }
    case Value::Type::Table: {
      out += '{';
      bool first = true;
      for (const auto& [k, e] : v.as_table()) {
        if (!first) out += ", ";
        first = false;
        // Keys go out bare while text values are quoted, so this form is for reading and not for
        // parsing back.
        out += k;
        out += ": ";
        append_debug(out, e);
      }
      out += '}';
      break;
    }
  }
}

}  // namespace

// ---- TableBox ----

Value::TableBox::TableBox() : ptr(std::make_unique<Table>()) {}
Value::TableBox::TableBox(Table t) : ptr(std::make_unique<Table>(std::move(t))) {}
// A moved-from box holds a null pointer; copying it yields an empty table, so a copied box has a
// table to point at.
Value::TableBox::TableBox(const TableBox& o) : ptr(std::make_unique<Table>(o.ptr ? *o.ptr : Table{})) {}
Value::TableBox& Value::TableBox::operator=(const TableBox& o) {
  if (this != &o) ptr = std::make_unique<Table>(o.ptr ? *o.ptr : Table{});
  return *this;
}
// Defined here because unique_ptr needs the complete Table to delete it, and the header completes
// Table only after Value.
Value::TableBox::~TableBox() = default;

// ---- Value ----

Value::Value(Table t) : data_(TableBox(std::move(t))) {}
Value::Value(const Value& o) = default;
// Out of line: inlined into callers, GCC's flow analysis of the variant's move reports members
// that the active index never reads as used uninitialised.
Value::Value(Value&& o) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& o) {
  if (this != &o) {
    // Copy first: o may live inside this value (v = v["child"]).
    Data copy = o.data_;
    // data_ is first touched here, so if the copy above throws, the old content is still intact.
    data_ = std::move(copy);
  }
  return *this;
}

Value& Value::operator=(Value&& o) noexcept {
  if (this != &o) {
    // Take o's content out before dropping ours, in case o lives inside this value.
    Data taken = std::move(o.data_);
    data_ = std::move(taken);
  }
  return *this;
}

bool Value::as_bool() const {
  // No truthiness: Int 1 or a non-empty text answers false, as only a stored bool counts.
  const bool* b = std::get_if<bool>(&data_);
  return b ? *b : false;
}

int64_t Value::as_int() const {
  const int64_t* i = std::get_if<int64_t>(&data_);
  return i ? *i : 0;
}

double Value::as_real() const {
  if (const double* d = std::get_if<double>(&data_)) return *d;
  // An Int widens here, though as_int does not convert the other way. Beyond 2^53 the result is
  // rounded to a nearby double.
  if (const int64_t* i = std::get_if<int64_t>(&data_)) return static_cast<double>(*i);
  return 0.0;
}

const std::string& Value::as_text() const {
  const std::string* s = std::get_if<std::string>(&data_);
  return s ? *s : empty_text();
}

Vec2 Value::as_vec2() const {
  const Vec2* v = std::get_if<Vec2>(&data_);
  return v ? *v : Vec2{};
}

Value::List& Value::as_list() {
  if (is_null()) data_ = List{};
  if (List* l = std::get_if<List>(&data_)) return *l;
  // One scratch list per thread serves all values, so a reference from an earlier miss sees its
  // contents cleared by the next one.
  thread_local List scratch;
  scratch.clear();
  return scratch;
}

const Value::List& Value::as_list() const {
  const List* l = std::get_if<List>(&data_);
  return l ? *l : empty_list();
}

Value::Table& Value::as_table() {
  if (is_null()) data_ = TableBox();
  if (TableBox* t = std::get_if<TableBox>(&data_)) return *t->ptr;
  thread_local Table scratch;
  scratch.clear();
  return scratch;
}

const Value::Table& Value::as_table() const {
  const TableBox* t = std::get_if<TableBox>(&data_);
  return t ? *t->ptr : empty_table();
}

Value& Value::operator[](std::string_view key) {
  if (is_null()) data_ = TableBox();
  if (TableBox* t = std::get_if<TableBox>(&data_)) return (*t->ptr)[key];
  thread_local Value scratch;
  // Resetting drops whatever the last miss stored. On an Int v, v["a"]["b"] = 5 turns the scratch
  // into a table holding b, and the next miss discards it.
  scratch = Value();
  return scratch;
}

const Value& Value::operator[](std::string_view key) const {
  if (const TableBox* t = std::get_if<TableBox>(&data_)) {
    // Looks up without inserting, so reading a missing key leaves the table's size and order
    // unchanged.
    if (const Value* v = t->ptr->find(key)) return *v;
  }
  return null_value();
}

const Value& Value::at(size_t index) const {
  if (const List* l = std::get_if<List>(&data_)) {
    // A negative index arrives from to_index as SIZE_MAX and fails this test like any other index
    // past the end.
    if (index < l->size()) return (*l)[index];
  }
  return null_value();
}

Value& Value::element(size_t index) {
  // Unlike as_list, this neither turns a null into a list nor grows one: writing to index 3 of a
  // three-element list lands in the scratch.
  if (List* l = std::get_if<List>(&data_)) {
    if (index < l->size()) return (*l)[index];
  }
  thread_local Value scratch;
  scratch = Value();
  return scratch;
}

size_t Value::size() const {
  if (const List* l = std::get_if<List>(&data_)) return l->size();
  if (const TableBox* t = std::get_if<TableBox>(&data_)) return t->ptr->size();
  return 0;
}

bool Value::operator==(const Value& o) const {
  // type() is the variant index cast to Type, so the enumerators and the alternatives of Data must
  // stay in the same order. Equal indexes also mean the getters below read the type really stored
  // on both sides.
  if (data_.index() != o.data_.index()) return false;
  switch (type()) {
    case Type::Null: return true;
    case Type::Bool: return as_bool() == o.as_bool();
    case Type::Int: return as_int() == o.as_int();
    // Plain double comparison: a NaN is unequal even to its own copy, and so is any list or table
    // containing one.
    case Type::Real: return std::get<double>(data_) == std::get<double>(o.data_);
    case Type::Text: return as_text() == o.as_text();
    case Type::Vec2: return as_vec2() == o.as_vec2();
    case Type::List: return as_list() == o.as_list();
    case Type::Table: return as_table() == o.as_table();
  }
  return false;
}

std::string Value::debug_string() const {
  std::string out;
  append_debug(out, *this);
  return out;
}

const char* Value::type_name(Type t) {
  switch (t) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Int: return "int";
    case Type::Real: return "real";
    case Type::Text: return "text";
    case Type::Vec2: return "vec2";
    case Type::List: return "list";
    case Type::Table: return "table";
  }
  return "?";
}

// ---- Table ----

Value::Table::Table(std::initializer_list<Entry> entries) {
  // Going through operator[] keeps keys unique: {a: 1, b: 2, a: 3} becomes {a: 3, b: 2}, with a
  // still in first place.
  for (const Entry& e : entries) (*this)[e.first] = e.second;
}

Value& Value::Table::operator[](std::string_view key) {
  if (Value* v = find(key)) return *v;
  entries_.emplace_back(std::string(key), Value());
  return entries_.back().second;
}

const Value* Value::Table::find(std::string_view key) const {
  for (const Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

Value* Value::Table::find(std::string_view key) {
  for (Entry& e : entries_)
    if (e.first == key) return &e.second;
  return nullptr;
}

bool Value::Table::erase(std::string_view key) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->first == key) {
      // Returning at once is enough because keys are unique, and necessary because erase
      // invalidates the iterator. A key added again later goes to the end.
      entries_.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<std::string> Value::Table::keys() const {
  // The keys are copied, so a caller can erase entries while walking the result.
  std::vector<std::string> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.first);
  return out;
}

}  // namespace fw
