/*
 * Combines the mover, which gives the way along the road and the height, with the drag follower,
 * which gives x in the drag mode, and writes the result to the body. Each new target changes the
 * mover's speed through HeadFor. State changes and the phases of a run are handed down to the
 * controllers.
 */
#include "gameplay/player/player_manager.h"

#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {

void PlayerManager::DoInit() {
  DoIdleGame();
  UpdatePlayerPosition();
}

void PlayerManager::DoUpdate(float elapsed, float dt) {
  Manager::DoUpdate(elapsed, dt);
  moveCtrl->DoUpdate(elapsed, dt);
  if (isDragMode) dragCtrl->DoUpdate(elapsed, dt);
  // Comes last, because it reads the places that the controllers have just set.
  UpdatePlayerPosition();
}

void PlayerManager::DoIdleGame() {
  moveCtrl->DoInitGame(speed);
  dragCtrl->DoInitGame(speed);
  playerCtrl->DoInitGame(speed);
}

void PlayerManager::DoRebornGame(const RoadDataPtr& rd) {
  moveCtrl->DoRebornGame(*rd);
  dragCtrl->DoRebornGame(*rd);
  // The mover still has the speed towards the target before the fall; the road speed serves until
  // HeadFor runs again.
  moveCtrl->Speed = speed;
  UpdatePlayerPosition();
}

void PlayerManager::DoWaitGameOver() {
  moveCtrl->DoWaitGameOver();
  dragCtrl->DoWaitGameOver();
  playerCtrl->DoWaitGameOver();
}

void PlayerManager::DoWaitGameComplete() {
  // The mover is not stopped by this call, so he runs on while the drag ends.
  moveCtrl->DoWaitGameComplete();
  dragCtrl->DoWaitGameComplete();
}

void PlayerManager::DoLateUpdate() { garbageTf->SetLocalPosition(Position()); }

void PlayerManager::OnCreate() {
  Manager::OnCreate();
  OnStateChanged.Add(*this, [this](core::ObjectState newState) { playerCtrl->SetState(newState); });
}

void PlayerManager::OnFirstFrame() {
  isDragMode = GameCoreManager::ControlType() == GameControlType::Drag;
  hitboxDragMode->SetActive(isDragMode);
  GameCoreManager::OnNextRoadChanged.Add(*this, &PlayerManager::HeadFor);
}

void PlayerManager::SetMoving(bool moving) { moveCtrl->isActive = dragCtrl->isActive = moving; }

void PlayerManager::HeadFor(const RoadDataPtr& next, float timeLeftToPrevious) {
  end = next->start;
  // With 0.5 seconds between the notes and the previous one 0.1 past, 0.4 remain; a target 8 units
  // ahead then needs a speed of 20.
  const float timeLeft = next->DeltaTimeWithPrev() + timeLeftToPrevious;
  // With the note already past, no speed would bring him there in time.
  if (timeLeft <= 0) return;
  const Vec3 velocity = (end - moveCtrl->node.LocalPosition()) / timeLeft;
  moveCtrl->Speed = {0, velocity.y, velocity.z};
}

void PlayerManager::UpdatePlayerPosition() {
  Vec3 position = moveCtrl->node.LocalPosition();
  if (isDragMode) position.x = dragCtrl->node.LocalPosition().x;
  // At or beyond the target there is no distance to aim over, so the last turn stays.
  if (end.z > position.z) TurnSkin(end.z - position.z);
  playerCtrl->UpdatePosition(position);
}

void PlayerManager::TurnSkin(float distanceAhead) {
  const float heading = Degrees(std::atan2(dragCtrl->OffsetX(), distanceAhead));
  const float turn = std::clamp(heading * rotateDragSpeed, -rotateDragMax, rotateDragMax);
  // The dead zone is tested before the gain: at 10 units ahead, an offset of 0.4 is about 2.3
  // degrees and gives 0, while 1 is about 5.7 and gives the limit of 45.
  playerCtrl->UpdateRotateY(std::abs(heading) <= rotateDragMin ? 0 : turn);
}

}  // namespace nutmeg::gameplay
