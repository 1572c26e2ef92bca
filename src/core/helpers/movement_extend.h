#pragma once

#include <span>

#include "engine/base/math.h"

namespace nutmeg::core {

/// A throw along one axis, in units and seconds.
struct JumpData {
  float gravity = 0;
  float initialVelocity = 0;
};

struct JumpData3D {
  Vec3 gravity{0};
  Vec3 initialVelocity{0};
};

struct JumpDataExtend {
  /// The offset from the jump's start after `t` seconds.
  static Vec3 GetPositionAtTime(const JumpData3D& jumpData, float t);
};

/// Jumps and curves. Nothing is checked: a jump of no time or height gives no finite numbers.
struct MovementExtend {
  /// A jump from 0 that peaks at the height `h`, and is down at `p` after `t` seconds.
  static JumpData CalculateJumpData(float h, float p, float t);
  /// A jump that reaches `end` after `t` seconds. `start.y + offset.y` sets its gravity; sideways
  /// it swings out as far as `offset`, or goes evenly where that is 0.
  static JumpData3D CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t);

  /// The derivative of the quadratic Bezier curve, with `t` clamped to 0..1.
  static Vec3 CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2);
  /// The point of the Bezier curve with the control points `p`; zero without any.
  static float CalculateBezier(float t, std::span<const float> p);
  static Vec3 CalculateBezier(float t, std::span<const Vec3> p);

  /// The binomial coefficient.
  static float nCi(int n, int i);
  static float factorial(int n);
};

/// Component-wise products.
struct VectorExtend {
  static Vec2 Multi(Vec2 a, Vec2 b) { return a * b; }
  static Vec3 Multi(Vec3 a, Vec3 b) { return a * b; }
  static Vec3 Multi(Vec3 a, float x, float y, float z) { return a * Vec3(x, y, z); }
};

}  // namespace nutmeg::core
