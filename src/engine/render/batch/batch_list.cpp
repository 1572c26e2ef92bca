/*
 * Gathers what is to be drawn into batches, in the order in which it was added. Small meshes,
 * loose triangles and draw lists are moved to world space and copied into one shared stream, where
 * neighbours with an equal surface become one batch. A large mesh gets a batch of its own that
 * refers to it and copies nothing. Code that copies must append its indices before it calls
 * `Extend`, which counts back from the end of the stream.
 */
#include "engine/render/batch/batch_list.h"

namespace nutmeg::engine {
namespace {

constexpr std::size_t mostVerticesToCopy = 1000;

}  // namespace

Surface Surface::Flat(TexturePtr texture, Blending blending) {
  return {.texture = std::move(texture), .blending = blending, .twoSided = true};
}

// Scaling by (-1, 1, 1) gives -1 and is mirrored; (-1, -1, 1) gives 1 and is only a half turn.
bool MeshInstance::IsMirrored() const { return glm::determinant(glm::mat3(toWorld)) < 0; }

// The inverse transpose but for its scale, which also holds where an axis is scaled to nothing.
glm::mat3 MeshInstance::NormalsToWorld() const {
  const Vec3 x = toWorld[0], y = toWorld[1], z = toWorld[2];
  // Mirroring turns the cross products round, and the sign turns them back. Lengths are not kept:
  // scaling x by 2 doubles the normals along y and z.
  return glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) *
         (IsMirrored() ? -1.f : 1.f);
}

bool BatchList::IsLarge(const Mesh& mesh) { return mesh.vertices.size() > mostVerticesToCopy; }

void BatchList::Add(const Surface& surface, const MeshPtr& mesh, const MeshInstance& instance) {
  // Whole triangles only: of 8 indices, 6 are used.
  const int indexCount = static_cast<int>(mesh->indices.size() / 3 * 3);
  if (IsLarge(*mesh)) {
    batches.push_back({surface, mesh, instance, 0, indexCount});
    return;
  }
  // A mesh counts its vertices from 0, so with 100 already in the stream its index 2 becomes 102.
  const auto first = static_cast<std::uint32_t>(stream.vertices.size());
  const glm::mat3 normalsToWorld = instance.NormalsToWorld();
  for (const Mesh::Vertex& vertex : mesh->vertices) {
    stream.vertices.push_back({instance.toWorld * Vec4(vertex.position, 1),
                               normalsToWorld * vertex.normal, vertex.uv + instance.textureOffset,
                               vertex.color * instance.tint});
  }
  // Backwards, the triangles of a mirrored mesh are clockwise again.
  const bool backwards = instance.IsMirrored();
  for (int i = 0; i < indexCount; ++i) {
    stream.indices.push_back(first + mesh->indices[backwards ? indexCount - 1 - i : i]);
  }
  Extend(surface, indexCount);
}

void BatchList::Add(const Surface& surface, std::span<const FlatVertex> triangles,
                    const Mat4& toWorld, Color tint) {
  const bool blended = surface.blending != Blending::Opaque;
  const auto isClear = [&](const FlatVertex& corner) { return corner.color.a * tint.a <= 0; };
  int indexCount = 0;
  for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
    const auto corners = triangles.subspan(i, 3);
    // All three corners must be clear, since one visible corner still spreads its colour over the
    // triangle.
    if (blended && std::all_of(corners.begin(), corners.end(), isClear)) continue;
    for (const FlatVertex& corner : corners) {
      stream.indices.push_back(static_cast<std::uint32_t>(stream.vertices.size()));
      stream.vertices.push_back({.position = toWorld * Vec4(corner.position, 1),
                                 .uv = corner.uv,
                                 .color = corner.color * tint});
    }
    indexCount += 3;
  }
  Extend(surface, indexCount);
}

void BatchList::Add(const DrawList& list) {
  for (const DrawList::Batch& batch : list.Batches()) {
    Surface surface =
        Surface::Flat(batch.texture, batch.additive ? Blending::Additive : Blending::Transparent);
    surface.clip = batch.clip;
    Add(surface, list.Vertices().subspan(batch.firstVertex, batch.vertexCount));
  }
}

void BatchList::Extend(const Surface& surface, int indexCount) {
  // When every triangle was skipped, an empty batch would only keep its neighbours from joining.
  if (indexCount == 0) return;
  // Only the last batch may grow: its indices must be contiguous, and joining an earlier one would
  // change the drawing order. One with a mesh of its own counts in that mesh, not in the stream.
  if (batches.empty() || batches.back().mesh || batches.back().surface != surface) {
    // The new indices are already in the stream: with 30 there and 6 of them new, the batch starts
    // at 24.
    const int firstIndex = static_cast<int>(stream.indices.size()) - indexCount;
    batches.push_back({.surface = surface, .firstIndex = firstIndex});
  }
  batches.back().indexCount += indexCount;
}

void BatchList::Clear() {
  stream.vertices.clear();
  stream.indices.clear();
  batches.clear();
}

}  // namespace nutmeg::engine
