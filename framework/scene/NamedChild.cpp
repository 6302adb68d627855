/*
 * Builds the error lines for a typed child look-up that failed, naming classes in readable form
 * through the C++ ABI's demangler.
 */
#include "framework/scene/NamedChild.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/core/Log.h"

namespace fw {

std::string class_name(const std::type_info& type) {
  int status = 0;
  // The demangler returns a malloc'ed buffer, hence free as the deleter; if it fails, the mangled
  // name is returned instead.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                              std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace detail {

namespace {
// Node has virtual methods, so typeid gives the object's actual class here, not Node.
std::string who(const Node& self) { return class_name(typeid(self)) + " '" + self.name() + "'"; }
}  // namespace

void report_missing_child(const Node& self, std::string_view path, const std::type_info& wanted) {
  log::error(who(self) + " has no child '" + std::string(path) + "' (a " + class_name(wanted) + ")");
}

void report_wrong_child(const Node& self, std::string_view path, const Node& found,
                        const std::type_info& wanted) {
  log::error(who(self) + ": its child '" + std::string(path) + "' is a " + class_name(typeid(found)) +
             ", not a " + class_name(wanted));
}

}  // namespace detail

}  // namespace fw
