#pragma once

#include <vector>

#include "core/objects/manager.h"
#include "engine/anim/animator.h"
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

/// The surroundings of a run: grass laid ahead of the footballer, the goal that he starts from, and
/// the goal and keeper at the end. It must come after the road and the footballer in priority.
class EnviroimentManager : public core::Manager {
 public:
  Ref<Node> goalHomeObject;
  Ref<Node> goalAwayObject;
  Ref<Animator> goalKeeperAnim;
  /// A ring of tiles. A run lays out the first two.
  std::vector<Ref<Node>> grassTfs;
  /// How far ahead of the footballer the first tile is laid, and a tile's length, in world units.
  float offset = 4;
  float length = 16;

  /// How far beyond the end target it puts `goalAwayObject`.
  float AwayGoalDistance() const { return length / 2 - 3; }

  void DoInit() override;
  void DoIdleGame() override;
  void DoRebornGame(const RoadDataPtr& /*rd*/) override { LayGrass(); }
  /// The keeper dives.
  void DoWaitGameComplete() override;
  void DoLateUpdate() override;

 protected:
  void OnFirstFrame() override;

 private:
  void LayGrass();
  void OnNextRoadChanged(const RoadDataPtr& next, float timeLeft);

  /// The end record.
  RoadDataPtr lastRoad;
  /// The tile that is furthest behind.
  std::size_t grassIndex = 0;
};

}  // namespace nutmeg::gameplay
