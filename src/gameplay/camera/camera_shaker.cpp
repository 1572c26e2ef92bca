/*
 * A shake is a countdown that `Shake` sets and each update spends; a new call replaces the one in
 * progress.
 */
#include "gameplay/camera/camera_shaker.h"

#include "engine/app/time.h"
#include "engine/base/random.h"

namespace nutmeg::gameplay {

void CameraShaker::Shake(float time, float strength) {
  if (!instance) return;
  instance->shakeStrength = strength;
  instance->remainingShakeTime = time;
}

void CameraShaker::OnCreate() {
  instance = this;
  originalPosition = node.LocalPosition();
}

void CameraShaker::OnUpdate() {
  if (remainingShakeTime <= 0) return;
  remainingShakeTime -= Time::Delta();
  // The update that uses up the time adds no jolt, which leaves the node exactly at its stored
  // place.
  const Vec3 jolt = remainingShakeTime > 0 ? Random::InsideUnitSphere() * shakeStrength : Vec3(0);
  node.SetLocalPosition(originalPosition + jolt);
}

}  // namespace nutmeg::gameplay
