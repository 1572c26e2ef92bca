/*
 * Draws a graphic in three steps: skip it if it is out of sight, build its triangles, and let the
 * live effects on its node change them in component order. The result goes to the draw list with
 * the node's transform. The triangles pass through one reused buffer, which holds them only until
 * the next graphic is drawn.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

/// Room around a graphic for its effects, and for accents beyond a text's lines.
constexpr float overhang = 16;

ClassWide<std::vector<FlatVertex>> scratch;

}  // namespace

void Graphic::DrawOnCanvas(DrawList& list, float alpha, const std::optional<Rect>& clip) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  if (!canvas || !(color.a > 0)) return;
  const Rect extent = Extent();
  const Rect seen = SeenBounds(node, {extent.position - overhang, extent.size + 2 * overhang});
  if (!HasArea(Overlap(seen, clip.value_or(canvas->node.LocalRect())))) return;

  std::vector<FlatVertex>& triangles = *scratch;
  triangles.clear();
  const TexturePtr texture = BuildTriangles(triangles);
  for (const auto& component : node.Components()) {
    auto* effect = dynamic_cast<VertexEffect*>(component.get());
    if (effect && effect->IsLive()) effect->ModifyTriangles(triangles);
  }
  list.Add(triangles, texture, node.LocalToWorld(), alpha, clip);
}

void DropShadow::ModifyTriangles(std::vector<FlatVertex>& triangles) {
  const std::size_t count = triangles.size();
  // The shadows take the first half because earlier triangles lie behind later ones. A shadow
  // opacity of 0.4 on a vertex of 0.5 gives 0.2, so it fades with the graphic.
  triangles.resize(2 * count);
  for (std::size_t i = 0; i < count; ++i) {
    FlatVertex& shadow = triangles[i];
    triangles[count + i] = shadow;
    shadow.position += Vec3(offset, 0);
    shadow.color = color.WithAlpha(color.a * shadow.color.a);
  }
}

}  // namespace nutmeg::engine
