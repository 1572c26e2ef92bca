#pragma once

#include <vector>

#include "core/objects/manager_list.h"
#include "gameplay/defenders/enemy_controller.h"

namespace nutmeg::gameplay {

/// Puts a defender at each spawned target that has one. The further the song has got, the more of
/// them come running in.
class EnemiesManager : public core::ManagerList {
 public:
  /// Used in turn. Each has an `EnemyController` at its root.
  std::vector<Template> enemyPrefabs;

  /// Null when that record has no defender on the pitch.
  EnemyController* GetEnemyByRoadIndex(int index) const;

  void DoInit() override;
  void DoRebornGame(const RoadDataPtr& rd) override;
  void DoUpdate(float elapsed, float dt) override;
  /// All stop but the one who wins the ball.
  void DoWaitGameOver() override;
  void SpawnChild(const RoadDataPtr& rd) override;

 protected:
  void OnCreate() override;

 private:
  /// The run clock.
  float currElapsed = 0;
  std::size_t enemyPrefabIndex = 0;
};

}  // namespace nutmeg::gameplay
