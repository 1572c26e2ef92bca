/*
 * Turns finger movement into a sideways target and eases the node towards it. Touch events only
 * set the anchor and dragTargetX; DoUpdate does the moving. Under auto-play DoUpdate leaves the
 * position alone, and a tween started by AutoSteer for each new target moves the node instead.
 */
#include "gameplay/player/dragment_controller.h"

#include <stdexcept>

#include "engine/scene/scene.h"
#include "engine/tween/node_tweens.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {

void DragmentController::DoUpdate(float elapsed, float dt) {
  ObjectBase::DoUpdate(elapsed, dt);
  // Repeated on each inactive update, so drags made meanwhile have no effect later.
  if (!isActive) {
    EndDrag();
    dragTargetX = 0;
  }
  // The auto-play tween writes both the position and offsetX, so neither may be touched below.
  if (GameCoreManager::IsAuto()) return;
  if (isDragging) {
    // With the defaults, at 2 units off centre the rate is 1.5 * (15 + 2) = 25.5, so a frame of
    // 0.02 seconds closes about half of the gap.
    const float rate = dragSpeed * (dragSpeedScale + std::abs(X()) * dragDependDistanceDelta);
    SetX(Lerp(X(), dragTargetX, rate * dt));
  }
  offsetX = isDragging ? dragTargetX - X() : 0;
}

void DragmentController::DoInitGame(Vec3 /*speed*/) {
  Reset();
  EndDrag();
  dragTargetX = offsetX = 0;
}

void DragmentController::DoRebornGame(const RoadData& rd) {
  // A crossing still under way would pull him off the place set next.
  KillTweens(node);
  SetX(rd.end.x);
}

void DragmentController::OnCreate() {
  ObjectBase::OnCreate();
  TouchPanelEventScript::OnDragBeginHandle.Add(*this, &DragmentController::BeginDrag);
  TouchPanelEventScript::OnDragHandle.Add(*this, &DragmentController::Drag);
  TouchPanelEventScript::OnDragEndHandle.Add(*this, &DragmentController::EndDrag);
  GameCoreManager::OnNextRoadChanged.Add(*this, &DragmentController::AutoSteer);
}

void DragmentController::OnFirstFrame() {
  if (dragSliderUI) {
    dragSpeed = dragSliderUI->ScaleValue();
    dragSliderUI->OnChangedAction(*this, [this](float) { dragSpeed = dragSliderUI->ScaleValue(); });
  }
  if (gameCamera) return;
  const Node* tagged = Scene::FindWithTag("TouchCamera");
  if (!tagged) throw std::logic_error("Cannot find TouchCamera in Scene.");
  gameCamera = tagged->Get<Camera>();
}

void DragmentController::SetX(float x) {
  Vec3 position = node.LocalPosition();
  position.x = x;
  node.SetLocalPosition(position);
}

float DragmentController::FingerX(Vec3 screen) const {
  return gameCamera->ScreenToWorldPoint({screen.x, screen.y, defaultTouchZ}).x;
}

void DragmentController::BeginDrag(Vec3 screen) { anchor = Anchor{FingerX(screen), X()}; }

void DragmentController::Drag(Vec3 screen) {
  isDragging = true;
  // The anchor may have been dropped with the finger still down; a new one taken here keeps him
  // from jumping.
  if (!anchor) BeginDrag(screen);
  // Travel counts from the anchor, so the finger need not be on him. From 3, one unit to the right
  // asks for 5.5, which is held to 5.
  const float travel = (FingerX(screen) - anchor->fingerX) * dragDelta;
  dragTargetX = std::clamp(anchor->followerX + travel, -dragRangeX, dragRangeX);
}

void DragmentController::EndDrag() {
  anchor.reset();
  isDragging = false;
}

// It crosses over in the middle half of the gap.
void DragmentController::AutoSteer(const RoadDataPtr& next, float /*timeLeft*/) {
  if (!GameCoreManager::IsAuto()) return;
  // For a gap of 0.8 seconds it waits 0.2, crosses in 0.4, and is in place 0.2 early.
  const float gap = next->DeltaTimeWithPrev();
  MoveLocal(node, Axis::X, next->start.x, gap / 2)
      .After(gap / 4)
      .With(Ease::Linear)
      .OnStep([this, x = next->start.x] {
        dragTargetX = x;
        offsetX = x - X();
      });
}

}  // namespace nutmeg::gameplay
