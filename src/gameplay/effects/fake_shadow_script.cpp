/*
 * Measures the gap to the target once, on creation, then keeps that gap in x and z at a fixed
 * height.
 */
#include "gameplay/effects/fake_shadow_script.h"

namespace nutmeg::gameplay {

void FakeShadowScript::OnCreate() {
  ObjectBase::OnCreate();
  offset = target->LocalPosition() - node.LocalPosition();
}

void FakeShadowScript::OnLateUpdate() {
  const Vec3 below = target->LocalPosition() - offset;
  node.SetLocalPosition({below.x, yOffset, below.z});
}

}  // namespace nutmeg::gameplay
