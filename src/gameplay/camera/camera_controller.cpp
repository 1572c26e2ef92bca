/*
 * Moves two nodes independently. The rig eases after its target in the late update, while changes
 * of game state tween the camera between its built pose and the goal pose. Those poses are local,
 * so both motions can overlap.
 */
#include "gameplay/camera/camera_controller.h"

#include "core/state/game_state_manager.h"
#include "engine/app/time.h"
#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {
namespace {

using core::GameState;

constexpr Vec3 goalShotPosition{0, 2, -1.8f};
constexpr Vec3 goalShotAngles{40, 0, 0};
constexpr float poseTime = 0.5f;

}  // namespace

void CameraController::DOFieldOfView(float to, float timeAnimation) {
  if (!instance) return;
  Camera& camera = *instance->gameCamera;
  Animate(camera, camera.fieldOfView, to == toDefault ? instance->defaultFieldOfView : to,
          timeAnimation);
}

void CameraController::OnCreate() {
  ObjectBase::OnCreate();
  instance = this;
  if (targetFollow) offset = followTransform->LocalPosition() - targetFollow->Position();
  currentPosition = gameCamera->node.LocalPosition();
  currentRotate = gameCamera->node.LocalEuler();
}

void CameraController::OnFirstFrame() {
  core::GameStateManager::OnStateChanged.Add(*this, &CameraController::TakePose);
}

void CameraController::OnLateUpdate() {
  if (!IsFollowing || !targetFollow) return;
  // Only x is scaled: with the default share of 0.75, a target at x = 2 draws the rig to 1.5 plus
  // the offset.
  const Vec3 wanted = offset + targetFollow->Position() * Vec3(followDeltaX, 1, 1);
  Vec3 position = followTransform->LocalPosition();
  const auto follow = [&](int axis, float lagInFrames) {
    // Each axis keeps its own speed in `velocity` from frame to frame. At a steady 60 frames a
    // second, a lag of 3 gives a smoothing time of 0.05 seconds, and 85 gives about 1.4.
    position[axis] = SmoothDamp(position[axis], wanted[axis], velocity[axis],
                                Time::SmoothDelta() * lagInFrames, Time::Delta());
  };
  if (!freezeX) follow(0, speedX);
  if (!freezeY) follow(1, speedY);
  if (!freezeZ) follow(2, speedZ);
  followTransform->SetLocalPosition(position);
}

void CameraController::TakePose(GameState current, GameState /*last*/) {
  // The other states start no tween, so the goal pose holds until one of these two returns the
  // camera.
  if (current == GameState::Idle || current == GameState::Init) {
    MoveCamera(currentPosition, currentRotate);
  } else if (current == GameState::WaitComplete) {
    MoveCamera(goalShotPosition, goalShotAngles);
  }
}

void CameraController::MoveCamera(Vec3 position, Vec3 angles) {
  MoveLocal(gameCamera->node, position, poseTime);
  RotateLocal(gameCamera->node, angles, poseTime);
}

}  // namespace nutmeg::gameplay
