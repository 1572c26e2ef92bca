#include "engine/render/batch/shadow_view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace nutmeg::engine {
namespace {

/// How far towards the light something may stand and still cast into view, in world units.
constexpr float casterReach = 50;
/// The view grows and shrinks in steps of this many world units.
constexpr float sizeStep = 2;

}  // namespace

ShadowView ShadowView::Fit(const DirectionalLight& light, const Camera& camera, Pixels pictureSize,
                           int mapSide) {
  // With the map's sides along the world's z, a camera that looks that way wastes the least of it.
  const Vec3 shine = light.node.Rotation() * Vec3(0, 0, 1);
  const Quat toLight = glm::conjugate(LookRotation(shine, {0, 0, 1}));
  const Quat cameraToLight = toLight * camera.node.Rotation();

  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const float distance : {camera.nearClip, std::min(light.shadowDistance, camera.farClip)}) {
    const Vec2 half = camera.HalfExtent(pictureSize, distance);
    for (const Vec2& side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
      const Vec3 corner = cameraToLight * Vec3(half * side, distance);
      min = glm::min(min, corner);
      max = glm::max(max, corner);
    }
  }

  const Vec3 eye = toLight * camera.node.Position();
  const Vec2 size = (glm::floor(Vec2(max - min) / sizeStep) + 1.f) * sizeStep;
  const Vec2 pixel = size / static_cast<float>(mapSide);
  const Vec2 low = glm::floor((Vec2(eye + (min + max) / 2.f) - size / 2.f) / pixel) * pixel;
  const Mat4 projection = glm::ortho(low.x, low.x + size.x, low.y, low.y + size.y,
                                     eye.z + min.z - casterReach, eye.z + max.z);
  return {projection * glm::mat4_cast(toLight), std::max(pixel.x, pixel.y)};
}

}  // namespace nutmeg::engine
