/*
 * Gathers flat triangles into one vertex array and cuts it into runs of equal state, so batches
 * lie back to back and a new one starts where the last ended.
 */
#include "engine/render/draw_list.h"

namespace nutmeg::engine {

void DrawList::Add(std::span<const FlatVertex> triangles, const TexturePtr& texture,
                   const Mat4& toWorld, float alpha, const std::optional<Rect>& clip,
                   bool additive) {
  if (triangles.empty()) return;
  // Just the last batch is compared, since joining an earlier one would change the blending order:
  // textures A, B, A make three batches.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip ||
      batches.back().additive != additive) {
    batches.push_back({texture, clip, static_cast<int>(vertices.size()), 0, additive});
  }
  batches.back().vertexCount += static_cast<int>(triangles.size());
  for (FlatVertex vertex : triangles) {
    vertex.position = toWorld * Vec4(vertex.position, 1);
    vertex.color.a *= alpha;
    vertices.push_back(vertex);
  }
}

void DrawList::Clear() {
  vertices.clear();
  batches.clear();
}

void AppendQuad(std::vector<FlatVertex>& triangles, const Rect& place, const Rect& uv,
                Color color) {
  // Clockwise with y up; one unit corner picks both the place and the uv.
  const Vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}};
  for (const Vec2& corner : corners) {
    triangles.push_back(
        {Vec3(place.position + place.size * corner, 0), uv.position + uv.size * corner, color});
  }
}

}  // namespace nutmeg::engine
