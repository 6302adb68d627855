// The layout of a keyed record: one list of fields, each a key with what its stored value must
// be, where the value comes from when the record is written, where it goes when it is read, and
// what the field returns to on a reset. The writer, the checker, the reader and the reset all walk
// the same list, so a key is named once.
//
//   const records::Layout<Player> layout{
//       records::member("name", &Player::name, records::is::text(), Value("")),
//       records::member("lives", &Player::lives, records::is::int_in(0, 9), Value(3)),
//   };
//   layout.write(player, record);       // assigns "name" and "lives", in that order
//   if (!layout.read(player, record)) log::warn(layout.fault(record));  // all keys or none
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/Value.h"

namespace fw::records {

// What a stored value must be for a field to take it.
using Check = std::function<bool(const Value&)>;

namespace is {
Check anything();
Check boolean();
Check text();
// Text equal to one of `allowed`.
Check text_in(std::vector<std::string> allowed);
Check vec2();
Check table();
// An integer from lo to hi.
Check int_in(int64_t lo, int64_t hi);
// An integer that fits an int.
Check small_int();
// An integer or a real from lo to hi.
Check number_in(double lo, double hi);
Check number();
// A table holding every one of these keys (others may be there too), each passing its check.
Check table_with(std::vector<std::pair<std::string, Check>> keys);
// A list whose every element passes `element`.
Check list_of(Check element);
// A list of exactly these elements, the i-th passing the i-th check.
Check list_like(std::vector<Check> elements);
// Null, or what `check` accepts.
Check null_or(Check check);
}  // namespace is

// One key of a record kept by an Owner.
template <class Owner>
struct Field {
  std::string key = {};
  // What a stored value must be. A read never hands a value that fails it to `set`.
  Check check = is::anything();
  // The value a write stores under the key; unset for a key that is never written.
  std::function<Value(const Owner&)> get = {};
  // Takes a stored value that passed `check`; unset for a key that is written and not read back
  // (a read neither needs it nor looks at it).
  std::function<void(Owner&, const Value&)> set = {};
  // What reset() hands to `set`; unset for a field a reset leaves alone.
  std::optional<Value> reset = std::nullopt;
};

namespace detail {
// Takes a value that passed the field's check: the check decides what arrives here.
template <class T>
T from_value(const Value& v) {
  if constexpr (std::same_as<T, Value>)
    return v;
  else if constexpr (std::same_as<T, bool>)
    return v.as_bool();
  else if constexpr (std::same_as<T, int>)
    return static_cast<int>(v.as_int());
  else if constexpr (std::same_as<T, int64_t>)
    return v.as_int();
  else if constexpr (std::same_as<T, double>)
    return v.as_real();
  else if constexpr (std::same_as<T, std::string>)
    return v.as_text();
  else
    static_assert(!sizeof(T), "a record field holds a Value, bool, int, int64_t, double or std::string");
}
}  // namespace detail

// A field kept in the data member `m` of the owner, written and read as it is.
template <class Owner, class T>
Field<Owner> member(std::string key, T Owner::*m, Check check, std::optional<Value> reset = std::nullopt) {
  return Field<Owner>{std::move(key), std::move(check), [m](const Owner& o) { return Value(o.*m); },
                      [m](Owner& o, const Value& v) { o.*m = detail::from_value<T>(v); }, std::move(reset)};
}

// A field that is written and never read back.
template <class Owner>
Field<Owner> written_only(std::string key, std::function<Value(const Owner&)> get,
                          Check check = is::anything()) {
  return Field<Owner>{std::move(key), std::move(check), std::move(get), {}, std::nullopt};
}

template <class Owner>
class Layout {
 public:
  Layout(std::initializer_list<Field<Owner>> fields) : fields_(fields) {}
  explicit Layout(std::vector<Field<Owner>> fields) : fields_(std::move(fields)) {}

  const std::vector<Field<Owner>>& fields() const { return fields_; }

  // Assigns every written key into `record` in the order of the list. `record` becomes a table
  // if it is not one; the keys it holds that the list does not write are kept where they are.
  void write(const Owner& owner, Value& record) const {
    if (!record.is_table()) record = Value::Table{};
    Value::Table& t = record.as_table();
    for (const Field<Owner>& f : fields_)
      if (f.get) t[f.key] = f.get(owner);
  }
  // A new table of the written keys.
  Value written(const Owner& owner) const {
    Value record = Value::Table{};
    write(owner, record);
    return record;
  }

  // Why `record` cannot be read whole: "" when it is a table holding every key that is read,
  // each passing its check; otherwise what is wrong, naming the first key that fails.
  std::string fault(const Value& record) const {
    if (!record.is_table()) return std::string("not a table but ") + Value::type_name(record.type());
    const Value::Table& t = record.as_table();
    for (const Field<Owner>& f : fields_) {
      if (!f.set) continue;
      const Value* v = t.find(f.key);
      if (!v) return "no \"" + f.key + "\"";
      if (!f.check(*v))
        return "\"" + f.key + "\" holds an unusable value (" + Value::type_name(v->type()) + ")";
    }
    return {};
  }

  // All or nothing: when fault() finds nothing, every read key goes to its field and true is
  // returned; otherwise nothing changes.
  bool read(Owner& owner, const Value& record) const {
    if (!fault(record).empty()) return false;
    for (const Field<Owner>& f : fields_)
      if (f.set) f.set(owner, record[f.key]);
    return true;
  }

  // Field by field: each read key the record holds with a value that passes its check goes to
  // its field; the other fields keep their values. A record that is not a table changes nothing.
  // The number of fields taken.
  int read_each(Owner& owner, const Value& record) const {
    if (!record.is_table()) return 0;
    int taken = 0;
    for (const Field<Owner>& f : fields_) {
      if (!f.set) continue;
      const Value* v = record.as_table().find(f.key);
      if (!v || !f.check(*v)) continue;
      f.set(owner, *v);
      ++taken;
    }
    return taken;
  }

  // Every field with a reset value takes it.
  void reset(Owner& owner) const {
    for (const Field<Owner>& f : fields_)
      if (f.set && f.reset) f.set(owner, *f.reset);
  }

 private:
  std::vector<Field<Owner>> fields_;
};

}  // namespace fw::records
