// The look-up scripts use for the named children their builder gave them. A child that is
// missing, or is not of the type the script expects, is logged as an error that names the
// script and the child, instead of leaving a silent null to be found later.
//
//   label_ = fw::child<fw::Label>(*this, "Board/Label");
//
// For a child that may rightly be absent, use Node::find_as, which says nothing.
#pragma once

#include <string_view>
#include <typeinfo>

#include "framework/scene/Node.h"

namespace fw {

namespace detail {
void report_missing_child(const Node& self, std::string_view path, const std::type_info& wanted);
void report_wrong_child(const Node& self, std::string_view path, const Node& found,
                        const std::type_info& wanted);
}  // namespace detail

// The node at `path` under `self` (a relative path, as Node::find takes), as a `T`; null and
// an error line when there is none or it is something else.
template <typename T>
T* child(const Node& self, std::string_view path) {
  Node* n = self.find(path);
  if (!n) {
    detail::report_missing_child(self, path, typeid(T));
    return nullptr;
  }
  T* t = dynamic_cast<T*>(n);
  if (!t) detail::report_wrong_child(self, path, *n, typeid(T));
  return t;
}

// A readable class name ("fw::Label", "game::SpeechBox").
std::string class_name(const std::type_info& type);

}  // namespace fw
