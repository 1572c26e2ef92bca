#include "engine/render/sprite_renderer.h"

namespace nutmeg::engine {
namespace {

/// Beyond this many to an axis, tiles are stretched.
constexpr float mostTiles = 256;

/// One axis of a sprite with a border. Lengths are in world units.
struct Axis {
  float length;  ///< As drawn.
  float spriteLength;
  float lowBorder;
  float highBorder;
};

/// A stretch of an axis, and the part of the sprite (0..1) that it shows.
struct Strip {
  float start, length;
  float sourceStart, sourceLength;
};

/// Visits the low border, the middle (whole, or tile by tile) and the high border.
template <class Visit>
void ForEachStrip(const Axis& axis, bool tiled, const Visit& visit) {
  const float borders = axis.lowBorder + axis.highBorder;
  const float shrink = borders > axis.length ? axis.length / borders : 1;
  const float low = axis.lowBorder * shrink;
  const float high = axis.highBorder * shrink;
  const float sourceLow = axis.lowBorder / axis.spriteLength;
  const float sourceHigh = axis.highBorder / axis.spriteLength;

  if (low > 0) visit(Strip{0, low, 0, sourceLow});
  if (const float middle = axis.length - low - high; middle > 0) {
    const float tile = tiled ? std::max(axis.spriteLength - borders, middle / mostTiles) : middle;
    for (int i = 0; tile * i < middle; ++i) {
      const float length = std::min(tile, middle - tile * i);
      visit(Strip{low + tile * i, length, sourceLow, (1 - sourceLow - sourceHigh) * length / tile});
    }
  }
  if (high > 0) visit(Strip{axis.length - high, high, 1 - sourceHigh, sourceHigh});
}

}  // namespace

void SpriteRenderer::AppendTriangles(std::vector<FlatVertex>& triangles) const {
  if (!sprite) return;
  const float unit = 1 / sprite->pixelsPerUnit;
  const Vec2 natural = sprite->rect.size * unit;
  const Rect uv = sprite->Uv();
  if (drawMode == SpriteDrawMode::Simple) {
    AppendQuad(triangles, {-sprite->pivot * natural, natural}, uv, color);
    return;
  }
  if (!(size.x > 0 && size.y > 0)) return;

  const Edges& border = sprite->border;
  const Axis across{size.x, natural.x, border.left * unit, border.right * unit};
  const Axis up{size.y, natural.y, border.bottom * unit, border.top * unit};
  const bool tiled = drawMode == SpriteDrawMode::Tiled;
  ForEachStrip(up, tiled, [&](const Strip& y) {
    ForEachStrip(across, tiled, [&](const Strip& x) {
      AppendQuad(triangles, {Vec2(x.start, y.start) - sprite->pivot * size, {x.length, y.length}},
                 {uv.position + uv.size * Vec2(x.sourceStart, y.sourceStart),
                  uv.size * Vec2(x.sourceLength, y.sourceLength)},
                 color);
    });
  });
}

}  // namespace nutmeg::engine
