#pragma once

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/base/base.h"

// The world is left-handed: x to the right, y up, z forward. Angles are in degrees.
namespace nutmeg::engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Pixels = glm::ivec2;

inline constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / pi); }

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return t == 1 ? to : from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

/// The cubic that leaves `from` and reaches `to` at the given slopes, at `t` in 0..1.
template <class T>
constexpr T Hermite(const T& from, const T& fromSlope, const T& to, const T& toSlope, float t) {
  const float rest = 1 - t;
  return rest * rest * ((1 + 2 * t) * from + t * fromSlope) +
         t * t * ((3 - 2 * t) * to - rest * toSlope);
}

/// The same angle in 0..360.
float WrapAngle(float degrees);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);

/// One critically damped step towards `target`, never past it. `velocity` carries between steps.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// The vector at length 1, or zero when it has no direction.
Vec3 Normalized(Vec3 vector);

/// The rotation about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// An upright rectangle: `position` is its lower left corner.
struct Rect {
  Vec2 position{0};
  Vec2 size{0};

  Vec2 Min() const { return position; }
  Vec2 Max() const { return position + size; }
  Vec2 Center() const { return position + size * 0.5f; }
  bool Contains(Vec2 point) const {
    return point.x >= position.x && point.y >= position.y && point.x < Max().x && point.y < Max().y;
  }
  bool operator==(const Rect&) const = default;
};

/// Distances inward from the four sides of a rectangle.
struct Edges {
  float left = 0, bottom = 0, right = 0, top = 0;

  static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }
  bool operator==(const Edges&) const = default;
};

}  // namespace nutmeg::engine
