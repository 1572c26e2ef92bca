/*
 * Changes a node's transform frame by frame while a state lasts. Entering a state works out a
 * velocity or notes a starting point, `PerformAction` applies it, and leaving can put the node
 * exactly on its end. A jump follows an arc prepared beforehand by `Init`.
 */
#include "core/machines/go_actions.h"

#include "engine/app/time.h"
#include "engine/base/log.h"

namespace nutmeg::core {

void GOActionLinear::OnEnterState() {
  GOAction::OnEnterState();
  if (sync) Place(start);
  // A total time of zero or less gives no movement instead of a division by zero. From 0 to 10 in
  // 2 seconds the pace is 5 a second.
  velocity = totalTime > 0 ? (end - start) / totalTime : Vec3(0);
}

void GOActionLinear::OnExitState() {
  GOAction::OnExitState();
  if (sync) Place(end);
}

void GOActionMovement::PerformAction() {
  target->SetPosition(target->Position() + target->Rotation() * (velocity * Time::SmoothDelta()));
}

void GOActionRotation::OnEnterState() {
  GOActionLinear::OnEnterState();
  // Read after the base call, so that with `sync` the turn begins at `start`.
  currentEuler = target->LocalEuler();
}

void GOActionRotation::PerformAction() {
  currentEuler += velocity * Time::Delta();
  Place(currentEuler);
}

void GOActionJump::Init() {
  jumpData = MovementExtend::CalculateJumpData(Vec3(0), Vec3(0), height, totalTime);
}

void GOActionJump::Init(float t) {
  totalTime = t;
  Init();
}

void GOActionJump::SetData(float jumpTime) {
  end = target->LocalPosition() + JumpDataExtend::GetPositionAtTime(jumpData, jumpTime);
  totalTime = jumpTime;
}

void GOActionJump::OnEnterState() {
  GOAction::OnEnterState();
  start = target->LocalPosition();
  if (jumpData.gravity == Vec3(0)) Log::Error("Please init first!");
}

void GOActionJump::OnExitState() {
  GOAction::OnExitState();
  target->SetLocalPosition(end);
}

void GOActionJump::PerformAction() {
  Vec3 position = start + JumpDataExtend::GetPositionAtTime(jumpData, elapsedTime - delayTime);
  for (int axis = 0; axis < 3; ++axis) {
    // With gravity -10 and an end of 0, a height of 0.5 gives -5, still in flight; -0.2 gives 2,
    // landed.
    const bool hasLanded = jumpData.gravity[axis] * (position[axis] - end[axis]) >= 0;
    if (hasLanded) position[axis] = end[axis];
  }
  target->SetLocalPosition(position);
}

}  // namespace nutmeg::core
