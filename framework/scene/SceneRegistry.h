// SceneRegistry: scene identifier ("screens/Title", "widgets/Gauge") to the
// builder that makes its element tree. Filled once at start-up; screens and elements are
// instanced from it by identifier.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/scene/Node.h"

namespace fw {

class SceneRegistry {
 public:
  using Builder = std::function<std::unique_ptr<Node>()>;

  void add(std::string id, Builder builder);
  bool has(std::string_view id) const;
  // Builds the element tree of `id`, marked as a scene root. Unknown id: logs it, returns null.
  std::unique_ptr<Node> instance(std::string_view id) const;
  template <typename T>
  std::unique_ptr<T> instance_as(std::string_view id) const {
    auto node = instance(id);
    if (auto* t = dynamic_cast<T*>(node.get())) {
      node.release();
      return std::unique_ptr<T>(t);
    }
    return nullptr;
  }
  std::vector<std::string> ids() const;

 private:
  std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace fw
