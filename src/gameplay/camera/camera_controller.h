#pragma once

#include "core/objects/object_base.h"
#include "core/state/game_state.h"
#include "engine/render/camera.h"

namespace nutmeg::gameplay {

/// Keeps the camera's rig behind the footballer, and swings the camera on it down for the goal.
class CameraController : public core::ObjectBase {
 public:
  static inline ClassWide<Ref<CameraController>> instance;

  /// For `DOFieldOfView`: back to `defaultFieldOfView`.
  static constexpr float toDefault = -1;
  /// Zooms to `to` degrees over `timeAnimation` seconds. Nothing without a controller.
  static void DOFieldOfView(float to, float timeAnimation);

  bool IsFollowing = false;
  Ref<Camera> gameCamera;
  Ref<Node> targetFollow;
  /// The rig. It keeps the distance to the target that it was built at.
  Ref<Node> followTransform;
  /// Along a frozen axis the rig stays put.
  bool freezeX = false;
  bool freezeY = false;
  bool freezeZ = false;
  /// By how many frames the rig lags along each axis.
  float speedX = 85;
  float speedY = 3;
  float speedZ = 3;
  /// The share of the target's sideways movement that the rig follows.
  float followDeltaX = 0.75f;
  float defaultFieldOfView = 65;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;

 private:
  void TakePose(core::GameState current, core::GameState last);
  void MoveCamera(Vec3 position, Vec3 angles);

  Vec3 offset{0};
  Vec3 velocity{0};
  /// The camera's local pose as it was built.
  Vec3 currentPosition{0};
  Vec3 currentRotate{0};
};

}  // namespace nutmeg::gameplay
