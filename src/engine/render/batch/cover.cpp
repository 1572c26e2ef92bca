/*
 * Turns flat triangles and rectangles into areas of pixels, and intersects, joins and cuts such
 * areas. Rounding follows the use: outwards in Touched, which must miss no pixel, inwards in
 * PaintedPixels, which must claim none too many, and to the nearest in Clipped. An area's max is
 * one past its last pixel, so areas that share only a side do not overlap.
 */
#include "engine/render/batch/cover.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace nutmeg::engine {
namespace {

/// Pixel edges nearer than this to a centre are not trusted to fall either way.
constexpr float edgeDoubt = 0.01f;

}  // namespace

// Clip coordinates from -1 to 1 become shares from 0 to 1: with w at 1, an x of 0.5 in a viewport
// 100 wide starting at 10 gives 85. Touched checks w before it asks.
Vec2 PixelMapping::ToPixels(const Vec3& world) const {
  const Vec4 point = toClip * Vec4(world, 1);
  const Vec2 share = Vec2(point) / point.w * 0.5f + 0.5f;
  return Vec2(viewport.min) + share * Vec2(viewport.Size());
}

PixelArea PixelMapping::Touched(std::span<const FlatVertex> triangles) const {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const FlatVertex& vertex : triangles) {
    // Behind the eye a point lands anywhere.
    if ((toClip * Vec4(vertex.position, 1)).w <= 0) return viewport;
    const Vec2 pixel = ToPixels(vertex.position);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  const PixelArea touched{Pixels(glm::floor(low)) - 1, Pixels(glm::ceil(high)) + 1};
  return Overlap(touched, viewport);
}

PixelArea PixelMapping::Clipped(const Rect& clip) const {
  const auto toPixels = [&](Vec2 world) {
    const Vec4 point = toClip * Vec4(world, 0, 1);
    // A clip reaching past the viewport ends at its edge.
    const Vec2 share = glm::clamp(Vec2(point) / point.w * 0.5f + 0.5f, 0.f, 1.f);
    return viewport.min + Pixels(glm::round(share * Vec2(viewport.Size())));
  };
  const Pixels min = toPixels(clip.Min());
  return {min, min + glm::max(toPixels(clip.Max()) - min, 0)};
}

Rect UprightRectangle(std::span<const FlatVertex, 6> triangles) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const FlatVertex& vertex : triangles) {
    if (vertex.position.z != 0) return {};
    low = glm::min(low, Vec2(vertex.position));
    high = glm::max(high, Vec2(vertex.position));
  }
  // Written as a negation so that NaN is turned away along with flat shapes.
  if (!(high.x > low.x && high.y > low.y)) return {};
  // Each triangle has three of the corners; together they cover the rectangle only when each
  // leaves out a different one, and those two are opposite.
  int leftOut[2] = {};
  for (int triangle = 0; triangle < 2; ++triangle) {
    int seen = 0;
    for (int i = 0; i < 3; ++i) {
      const Vec2 point(triangles[3 * triangle + i].position);
      const bool atX = point.x == low.x || point.x == high.x;
      const bool atY = point.y == low.y || point.y == high.y;
      if (!atX || !atY) return {};
      // Sets one bit per corner: a triangle on corners 0, 1 and 3 gives binary 1011 and so leaves
      // out 2. A repeated corner sets fewer than three bits and fails the count below.
      seen |= 1 << ((point.x == high.x) + 2 * (point.y == high.y));
    }
    if (std::popcount(static_cast<unsigned>(seen)) != 3) return {};
    leftOut[triangle] = std::countr_zero(static_cast<unsigned>(~seen & 0xF));
  }
  // Corners are numbered by their x bit and y bit, so opposite ones add up to 3.
  if (leftOut[0] + leftOut[1] != 3) return {};
  return {low, high - low};
}

PixelArea PaintedPixels(const Rect& rect, const PixelMapping& mapping) {
  const Vec2 a = mapping.ToPixels(Vec3(rect.Min(), 0));
  const Vec2 b = mapping.ToPixels(Vec3(rect.Max(), 0));
  // The projection may flip an axis, hence the min and max. An edge right on a centre loses that
  // pixel: from 2.5 to 5.5, only pixels 3 and 4 count, giving min 3 and max 5.
  const Vec2 low = glm::min(a, b) + edgeDoubt;
  const Vec2 high = glm::max(a, b) - edgeDoubt;
  // Pixel i has its centre at i + 0.5.
  const PixelArea painted{Pixels(glm::ceil(low - 0.5f)), Pixels(glm::floor(high - 0.5f)) + 1};
  return Overlap(painted, mapping.viewport);
}

Rect UvBounds(std::span<const FlatVertex> triangles) {
  Vec2 low(INFINITY);
  Vec2 high(-INFINITY);
  for (const FlatVertex& vertex : triangles) {
    low = glm::min(low, vertex.uv);
    high = glm::max(high, vertex.uv);
  }
  return {low, high - low};
}

PixelArea Overlap(const PixelArea& a, const PixelArea& b) {
  const PixelArea both{glm::max(a.min, b.min), glm::min(a.max, b.max)};
  return both.IsEmpty() ? PixelArea{} : both;
}

// Without the check, two negative sides would multiply to a positive area; 1LL widens the product
// before it can overflow an int.
long long AreaOf(const PixelArea& area) {
  return area.IsEmpty() ? 0 : 1LL * area.Size().x * area.Size().y;
}

// Empty areas are not skipped: their corners stretch the result too.
PixelArea Around(std::span<const PixelArea> areas) {
  PixelArea around = areas.front();
  for (const PixelArea& area : areas) {
    around = {glm::min(around.min, area.min), glm::max(around.max, area.max)};
  }
  return around;
}

bool AreSame(const PixelArea& a, const PixelArea& b) { return a.min == b.min && a.max == b.max; }

void Subtract(std::vector<PixelArea>& areas, const PixelArea& hole) {
  std::vector<PixelArea> left;
  for (const PixelArea& area : areas) {
    const PixelArea cut = Overlap(area, hole);
    if (cut.IsEmpty()) {
      left.push_back(area);
      continue;
    }
    // The pieces below and above take the full width, the side ones only the rows of the cut, so
    // none overlap. A 10 by 10 area with its middle 2 by 2 cut out leaves 40 + 40 + 8 + 8 = 96
    // pixels.
    const PixelArea pieces[] = {
        {area.min, {area.max.x, cut.min.y}},                // below
        {{area.min.x, cut.max.y}, area.max},                // above
        {{area.min.x, cut.min.y}, {cut.min.x, cut.max.y}},  // to the left
        {{cut.max.x, cut.min.y}, {area.max.x, cut.max.y}},  // to the right
    };
    for (const PixelArea& piece : pieces) {
      if (!piece.IsEmpty()) left.push_back(piece);
    }
  }
  // Pieces that meet along a whole side become one.
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < left.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < left.size() && !merged; ++j) {
        const PixelArea& a = left[i];
        const PixelArea& b = left[j];
        const bool column =
            a.min.x == b.min.x && a.max.x == b.max.x && (a.max.y == b.min.y || b.max.y == a.min.y);
        const bool row =
            a.min.y == b.min.y && a.max.y == b.max.y && (a.max.x == b.min.x || b.max.x == a.min.x);
        if (column || row) {
          left[i] = {glm::min(a.min, b.min), glm::max(a.max, b.max)};
          left.erase(left.begin() + static_cast<std::ptrdiff_t>(j));
          // Ends both inner loops, as the erase has shifted the elements that a and b refer to,
          // and starts the search afresh, since a merged piece may now fit another. Each merge
          // removes one piece, so this ends.
          merged = true;
        }
      }
    }
  }
  areas = std::move(left);
}

}  // namespace nutmeg::engine
