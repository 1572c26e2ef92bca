/*
 * Implements the angle, smoothing and rotation helpers. Euler angles enter and leave in degrees,
 * while GLM is given radians. ToEuler takes apart the turn order that FromEuler builds, and uses
 * WrapAngle for its results.
 */
#include "engine/base/math.h"

#include <glm/gtc/quaternion.hpp>

namespace nutmeg::engine {

float WrapAngle(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle such as -1e-9 rounds up to exactly 360, which must read as 0.
  return wrapped < 360 ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  const float turn = WrapAngle(to - from);
  // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  const float omega = 2 / std::max(smoothTime, 0.0001f);
  const float k = omega * deltaTime;
  const float decay = 1 / (1 + k + 0.48f * k * k + 0.235f * k * k * k);
  const float change = current - target;
  const float pull = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * pull) * decay;
  const float result = target + (change + pull) * decay;
  // Catches a step past the target: from 0 towards 10, a result of 10.2 snaps to 10 and stops.
  if ((target > current) == (result > target)) {
    velocity = 0;
    return target;
  }
  return result;
}

Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(Radians(degrees.y), Vec3(0, 1, 0)) *
         glm::angleAxis(Radians(degrees.x), Vec3(1, 0, 0)) *
         glm::angleAxis(Radians(degrees.z), Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians(std::atan2(-axes[2].y, level), 0, 0);
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  // Rounding must not turn 0 into 359.99999.
  const auto angle = [](float value) {
    return std::abs(value) < 1e-6f ? 0 : WrapAngle(Degrees(value));
  };
  return {angle(radians.x), angle(radians.y), angle(radians.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  const Vec3 z = Normalized(forward);
  if (z == Vec3(0)) return {1, 0, 0, 0};
  Vec3 x = Normalized(glm::cross(up, z));
  // With `forward` parallel to `up` the cross product is zero, so another helper axis is used: for
  // z = (0, 1, 0) it is (1, 0, 0).
  if (x == Vec3(0)) x = Normalized(glm::cross(Vec3(z.y, z.z, -z.x), z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace nutmeg::engine
