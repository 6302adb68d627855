/*
 * Builds the predicates that a record field's stored value has to pass. The returned closures own
 * their arguments, so a check can outlive the call that made it and be nested inside a larger one.
 * Composite checks run the checks they hold on the parts of the value. The type is tested before
 * the content, so an accessor runs only on a value of its own kind.
 */
#include "framework/io/RecordLayout.h"

#include <algorithm>
#include <climits>

namespace fw::records::is {

Check anything() {
  return [](const Value&) { return true; };
}

Check boolean() {
  return [](const Value& v) { return v.is_bool(); };
}

Check text() {
  return [](const Value& v) { return v.is_text(); };
}

Check text_in(std::vector<std::string> allowed) {
  return [allowed = std::move(allowed)](const Value& v) {
    return v.is_text() && std::find(allowed.begin(), allowed.end(), v.as_text()) != allowed.end();
  };
}

Check vec2() {
  return [](const Value& v) { return v.is_vec2(); };
}

Check table() {
  return [](const Value& v) { return v.is_table(); };
}

Check int_in(int64_t lo, int64_t hi) {
  // Both ends count: int_in(0, 9) takes 0 and 9 but refuses 10, and also a real 3.0.
  return [lo, hi](const Value& v) { return v.is_int() && v.as_int() >= lo && v.as_int() <= hi; };
}

Check small_int() { return int_in(INT_MIN, INT_MAX); }

Check number_in(double lo, double hi) {
  // NaN fails both comparisons, so it is refused whatever the range.
  return [lo, hi](const Value& v) { return v.is_number() && v.as_real() >= lo && v.as_real() <= hi; };
}

Check number() {
  return [](const Value& v) { return v.is_number(); };
}

Check table_with(std::vector<std::pair<std::string, Check>> keys) {
  return [keys = std::move(keys)](const Value& v) {
    if (!v.is_table()) return false;
    for (const auto& [key, check] : keys) {
      const Value* entry = v.as_table().find(key);
      if (!entry || !check(*entry)) return false;
    }
    return true;
  };
}

Check list_of(Check element) {
  return [element = std::move(element)](const Value& v) {
    if (!v.is_list()) return false;
    // An empty list passes, whatever the element check is.
    return std::all_of(v.as_list().begin(), v.as_list().end(), element);
  };
}

Check list_like(std::vector<Check> elements) {
  return [elements = std::move(elements)](const Value& v) {
    // Comparing the sizes first keeps v.at(i) in range below.
    if (!v.is_list() || v.size() != elements.size()) return false;
    for (size_t i = 0; i < elements.size(); ++i)
      if (!elements[i](v.at(i))) return false;
    return true;
  };
}

Check null_or(Check check) {
  return [check = std::move(check)](const Value& v) { return v.is_null() || check(v); };
}

}  // namespace fw::records::is
