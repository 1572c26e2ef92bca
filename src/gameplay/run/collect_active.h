#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::gameplay {

/// Appends every `T` on `node` and on the active nodes below it, in scene order.
template <class T>
void CollectActive(const Node& node, std::vector<Ref<T>>& found) {
  for (const auto& component : node.Components()) {
    if (T* one = dynamic_cast<T*>(component.get())) found.emplace_back(one);
  }
  for (const auto& child : node.Children()) {
    if (child->IsActive()) CollectActive(*child, found);
  }
}

}  // namespace nutmeg::gameplay
