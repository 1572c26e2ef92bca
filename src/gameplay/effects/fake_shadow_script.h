#pragma once

#include "core/objects/object_base.h"
#include "engine/scene/node.h"

namespace nutmeg::gameplay {

/// A blob shadow: keeps its node on the ground below a sibling, however high that goes.
class FakeShadowScript : public core::ObjectBase {
 public:
  Ref<Node> target;
  /// Its local height.
  float yOffset = 0.1f;

 protected:
  void OnCreate() override;
  void OnLateUpdate() override;

 private:
  /// From the shadow to the target, as they were built.
  Vec3 offset{0};
};

}  // namespace nutmeg::gameplay
