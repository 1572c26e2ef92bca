#pragma once

#include "core/objects/manager_list.h"
#include "engine/scene/template.h"
#include "gameplay/road/road_data.h"

namespace nutmeg::gameplay {

/// Holds the road of the run, and keeps a few of its targets alive in the scene.
/// Distances are in world units, and speeds in units a second.
class RoadManager : public core::ManagerList {
 public:
  /// Gives the notes of the stage in play, from which each fresh run's road is made.
  std::function<music::NoteList()> stageNotes;
  /// With a `RoadController` at its root.
  Template roadPrefab;
  /// Targets this many or more behind the next one are no longer dimmed.
  float numOfTargetInGame = 3;

  // The generator's tuning.

  /// The most notes that a road is made of.
  float noteCountTest = 1000;
  /// The way covered in one unit gap, as far as the speed limits allow.
  float minLenghtAction = 0.5f;
  float minSpeed = 2.5f;
  float maxSpeed = 5;
  /// The width of a lane, at the start and at the end of the song.
  float minDistanceX = 0.5f;
  float maxDistanceX = 1;
  /// How far from his target a defender starts at least, and how far from the centre line at most.
  float minDistanceEnemy = 2;
  float maxRangeX = 2.75f;
  /// Speed factors: at the end of a run of quick notes, and over gaps of 2, 4 and 8 unit gaps.
  float speedDeltaX1 = 1.5f;
  float speedDeltaX2 = 1;
  float speedDeltaX4 = 2;
  float speedDeltaX8 = 2.5f;

  // The generator's results.

  /// The unit gap, in seconds.
  float minDeltaTimeWithPrev = 0;
  Vec3 speed{0};
  /// The start, a record for each target, and the end.
  RoadList roadDatas;

  int Count() const { return static_cast<int>(roadDatas.size()); }
  /// Throws when there is no such record.
  RoadDataPtr& operator[](int index) { return roadDatas.at(index); }
  int ChildrenCount() const { return static_cast<int>(allChildren.size()); }

  void DoInit() override;
  void SpawnChild(const RoadDataPtr& rd) override;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void DimTargets(const RoadDataPtr& next, float timeLeft);
};

}  // namespace nutmeg::gameplay
