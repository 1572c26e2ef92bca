#pragma once

#include "core/objects/object_base.h"
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

/// The mover: its node's local position is how far along the road, and how high, the footballer is.
class MovementController : public core::ObjectBase {
 public:
  /// Units a second. It moves only while it is active.
  Vec3 Speed{0};

  void DoUpdate(float elapsed, float dt) override;
  void DoInitGame(Vec3 speed);
  void DoRebornGame(const RoadData& rd) { StandAt(rd.start); }
  void DoWaitGameOver() { isActive = false; }
  void DoWaitGameComplete() {}

 private:
  void StandAt(Vec3 position);
};

}  // namespace nutmeg::gameplay
