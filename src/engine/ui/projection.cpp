/*
 * Projects world points onto the canvas's plane for an eye `Canvas::viewDistance` in front of it,
 * and back. `Seen` goes forwards; `SeenToLocal` goes back, to a point in a node's plane, and
 * `ScreenToLocal` leads into it through the node's canvas.
 */
#include "engine/ui/projection.h"

#include <glm/common.hpp>

#include "engine/ui/canvas.h"

namespace nutmeg::engine {
namespace {

constexpr float nearestDistance = 1;
constexpr float smallestArea = 1e-10f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float MagnificationAt(float depth) {
  // The floor keeps the divisor positive at or behind the eye: with a view distance of 1000, depth
  // 1000 gives 0.5 and depth -2000 gives 1000 / 1.
  return Canvas::viewDistance / std::max(Canvas::viewDistance + depth, nearestDistance);
}

Vec2 Seen(Vec3 world) { return Vec2(world) * MagnificationAt(world.z); }

Rect SeenBounds(const Node& node, const Rect& local) {
  const Mat4& toWorld = node.LocalToWorld();
  const Vec3 corner = toWorld * Vec4(local.position, 0, 1);
  const Vec3 across = toWorld[0] * local.size.x;
  const Vec3 up = toWorld[1] * local.size.y;
  Vec2 low = Seen(corner);
  Vec2 high = low;
  // Each corner is projected by itself, since those of a turned node differ in depth.
  for (const Vec2& other : {Seen(corner + across), Seen(corner + up), Seen(corner + across + up)}) {
    low = glm::min(low, other);
    high = glm::max(high, other);
  }
  return {low, high - low};
}

// Solved from the node's x and y axes alone, since a z scale of 0 leaves its matrix no inverse.
std::optional<Vec2> SeenToLocal(const Node& node, Vec2 seen) {
  // World point p is seen at s when p.xy - s * p.z / viewDistance = s. This is linear in p, so
  // origin and axes are mapped separately, which leaves two equations for local x and y.
  const auto alongRay = [&](Vec3 v) { return Vec2(v) - seen * (v.z / Canvas::viewDistance); };
  const Mat4& toWorld = node.LocalToWorld();
  const Vec2 xAxis = alongRay(toWorld[0]);
  const Vec2 yAxis = alongRay(toWorld[1]);
  const Vec2 fromOrigin = seen - alongRay(toWorld[3]);
  const float area = Cross(xAxis, yAxis);
  // Negated so that a NaN area is turned away too.
  if (!(std::abs(area) > smallestArea)) return {};
  return Vec2(Cross(fromOrigin, yAxis), Cross(xAxis, fromOrigin)) / area;
}

std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 screen) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  return canvas ? SeenToLocal(node, canvas->ScreenToWorld(screen)) : std::nullopt;
}

Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  // Spans 0..10 and 20..30 give 10 - 20 = -10, raised to 0.
  return {low, glm::max(glm::min(a.Max(), b.Max()) - low, 0.f)};
}

}  // namespace nutmeg::engine
