/*
 * Moves the node by speed times frame time while active. Placing it for a new run or a rebirth
 * also stops it, until isActive is set again.
 */
#include "gameplay/player/movement_controller.h"

#include "engine/scene/node.h"

namespace nutmeg::gameplay {

void MovementController::DoUpdate(float elapsed, float dt) {
  ObjectBase::DoUpdate(elapsed, dt);
  if (isActive) node.SetLocalPosition(node.LocalPosition() + Speed * dt);
}

void MovementController::DoInitGame(Vec3 speed) {
  Speed = speed;
  StandAt(Vec3(0));
}

void MovementController::StandAt(Vec3 position) {
  isActive = false;
  node.SetLocalPosition(position);
  node.SetLocalEuler(Vec3(0));
}

}  // namespace nutmeg::gameplay
