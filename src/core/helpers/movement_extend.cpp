/*
 * Solves throws under constant gravity, one axis at a time, and evaluates Bezier curves of any
 * degree. A jump is first reduced to a gravity and an initial velocity per axis, from which
 * `GetPositionAtTime` gives the offset at any moment.
 */
#include "core/helpers/movement_extend.h"

namespace nutmeg::core {
namespace {

JumpData Sideways(float distance, float offset, float t) {
  if (offset == 0) return {0, distance / t};
  // The way out and the way back share `t` by the square roots of their lengths. With distance 0,
  // offset 2 and t 2 the extreme comes at 1, with gravity -4 and velocity 4.
  const float timeToExtreme = t / (1 + std::sqrt(std::abs((distance - offset) / offset)));
  const float gravity = -2 * offset / (timeToExtreme * timeToExtreme);
  return {gravity, std::copysign(std::sqrt(std::abs(2 * offset * gravity)), offset)};
}

JumpData Upwards(float distance, float height, float t) {
  // `height` only sets the gravity; the velocity is then solved so that `distance` is met at `t`.
  // Height 2, distance 1 and t 1 give -4 and 3.
  const float gravity = -2 * height / (t * t);
  return {gravity, (distance - gravity * t * t / 2) / t};
}

template <class Point>
Point Bezier(float t, std::span<const Point> points) {
  // Without points the degree is -1, so the loop is skipped and the sum stays zero.
  const int degree = static_cast<int>(points.size()) - 1;
  Point sum(0);
  for (int i = 0; i <= degree; ++i) {
    const double weight =
        MovementExtend::nCi(degree, i) * std::pow(1 - t, degree - i) * std::pow(t, i);
    sum += static_cast<float>(weight) * points[i];
  }
  return sum;
}

}  // namespace

Vec3 JumpDataExtend::GetPositionAtTime(const JumpData3D& jumpData, float t) {
  return jumpData.initialVelocity * t + jumpData.gravity * (t * t / 2);
}

JumpData MovementExtend::CalculateJumpData(float h, float p, float t) {
  // `h` must not be below `p`, or the root is not a number. For h 4, p 3 and t 3 the apex comes at
  // 2, with gravity -2 and velocity 4.
  const float timeToApex = t / (1 + std::sqrt((h - p) / h));
  const float gravity = -2 * h / (timeToApex * timeToApex);
  return {gravity, std::sqrt(-2 * h * gravity)};
}

JumpData3D MovementExtend::CalculateJumpData(Vec3 start, Vec3 end, Vec3 offset, float t) {
  const Vec3 distance = end - start;
  const JumpData x = Sideways(distance.x, offset.x, t);
  const JumpData y = Upwards(distance.y, start.y + offset.y, t);
  const JumpData z = Sideways(distance.z, offset.z, t);
  return {{x.gravity, y.gravity, z.gravity},
          {x.initialVelocity, y.initialVelocity, z.initialVelocity}};
}

Vec3 MovementExtend::CalculateQuadraticVelocity(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  return 2.f * Lerp(p1 - p0, p2 - p1, t);
}

float MovementExtend::CalculateBezier(float t, std::span<const float> p) { return Bezier(t, p); }

Vec3 MovementExtend::CalculateBezier(float t, std::span<const Vec3> p) { return Bezier(t, p); }

// A float holds factorials up to 34!, which limits a curve to 35 control points.
float MovementExtend::nCi(int n, int i) { return factorial(n) / (factorial(i) * factorial(n - i)); }

float MovementExtend::factorial(int n) {
  float product = 1;
  for (; n > 1; --n) product *= static_cast<float>(n);
  return product;
}

}  // namespace nutmeg::core
