#pragma once

#include "engine/scene/node.h"

namespace nutmeg::gameplay {

/// Shakes its node about the place it was built at.
class CameraShaker : public Component {
 public:
  static inline ClassWide<Ref<CameraShaker>> instance;

  /// The furthest it moves, in world units.
  float shakeStrength = 0.25f;

  /// Both shake the `instance` for `time` seconds.
  void Shake(float time) { Shake(time, shakeStrength); }
  static void Shake(float time, float strength);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float remainingShakeTime = 0;
  Vec3 originalPosition{0};
};

}  // namespace nutmeg::gameplay
