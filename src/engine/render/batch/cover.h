#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace nutmeg::engine {

/// What a part of a texture does to what lies under it, whatever the halving that samples it.
enum class Coverage {
  Mixed,
  Opaque,  ///< Every pixel hides what is under it.
  Clear,   ///< Nothing shows.
};

/// Where flat triangles land in a picture.
struct PixelMapping {
  /// From the world to clip space.
  Mat4 toClip{1};
  PixelArea viewport;

  Vec2 ToPixels(const Vec3& world) const;
  /// Every pixel that the triangles may touch.
  PixelArea Touched(std::span<const FlatVertex> triangles) const;
  /// The pixels that the scissor of a clip in world x and y lets through, as the painter sets it.
  PixelArea Clipped(const Rect& clip) const;
};

/// The two triangles' rectangle in world x and y, when they make an upright one at depth 0; one
/// without area otherwise.
Rect UprightRectangle(std::span<const FlatVertex, 6> triangles);

/// The pixels whose centres lie well inside `rect`, in world x and y at depth 0: those that a
/// picture of it surely paints.
PixelArea PaintedPixels(const Rect& rect, const PixelMapping& mapping);

/// The bounds of the triangles' texture coordinates.
Rect UvBounds(std::span<const FlatVertex> triangles);

PixelArea Overlap(const PixelArea& a, const PixelArea& b);
long long AreaOf(const PixelArea& area);
/// The pixels around all of `areas`, of which there is one at least.
PixelArea Around(std::span<const PixelArea> areas);
bool AreSame(const PixelArea& a, const PixelArea& b);

/// Cuts `hole` out of `areas`, which stay apart from one another.
void Subtract(std::vector<PixelArea>& areas, const PixelArea& hole);

}  // namespace nutmeg::engine
