// The record value type: null, bool, integer, real, text, 2D vector, list and ordered keyed table.
// Saved game state is kept in these; copies are deep, and every accessor is total (a wrong-type
// access answers a default instead of throwing), so scripts never fail on a malformed record.
#pragma once

#include <cstddef>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/core/Math.h"

namespace fw {

class Value {
 public:
  enum class Type { Null, Bool, Int, Real, Text, Vec2, List, Table };
  using List = std::vector<Value>;
  class Table;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : data_(b) {}
  Value(int i) : data_(static_cast<int64_t>(i)) {}
  Value(long i) : data_(static_cast<int64_t>(i)) {}
  Value(long long i) : data_(static_cast<int64_t>(i)) {}
  Value(unsigned i) : data_(static_cast<int64_t>(i)) {}
  // Unsigned sizes above the int64 range are clamped to its maximum.
  Value(unsigned long i) : data_(clamp_unsigned(i)) {}
  Value(unsigned long long i) : data_(clamp_unsigned(i)) {}
  Value(double d) : data_(d) {}
  Value(const char* s) : data_(std::string(s ? s : "")) {}
  Value(std::string s) : data_(std::move(s)) {}
  Value(std::string_view s) : data_(std::string(s)) {}
  Value(Vec2 v) : data_(v) {}
  Value(List l) : data_(std::move(l)) {}
  Value(Table t);

  Value(const Value& o);
  Value(Value&& o) noexcept;
  Value& operator=(const Value& o);
  Value& operator=(Value&& o) noexcept;
  ~Value();

  Type type() const { return static_cast<Type>(data_.index()); }
  bool is_null() const { return type() == Type::Null; }
  bool is_bool() const { return type() == Type::Bool; }
  bool is_int() const { return type() == Type::Int; }
  bool is_real() const { return type() == Type::Real; }
  bool is_number() const { return is_int() || is_real(); }
  bool is_text() const { return type() == Type::Text; }
  bool is_vec2() const { return type() == Type::Vec2; }
  bool is_list() const { return type() == Type::List; }
  bool is_table() const { return type() == Type::Table; }

  // Wrong-type access gives false, 0, 0.0, "", (0, 0) or an empty list/table.
  bool as_bool() const;
  int64_t as_int() const;  // an Int; a Real is not converted (0)
  double as_real() const;  // a Real or an Int
  const std::string& as_text() const;
  Vec2 as_vec2() const;
  // The mutable forms turn a null value into an empty list/table first; on any other wrong
  // type they hand out a scratch container that is cleared on each call and never stored.
  List& as_list();
  const List& as_list() const;
  Table& as_table();
  const Table& as_table() const;

  // Table access: the mutable form turns null into a table and inserts a null when missing;
  // on a non-table, non-null value it answers a scratch null. The const form answers a
  // static null for anything missing.
  Value& operator[](std::string_view key);
  const Value& operator[](std::string_view key) const;
  Value& operator[](const char* key) { return (*this)[std::string_view(key ? key : "")]; }
  const Value& operator[](const char* key) const { return (*this)[std::string_view(key ? key : "")]; }

  // List element or a static null when out of range / not a list.
  const Value& at(size_t index) const;
  // List indexing, v["order"][2]; out of range or on a non-list it answers a null (a scratch
  // one for the mutable form). Taking integers here also keeps v[0] from reading as a key.
  template <std::integral I>
  const Value& operator[](I index) const {
    return at(to_index(index));
  }
  template <std::integral I>
  Value& operator[](I index) {
    return element(to_index(index));
  }
  // Number of elements of a list or entries of a table, 0 otherwise.
  size_t size() const;

  // Same type and same content: Int 2 != Real 2.0; tables compare entries in order.
  bool operator==(const Value& o) const;
  bool operator!=(const Value& o) const { return !(*this == o); }

  // Compact readable form for logs and test failures, e.g. {a: 1, b: [2.5, "x"], v: (1, 2)}.
  std::string debug_string() const;

  static const char* type_name(Type t);

 private:
  Value& element(size_t index);
  template <std::integral I>
  static size_t to_index(I index) {
    if constexpr (std::is_signed_v<I>) {
      if (index < 0) return SIZE_MAX;
    }
    return static_cast<size_t>(index);
  }

  static int64_t clamp_unsigned(unsigned long long i) {
    return i > static_cast<unsigned long long>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(i);
  }

  // Table is declared after Value, so it is held through a pointer that copies deeply.
  struct TableBox {
    std::unique_ptr<Table> ptr;
    TableBox();
    explicit TableBox(Table t);
    TableBox(const TableBox& o);
    TableBox(TableBox&&) noexcept = default;
    TableBox& operator=(const TableBox& o);
    TableBox& operator=(TableBox&&) noexcept = default;
    ~TableBox();
  };

  using Data = std::variant<std::monostate, bool, int64_t, double, std::string, Vec2, List, TableBox>;
  Data data_;
};

// Insertion-ordered table with unique text keys. Lookups are linear, which suits the small
// tables records hold; the order is the order entries were first inserted. Entries are list
// nodes, so a reference to a value stays valid while other keys are added (t["a"] = t["b"]).
class Value::Table {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = std::list<Entry>::iterator;
  using const_iterator = std::list<Entry>::const_iterator;

  Table() = default;
  Table(std::initializer_list<Entry> entries);  // a repeated key keeps its last value

  Value& operator[](std::string_view key);  // inserts null at the end when missing
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // Sets key to v, keeping the key's place when it exists.
  void set(std::string_view key, Value v) { (*this)[key] = std::move(v); }
  bool erase(std::string_view key);
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() { entries_.clear(); }
  std::vector<std::string> keys() const;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  bool operator==(const Table& o) const { return entries_ == o.entries_; }

  // Appends without the uniqueness check; only for callers that already know the key is new
  // (the record decoder checks duplicates with a hash set, so big hostile files stay linear).
  void append_unchecked(std::string key, Value v) { entries_.emplace_back(std::move(key), std::move(v)); }

 private:
  std::list<Entry> entries_;
};

}  // namespace fw
