/*
 * Builds the triangles of an image from patches, each a rectangle on the node paired with its part
 * of the texture. The sprite is first fitted to the node, then a window is taken from the fitted
 * place according to the fill amount. Cutting a patch to that window cuts its texture part in
 * proportion, so a partial fill uncovers the picture instead of squeezing it. Radial fills draw a
 * fan instead, and bordered sprites are cut slice by slice.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/ui/projection.h"

namespace nutmeg::engine {
namespace {

/// A place on the node, and the part of the texture that is stretched over it.
struct Patch {
  Rect place;
  Rect uv;

  Vec2 UvAt(Vec2 point) const {
    return uv.position + uv.size * (point - place.position) / place.size;
  }
  Patch CutTo(const Rect& window) const {
    const Rect kept = Overlap(place, window);
    // Returning an empty patch here also keeps UvAt from dividing by a size of zero; AppendPatch
    // then drops it.
    if (!HasArea(kept)) return {};
    return {kept, {UvAt(kept.position), uv.size * kept.size / place.size}};
  }
};

void AppendPatch(std::vector<FlatVertex>& triangles, const Patch& patch, Color color) {
  if (HasArea(patch.place)) AppendQuad(triangles, patch.place, patch.uv, color);
}

/// A fan from the middle, clockwise from the top, an eighth of a turn to a triangle.
void AppendSector(std::vector<FlatVertex>& triangles, const Patch& patch, float turns,
                  Color color) {
  constexpr float eighth = 0.125f;
  const auto append = [&](Vec2 fromMiddle) {
    const Vec2 point = patch.place.Center() + patch.place.size * fromMiddle / 2.f;
    triangles.push_back({Vec3(point, 0), patch.UvAt(point), color});
  };
  const auto onEdge = [](float turn) {
    const Vec2 direction(std::sin(2 * pi * turn), std::cos(2 * pi * turn));
    // Dividing by the larger part pushes the direction out from the circle to the square: an
    // eighth of a turn gives (1, 1), the corner. Corners lie on multiples of an eighth, so no
    // triangle cuts one off.
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  // For 0.3 turns this makes three triangles, the last one from 0.25 to 0.3.
  for (int i = 0; static_cast<float>(i) * eighth < turns; ++i) {
    const float from = static_cast<float>(i) * eighth;
    append(Vec2(0));
    append(onEdge(from));
    append(onEdge(std::min(from + eighth, turns)));
  }
}

/// The corners of the slices along the diagonal of `rect`.
std::array<Vec2, 4> Cuts(const Rect& rect, const Edges& border, Vec2 scale) {
  return {rect.Min(), rect.Min() + Vec2(border.left, border.bottom) * scale,
          rect.Max() - Vec2(border.right, border.top) * scale, rect.Max()};
}

Rect Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
  const Vec2 low(cuts[column].x, cuts[row].y);
  return {low, Vec2(cuts[column + 1].x, cuts[row + 1].y) - low};
}

void AppendSlices(std::vector<FlatVertex>& triangles, const Patch& whole, const Rect& window,
                  const Sprite& sprite, float scale, Color color) {
  const Edges& border = sprite.border;
  const Vec2 both(border.left + border.right, border.bottom + border.top);
  for (int axis = 0; axis < 2; ++axis) {
    // Borders of 20 and 20 pixels at scale 0.5 need 20 units. On a node 10 units wide the scale
    // drops to 10 / 40 = 0.25, for both axes, so the corners keep their shape.
    if (both[axis] > 0) scale = std::min(scale, whole.place.size[axis] / both[axis]);
  }
  const auto places = Cuts(whole.place, border, Vec2(scale));
  // The texture is cut at the full border whatever the scale on the node.
  const auto uvs = Cuts(whole.uv, border, 1.f / Vec2(sprite.texture->Size()));
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Patch slice{Slice(places, column, row), Slice(uvs, column, row)};
      AppendPatch(triangles, slice.CutTo(window), color);
    }
  }
}

Patch Fitted(const Sprite& sprite, const Rect& rect, Image::Fit fit) {
  const Vec2 textureSize(sprite.texture->Size());
  const Rect uv{sprite.rect.position / textureSize, sprite.rect.size / textureSize};
  if (fit == Image::Fit::Stretch || !HasArea(sprite.rect)) return {rect, uv};
  const Vec2 scales = rect.size / sprite.rect.size;
  // A 100 by 50 sprite on a 100 by 100 node has scales 1 and 2. Contain takes 1 and gives 100 by
  // 50; Cover takes 2 and gives 200 by 100, of which the middle half is kept.
  const Vec2 size = sprite.rect.size * (fit == Image::Fit::Contain ? std::min(scales.x, scales.y)
                                                                   : std::max(scales.x, scales.y));
  return Patch{{rect.Center() - size / 2.f, size}, uv}.CutTo(rect);
}

}  // namespace

TexturePtr Image::BuildTriangles(std::vector<FlatVertex>& triangles) {
  const Rect rect = node.LocalRect();
  if (!HasArea(rect)) return nullptr;
  TexturePtr texture = sprite ? sprite->texture : nullptr;
  const Patch whole = texture ? Fitted(*sprite, rect, fit) : Patch{rect, {Vec2(0), Vec2(1)}};

  // The fill is a share of the fitted picture, not of the node, so a contained sprite has no dead
  // stretch at either end.
  Rect window = whole.place;
  if (fill == Fill::Horizontal) window.size.x *= Clamp01(fillAmount);
  if (fill == Fill::Vertical) window.size.y *= Clamp01(fillAmount);

  // Tested first, so a radial fill ignores the sprite's border.
  if (fill == Fill::Radial) {
    AppendSector(triangles, whole, Clamp01(fillAmount), color);
  } else if (texture && fit == Fit::Stretch && sprite->border != Edges{}) {
    AppendSlices(triangles, whole, window, *sprite, borderScale, color);
  } else {
    AppendPatch(triangles, whole.CutTo(window), color);
  }
  return texture;
}

}  // namespace nutmeg::engine
