#pragma once

#include <memory>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace nutmeg::engine {

/// A shape made of triangles, clockwise as seen from the front. Not changed once it is shared.
struct Mesh {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    Color color = Color::white;
  };

  std::vector<Vertex> vertices;
  /// Three to a triangle.
  std::vector<std::uint32_t> indices;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace nutmeg::engine
