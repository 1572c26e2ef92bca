#pragma once

#include "core/objects/manager.h"
#include "gameplay/player/dragment_controller.h"
#include "gameplay/player/movement_controller.h"
#include "gameplay/player/player_controller.h"

namespace nutmeg::gameplay {

/// The footballer. He runs so as to reach each target at the time of its note, and in the drag mode
/// goes sideways with the finger. His state is passed on to his body.
class PlayerManager : public core::Manager {
 public:
  /// The run's road speed, in units a second.
  Vec3 speed{0};
  Ref<PlayerController> playerCtrl;
  Ref<MovementController> moveCtrl;
  Ref<DragmentController> dragCtrl;
  /// The skin turns by his heading times the gain, up to the limit, and not at all for a heading
  /// within the dead zone. In degrees.
  float rotateDragSpeed = 10;
  float rotateDragMax = 45;
  float rotateDragMin = 2.5f;
  /// Follows the body after each frame.
  Ref<Node> garbageTf;
  /// Active only in the drag mode.
  Ref<Node> hitboxDragMode;

  /// The body's local position.
  Vec3 Position() const { return playerCtrl->node.LocalPosition(); }

  void DoInit() override;
  void DoUpdate(float elapsed, float dt) override;
  void DoIdleGame() override;
  void DoRebornGame(const RoadDataPtr& rd) override;
  void DoPlayGame() override { SetMoving(true); }
  void DoPauseGame() override { SetMoving(false); }
  void DoResumeGame() override { SetMoving(true); }
  void DoWaitGameOver() override;
  void DoWaitGameComplete() override;
  void DoLateUpdate() override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void SetMoving(bool moving);
  void HeadFor(const RoadDataPtr& next, float timeLeftToPrevious);
  void UpdatePlayerPosition();
  void TurnSkin(float distanceAhead);

  bool isDragMode = false;
  /// The next target.
  Vec3 end{0};
};

}  // namespace nutmeg::gameplay
