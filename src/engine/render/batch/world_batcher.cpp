/*
 * Gathers what a camera sees, or what casts shadows within a frustum, and hands it on in the order
 * to draw it. For a camera, the finders fill two vectors of entries, one for meshes with opaque
 * materials and one for everything else. These are sorted, and each entry becomes a mesh instance
 * or a run of triangles in a batch list. The view matrix has to be set first, as both the finders
 * and the particles' triangles read it. Entries and vertex buffers are members reused from call to
 * call, so calls on one batcher must not overlap.
 */
#include "engine/render/batch/world_batcher.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

/// Large meshes are the scenery: drawn last, much of them is already hidden.
constexpr int largeMeshRank = std::numeric_limits<int>::max();
/// Sprites with pictures this many pixels across are cut into this many cells to a side.
constexpr int leastToCut = 256;
constexpr int cellsToASide = 8;

// The mask keeps the shift within the 32 bits, so layer 33 tests the same bit as layer 1.
bool IsOnLayerOf(const Camera& camera, const Node& node) {
  return camera.layerMask >> (node.layer & 31) & 1;
}

const Material& MaterialOf(const MeshRenderer& renderer) {
  static const Material plain;
  return renderer.sharedMaterial ? *renderer.sharedMaterial : plain;
}

// Shadows count only on lit materials, so unlit meshes that differ in `receivesShadows` alone
// still share a surface, and with it a rank.
Surface SurfaceOf(const MeshRenderer& renderer) {
  const Material& material = MaterialOf(renderer);
  return {material.texture, material.blending, material.lit, material.twoSided,
          material.lit && renderer.receivesShadows};
}

MeshInstance InstanceOf(const MeshRenderer& renderer) {
  const Material& material = MaterialOf(renderer);
  Mat4 toWorld = renderer.node.LocalToWorld();
  // The wobble raises the shape in proportion to its own x and z.
  for (const auto& [name, value] : material.floats) {
    // Leans the x axis towards y: with a value of 0.1, a point at local x = 2 rises by 0.2 of the
    // node's y axis. Column 1 itself stays as it was, so the order of the floats doesn't matter.
    if (name == "_WobbleX") toWorld[0] += toWorld[1] * value;
    if (name == "_WobbleZ") toWorld[2] += toWorld[1] * value;
  }
  return {toWorld, material.color, material.textureOffset};
}

}  // namespace

void WorldBatcher::AddSeenBy(const Camera& camera, const Frustum& frustum, BatchList& list) {
  AddSeenBy(camera, frustum, list, list);
}

void WorldBatcher::AddSeenBy(const Camera& camera, const Frustum& frustum, BatchList& still,
                             BatchList& list) {
  view = camera.View();
  FindMeshes(camera, frustum);
  FindFlat<SpriteRenderer>(camera);
  FindFlat<ParticleSystem>(camera);
  FindFlat<TextMesh>(camera);
  // No rank is below the least int, so every opaque entry goes to `list`; a camera without
  // `stillBelow` sends its blended ones there the same way.
  AddInOrder(opaque, std::numeric_limits<int>::min(), list, list);
  AddInOrder(blended, camera.stillBelow.value_or(std::numeric_limits<int>::min()), still, list);
}

void WorldBatcher::AddShadowCasters(const Camera& camera, const Frustum& frustum, BatchList& list) {
  // One-sided casters come first and two-sided ones after, so the surface changes only once. It
  // carries nothing else of the material, so meshes with different textures can share it.
  for (const bool twoSided : {false, true}) {
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
      if (renderer->castsShadows && renderer->mesh && MaterialOf(*renderer).twoSided == twoSided &&
          IsOnLayerOf(camera, renderer->node) && frustum.Touches(WorldBounds(*renderer))) {
        list.Add({.twoSided = twoSided}, renderer->mesh, InstanceOf(*renderer));
      }
    }
  }
}

Bounds WorldBatcher::WorldBounds(const MeshRenderer& renderer) {
  // Uses the matrix that the mesh is drawn with, wobble included, so that culling agrees with what
  // is drawn.
  return meshBounds.Of(renderer.mesh).Transformed(InstanceOf(renderer).toWorld);
}

int WorldBatcher::RankOf(const Surface& surface) {
  const auto found = std::find(rankedSurfaces.begin(), rankedSurfaces.end(), surface);
  // A surface not found yet gets the current size, which is the index it is about to take: A, B, A
  // rank 0, 1, 0. This must be worked out before push_back, which may invalidate `found`.
  const int rank = static_cast<int>(found - rankedSurfaces.begin());
  if (found == rankedSurfaces.end()) rankedSurfaces.push_back(surface);
  return rank;
}

void WorldBatcher::FindMeshes(const Camera& camera, const Frustum& frustum) {
  for (MeshRenderer* renderer : MeshRenderer::Live()) {
    if (!renderer->mesh || !IsOnLayerOf(camera, renderer->node)) continue;
    const Bounds bounds = WorldBounds(*renderer);
    if (!frustum.Touches(bounds)) continue;
    const Bounds seen = bounds.Transformed(view);
    const Material& material = MaterialOf(*renderer);
    if (material.blending == Blending::Opaque) {
      const int rank =
          BatchList::IsLarge(*renderer->mesh) ? largeMeshRank : RankOf(SurfaceOf(*renderer));
      // Sorted by the far side of the box, not its centre. Large meshes all share one rank, so
      // among themselves distance alone decides, whatever their surfaces.
      opaque.push_back({renderer, rank, seen.center.z + seen.halfSize.z, renderer->InstanceId()});
    } else if (material.color.a > 0) {
      // Negated, so that an ascending sort puts the farthest first.
      blended.push_back({renderer, renderer->sortingOrder, -seen.center.z, renderer->InstanceId()});
    }
  }
  // Ranks hold for one search only; the next one numbers its surfaces afresh.
  rankedSurfaces.clear();
}

// These are a few triangles each, which are cheaper to draw than to cull.
template <class Flat>
void WorldBatcher::FindFlat(const Camera& camera) {
  for (Flat* flat : Flat::Live()) {
    const float distance = (view * flat->node.LocalToWorld()[3]).z;
    // A NaN distance would break the strict ordering that std::sort requires.
    if (IsOnLayerOf(camera, flat->node) && !std::isnan(distance)) {
      blended.push_back({flat, flat->sortingOrder, -distance, flat->InstanceId()});
    }
  }
}

void WorldBatcher::AddInOrder(std::vector<Entry>& entries, int stillBelow, BatchList& still,
                              BatchList& list) {
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    // The id settles ties, as std::sort may otherwise swap equal entries from one frame to the
    // next and make overlapping things flicker.
    return std::tie(a.rank, a.distance, a.id) < std::tie(b.rank, b.distance, b.id);
  });
  for (const Entry& entry : entries) {
    // With `stillBelow` at 10, rank 9 goes to `still` and rank 10 to `list`.
    BatchList& to = entry.rank < stillBelow ? still : list;
    std::visit([&](auto* source) { Add(*source, to); }, entry.source);
  }
  // Entries left here would be drawn again in the next call.
  entries.clear();
}

void WorldBatcher::Add(const MeshRenderer& renderer, BatchList& list) {
  list.Add(SurfaceOf(renderer), renderer.mesh, InstanceOf(renderer));
}

void WorldBatcher::Add(const SpriteRenderer& renderer, BatchList& list) {
  if (!renderer.sprite) return;
  triangles.clear();
  renderer.AppendTriangles(triangles);
  // The triangles are still in the sprite's own space here, so a turned node doesn't keep its
  // quads from being upright.
  if (coverageOf && renderer.blending != Blending::Opaque) LeaveOutClear(renderer.sprite->texture);
  list.Add(Surface::Flat(renderer.sprite->texture, renderer.blending), triangles,
           renderer.node.LocalToWorld());
}

// A large picture that fills a screen may be clear over much of it, and a software renderer pays
// for every pixel it blends. Its quads are cut into cells, and the clear ones dropped.
void WorldBatcher::LeaveOutClear(const TexturePtr& texture) {
  // The longer side decides: 256 by 16 is cut, 255 by 255 is not.
  if (std::max(texture->Size().x, texture->Size().y) < leastToCut) return;
  cells.clear();
  for (std::size_t quad = 0; quad + 6 <= triangles.size(); quad += 6) {
    const std::span<const FlatVertex, 6> corners(&triangles[quad], 6);
    const Rect place = UprightRectangle(corners);
    if (!HasArea(place)) {
      cells.insert(cells.end(), corners.begin(), corners.end());
      continue;
    }
    // The corner at the least x and y, and the one opposite, give the texture's direction.
    const auto at = [&](Vec2 point) {
      return std::find_if(corners.begin(), corners.end(),
                          [&](const FlatVertex& vertex) { return Vec2(vertex.position) == point; });
    };
    const FlatVertex& low = *at(place.Min());
    const FlatVertex& high = *at(place.Max());
    const Vec2 uvLow = low.uv;
    // Negative along an axis on which the sprite is mirrored.
    const Vec2 uvSize = high.uv - low.uv;
    for (int y = 0; y < cellsToASide; ++y) {
      for (int x = 0; x < cellsToASide; ++x) {
        // Fractions of the quad: cell 3 runs from 0.375 to 0.5, so on a quad 16 units wide it
        // starts 6 units in and is 2 wide.
        const Vec2 from = Vec2(x, y) / float(cellsToASide);
        const Vec2 to = Vec2(x + 1, y + 1) / float(cellsToASide);
        // The lookup gets a rectangle of positive size even when mirrored: with u running from 1
        // to 0, cell 0 covers 0.875 to 1. The quad added below keeps the sign, starting at 1 with
        // a width of -0.125, so the picture stays mirrored.
        const Rect cellUv{glm::min(uvLow + uvSize * from, uvLow + uvSize * to),
                          glm::abs(uvSize * (to - from))};
        if (coverageOf(texture, cellUv) == Coverage::Clear) continue;
        const Rect cell{place.position + place.size * from, place.size * (to - from)};
        AppendQuad(cells, cell, {uvLow + uvSize * from, uvSize * (to - from)}, low.color);
      }
    }
  }
  // The caller lists `triangles` next; the old buffer becomes the scratch space for the next
  // sprite.
  triangles.swap(cells);
}

void WorldBatcher::Add(const ParticleSystem& system, BatchList& list) {
  if (system.IsStopped() || system.node.GetInParents<Canvas>()) return;
  // The view has no scale, so its transposed rotation is its inverse, and columns 0 and 1 hold the
  // camera's x and y axes in world space.
  const Mat4 cameraAxes = glm::transpose(view);
  triangles.clear();
  system.AppendTriangles(triangles, cameraAxes[0], cameraAxes[1]);
  list.Add(Surface::Flat(system.sprite ? system.sprite->texture : nullptr, system.blending),
           triangles);
}

void WorldBatcher::Add(TextMesh& text, BatchList& list) {
  const TextLayout& layout = text.Layout();
  list.Add(Surface::Flat(layout.atlas, Blending::Transparent), layout.triangles,
           text.node.LocalToWorld(), text.color);
}

}  // namespace nutmeg::engine
