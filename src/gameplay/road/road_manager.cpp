/*
 * Makes the road's records from the stage's notes at the start of a fresh run, then turns single
 * records into pooled pieces on request, and dims targets whenever the next one changes.
 */
#include "gameplay/road/road_manager.h"

#include "engine/scene/object_pool.h"
#include "gameplay/road/road_controller.h"
#include "gameplay/road/road_extends.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {
namespace {

constexpr int preparedPieces = 10;

}  // namespace

void RoadManager::DoInit() {
  ManagerList::DoInit();
  RoadExtends::LoadRoads(*this, stageNotes ? stageNotes() : music::NoteList());
}

void RoadManager::SpawnChild(const RoadDataPtr& rd) {
  // The start keeps its record, and so its index, but gets no piece.
  if (ignoreSpawnChild || rd->NoteType() == music::NoteType::START) return;
  auto& piece = *ObjectPool::Spawn(roadPrefab, node).Get<RoadController>();
  piece.DoInit(rd);
  allChildren.emplace_back(piece);
}

void RoadManager::OnCreate() {
  ManagerList::OnCreate();
  if (roadPrefab) ObjectPool::Create(roadPrefab, preparedPieces);
}

void RoadManager::OnFirstFrame() {
  GameCoreManager::OnNextRoadChanged.Add(*this, &RoadManager::DimTargets);
}

void RoadManager::DimTargets(const RoadDataPtr& next, float /*timeLeft*/) {
  for (const auto& child : allChildren) {
    auto* piece = dynamic_cast<RoadController*>(child.Get());
    // With 3 targets and the next at index 10, pieces from index 8 on are dimmed: 3 + 8 exceeds
    // 10, 3 + 7 does not.
    if (piece && numOfTargetInGame + piece->Index() > next->Index()) piece->ShowOff();
  }
}

}  // namespace nutmeg::gameplay
