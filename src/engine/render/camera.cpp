/*
 * Converts between world, camera, screen and clip space, with HalfExtent as the shared measure
 * that keeps the point conversions and the projection in agreement.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/app/device.h"

namespace nutmeg::engine {

Pixels Camera::PixelSize() const { return Screen::Size(); }

Vec2 Camera::HalfExtent(Pixels size, float distance) const {
  const float height =
      orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
  // Multiplying first keeps the ratio in floats: a half height of 5 at 1920 by 1080 gives a half
  // width of about 8.89.
  return {height * size.x / std::max(size.y, 1), height};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Vec2 fromCentre = Vec2(screen) / Vec2(PixelSize()) * 2.f - 1.f;
  const Vec3 local(fromCentre * HalfExtent(PixelSize(), screen.z), screen.z);
  return node.Position() + node.Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 local = View() * Vec4(world, 1);
  const Vec2 half = HalfExtent(PixelSize(), local.z);
  // In perspective the extent is zero at the camera's own plane; such points land in the centre
  // instead of dividing by zero.
  const Vec2 fromCentre = half.y != 0 ? Vec2(local) / half : Vec2(0);
  return {(fromCentre + 1.f) * 0.5f * Vec2(PixelSize()), local.z};
}

Mat4 Camera::View() const {
  // The translation applies first, then the inverse rotation, which for a unit quaternion is its
  // conjugate.
  return glm::translate(glm::mat4_cast(glm::conjugate(node.Rotation())), -node.Position());
}

Mat4 Camera::Projection(Pixels size) const {
  // glm::frustum takes its sides at the near plane, hence this distance.
  const Vec2 half = HalfExtent(size, nearClip);
  return orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

}  // namespace nutmeg::engine
