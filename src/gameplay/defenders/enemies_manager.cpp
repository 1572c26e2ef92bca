/*
 * Spawns pooled defenders for the road's targets and directs them as a group. Updates copy the run
 * clock into `currElapsed`, and spawning passes it on to those who are to run in. The base class
 * holds the children, so each is cast to a defender before use.
 */
#include "gameplay/defenders/enemies_manager.h"

#include "engine/scene/object_pool.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {
namespace {

/// At first every fourth defender runs in; each star takes one off that number.
constexpr int runInEvery = 4;

}  // namespace

EnemyController* EnemiesManager::GetEnemyByRoadIndex(int index) const {
  for (const auto& child : allChildren) {
    auto* defender = dynamic_cast<EnemyController*>(child.Get());
    if (defender && defender->roadData->Index() == index) return defender;
  }
  return nullptr;
}

void EnemiesManager::DoInit() {
  ManagerList::DoInit();
  currElapsed = 0;
  enemyPrefabIndex = 0;
}

// On the clock of the lost run, those who run in would arrive early and overshoot their places.
void EnemiesManager::DoRebornGame(const RoadDataPtr& rd) {
  ManagerList::DoRebornGame(rd);
  currElapsed = rd->Time();
}

void EnemiesManager::DoUpdate(float elapsed, float dt) {
  ManagerList::DoUpdate(elapsed, dt);
  currElapsed = elapsed;
}

void EnemiesManager::DoWaitGameOver() {
  for (const auto& child : allChildren) {
    auto* defender = dynamic_cast<EnemyController*>(child.Get());
    if (defender && defender->roadData->Index() != GameCoreManager::GameOverAtRoadIndex) {
      defender->SetIsMove(false);
    }
  }
}

void EnemiesManager::SpawnChild(const RoadDataPtr& rd) {
  if (ignoreSpawnChild || enemyPrefabs.empty()) return;
  if (rd->NoteType() == music::NoteType::START || !rd->HasDefender()) return;
  // Targets without a defender have returned by now and use up no turn, so the templates alternate
  // evenly among the defenders that do appear.
  const Template& prefab = enemyPrefabs[enemyPrefabIndex++ % enemyPrefabs.size()];
  auto& defender = *ObjectPool::Spawn(prefab, node).Get<EnemyController>();
  // With no stars, indices 0, 4 and 8 run in; with two stars, every even index does; with three,
  // all do. The divisor relies on `checkpoint` staying below 4.
  const bool runsIn = rd->enemyData.index % (runInEvery - rd->checkpoint) == 0;
  // A time of 0 tells the controller that he stands, so until the run clock has moved even the
  // chosen ones stand.
  defender.DoInit(rd, runsIn ? currElapsed : 0);
  allChildren.emplace_back(defender);
}

void EnemiesManager::OnCreate() {
  ManagerList::OnCreate();
  for (const Template& prefab : enemyPrefabs) ObjectPool::Create(prefab, 1);
}

}  // namespace nutmeg::gameplay
