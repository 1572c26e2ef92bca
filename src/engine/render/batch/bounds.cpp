/*
 * Decides whether a mesh can be in view: a box fitted around its vertices is carried through a
 * matrix, then held against six planes taken from the rows of a world-to-clip matrix.
 */
#include "engine/render/batch/bounds.h"

namespace nutmeg::engine {

Bounds Bounds::Around(const Mesh& mesh) {
  if (mesh.vertices.empty()) return {};
  Vec3 min = mesh.vertices.front().position;
  Vec3 max = min;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    min = glm::min(min, vertex.position);
    max = glm::max(max, vertex.position);
  }
  return {(min + max) / 2.f, (max - min) / 2.f};
}

Bounds Bounds::Transformed(const Mat4& transform) const {
  Vec3 reach(0);
  // Absolute values keep turned axes from cancelling: half sizes 2, 1, 1 turned 90 degrees about z
  // reach 1, 2, 1.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * halfSize[axis];
  return {transform * Vec4(center, 1), reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    planes[2 * axis] = rows[3] + rows[axis];
    planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::all_of(std::begin(planes), std::end(planes), [&](const Vec4& plane) {
    // The planes are not normalised; reach and distance share their scale, so the sign still
    // holds.
    const float reach = glm::dot(glm::abs(Vec3(plane)), bounds.halfSize);
    return glm::dot(plane, Vec4(bounds.center, 1)) + reach >= 0;
  });
}

}  // namespace nutmeg::engine
