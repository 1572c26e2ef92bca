#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/render/batch/batch_list.h"
#include "engine/render/batch/bounds.h"
#include "engine/render/batch/cover.h"
#include "engine/render/batch/resource_cache.h"

namespace nutmeg::engine {

class Camera;
class Component;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;

/// Finds what a camera or the light sees, and puts it in the order to draw it.
class WorldBatcher {
 public:
  /// Opaque things by surface and from near to far; then blended ones by their sorting order and
  /// from far to near.
  void AddSeenBy(const Camera& camera, const Frustum& frustum, BatchList& list);
  /// The same, with the blended things below the camera's `stillBelow` in `still`, and the rest,
  /// opaque ones first, in `list`.
  void AddSeenBy(const Camera& camera, const Frustum& frustum, BatchList& still, BatchList& list);
  void AddShadowCasters(const Camera& camera, const Frustum& frustum, BatchList& list);

  void DropUnused() { meshBounds.DropUnused(); }

  /// What a part of a texture shows, as the device holds it. With it, the clear parts of a large
  /// blended sprite are left out.
  std::function<Coverage(const TexturePtr& texture, const Rect& uv)> coverageOf;

 private:
  struct MeshBounds : Bounds {
    explicit MeshBounds(const Mesh& mesh) : Bounds(Around(mesh)) {}
  };

  /// A thing to draw. Entries are drawn in order of `rank`, `distance` and `id`.
  struct Entry {
    std::variant<MeshRenderer*, SpriteRenderer*, ParticleSystem*, TextMesh*> source;
    int rank = 0;
    float distance = 0;
    int id = 0;
  };

  Bounds WorldBounds(const MeshRenderer& renderer);
  int RankOf(const Surface& surface);
  void FindMeshes(const Camera& camera, const Frustum& frustum);
  template <class Flat>
  void FindFlat(const Camera& camera);
  /// Entries of a rank below `stillBelow` go to `still`, the others to `list`.
  void AddInOrder(std::vector<Entry>& entries, int stillBelow, BatchList& still, BatchList& list);

  void Add(const MeshRenderer& renderer, BatchList& list);
  void Add(const SpriteRenderer& renderer, BatchList& list);
  void Add(const ParticleSystem& system, BatchList& list);
  void Add(TextMesh& text, BatchList& list);
  /// Drops the clear parts of the sprite's quads in `triangles`.
  void LeaveOutClear(const TexturePtr& texture);

  ResourceCache<const Mesh, MeshBounds> meshBounds;
  Mat4 view{1};
  std::vector<Entry> opaque;
  std::vector<Entry> blended;
  std::vector<Surface> rankedSurfaces;
  std::vector<FlatVertex> triangles;
  std::vector<FlatVertex> cells;
};

}  // namespace nutmeg::engine
