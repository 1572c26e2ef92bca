#pragma once

#include <optional>

#include "core/objects/object_base.h"
#include "core/settings/setting_controls.h"
#include "engine/render/camera.h"
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

/// The drag follower: its node's local x follows the finger, and is the footballer's in the drag
/// mode. Under auto-play it goes from target to target by itself. Distances are in world units.
class DragmentController : public core::ObjectBase {
 public:
  /// The footballer's travel for a unit of the finger's.
  float dragDelta = 2.5f;
  /// How far he can go to either side.
  float dragRangeX = 5;
  /// He closes the gap to the finger at `dragSpeed` times `dragSpeedScale` a second, and faster by
  /// `dragDependDistanceDelta` for each unit that he is off the centre line.
  float dragSpeed = 1.5f;
  float dragSpeedScale = 15;
  float dragDependDistanceDelta = 1;
  /// The finger's travel is measured at this depth in front of `gameCamera`.
  float defaultTouchZ = 3;
  /// When not set, the camera of the node tagged "TouchCamera".
  Ref<Camera> gameCamera;
  /// Sets `dragSpeed`. Optional.
  Ref<core::SettingSlider> dragSliderUI;

  /// How far he still has to go to the right.
  float OffsetX() const { return offsetX; }

  void DoUpdate(float elapsed, float dt) override;
  void DoInitGame(Vec3 speed);
  void DoRebornGame(const RoadData& rd);
  void DoWaitGameOver() { isActive = false; }
  void DoWaitGameComplete() { isActive = false; }
  /// Back to the centre line.
  void Reset() { SetX(0); }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  /// Where the finger and the follower were when a drag began.
  struct Anchor {
    float fingerX;
    float followerX;
  };

  float X() const { return node.LocalPosition().x; }
  void SetX(float x);
  float FingerX(Vec3 screen) const;
  void BeginDrag(Vec3 screen);
  void Drag(Vec3 screen);
  void EndDrag();
  void AutoSteer(const RoadDataPtr& next, float timeLeft);

  std::optional<Anchor> anchor;
  bool isDragging = false;
  float dragTargetX = 0;
  float offsetX = 0;
};

}  // namespace nutmeg::gameplay
