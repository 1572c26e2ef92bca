#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"

namespace nutmeg::core {

/// A formation: a set of reference positions that other nodes can be put into.
class ShapeTransform final : public Component {
 public:
  std::vector<int> steps;
  std::vector<Ref<Node>> posList;

  int TotalPos() const { return static_cast<int>(posList.size()); }
  /// Gives each node the local position of the reference with the same index, where both exist.
  ShapeTransform& SetChildPos(std::span<const Ref<Node>> transforms);
};

}  // namespace nutmeg::core
