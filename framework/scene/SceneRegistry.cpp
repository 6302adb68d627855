/*
 * Maps identifiers to builder functions and runs a builder each time an instance is asked for,
 * marking the result as a scene root.
 */
#include "framework/scene/SceneRegistry.h"

#include "framework/core/Log.h"

namespace fw {

// Adding an identifier again replaces its builder.
void SceneRegistry::add(std::string id, Builder builder) { builders_[std::move(id)] = std::move(builder); }

bool SceneRegistry::has(std::string_view id) const { return builders_.find(id) != builders_.end(); }

std::unique_ptr<Node> SceneRegistry::instance(std::string_view id) const {
  auto it = builders_.find(id);
  if (it == builders_.end()) {
    log::error("no scene is registered under '" + std::string(id) + "'");
    return nullptr;
  }
  auto node = it->second();
  if (!node) {
    log::error("the builder of '" + std::string(id) + "' made nothing");
    return nullptr;
  }
  node->set_scene_root(true);
  return node;
}

std::vector<std::string> SceneRegistry::ids() const {
  std::vector<std::string> out;
  out.reserve(builders_.size());
  // The map is ordered, so the identifiers come out sorted.
  for (const auto& [id, b] : builders_) out.push_back(id);
  return out;
}

}  // namespace fw
