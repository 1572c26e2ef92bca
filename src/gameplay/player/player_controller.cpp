/*
 * Splits the footballer's movement over two nodes: the body takes x and z, and the skin on it
 * takes the height. A jump thus lifts the skin while the body keeps its level. State changes reach
 * the skin through Handle_StateChanged.
 */
#include "gameplay/player/player_controller.h"

#include "engine/tween/node_tweens.h"

namespace nutmeg::gameplay {
namespace {

void SetYaw(Node& node, float yaw) {
  const Vec3 angles = node.LocalEuler();
  node.SetLocalEuler({angles.x, yaw, angles.z});
}

}  // namespace

void PlayerController::DoInitGame(Vec3 /*speed*/) {
  node.SetLocalPosition(Vec3(0));
  node.SetLocalEuler(Vec3(0));
}

void PlayerController::DoWaitGameOver() {
  constexpr float settleTime = 0.25f;
  // Local 0 is the body's own level, since the height is held by the skin.
  MoveLocal(skin->node, Axis::Y, 0, settleTime);
  RotateLocal(skin->node, Vec3(0), settleTime);
}

void PlayerController::UpdatePosition(Vec3 position) {
  node.SetLocalPosition({position.x, node.LocalPosition().y, position.z});
  // Only the height is replaced; the skin keeps its own x and z.
  const Vec3 onBody = skin->node.LocalPosition();
  skin->node.SetLocalPosition({onBody.x, position.y, onBody.z});
}

void PlayerController::UpdateRotate(float yaw) { SetYaw(node, yaw); }

void PlayerController::UpdateRotateY(float yaw) { SetYaw(skin->node, yaw); }

void PlayerController::Handle_StateChanged(core::ObjectState state) {
  ObjectBase::Handle_StateChanged(state);
  skin->SetState(state);
}

}  // namespace nutmeg::gameplay
