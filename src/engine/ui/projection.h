#pragma once

#include <optional>

#include "engine/scene/node.h"

// How the UI looks in perspective. "Seen" points lie in the plane of the canvas, at depth 0.
namespace nutmeg::engine {

/// How much larger than in the canvas's plane things look at a depth.
float MagnificationAt(float depth);
Vec2 Seen(Vec3 world);
/// The upright rectangle around a rectangle in a node's space, as it is seen.
Rect SeenBounds(const Node& node, const Rect& local);
/// The point of a node's own plane that is seen at `seen`; nothing when it is flat or edge on.
std::optional<Vec2> SeenToLocal(const Node& node, Vec2 seen);
/// The same for a screen point; also nothing when the node is under no canvas.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen);

/// What two rectangles share; without a size when that is nothing.
Rect Overlap(const Rect& a, const Rect& b);
inline bool HasArea(const Rect& rect) { return rect.size.x > 0 && rect.size.y > 0; }

}  // namespace nutmeg::engine
