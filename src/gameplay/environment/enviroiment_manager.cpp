/*
 * Keeps the scenery in step with the footballer. During play, DoLateUpdate moves grass tiles from
 * behind him to the front and hides the home goal once it is well behind. News of the next target
 * brings out the away goal near the end, and completing the run makes the keeper dive.
 */
#include "gameplay/environment/enviroiment_manager.h"

#include "core/state/game_state_manager.h"
#include "engine/base/random.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "gameplay/skins/anim_state.h"

namespace nutmeg::gameplay {
namespace {

/// The home goal is hidden this far behind the footballer, in world units.
constexpr float homeGoalOutOfSight = 10;
/// The away goal appears this many targets before the end.
constexpr int awayGoalLead = 7;
constexpr float diveDelay = 0.5f;

float FootballerZ() { return GameCoreManager::Player()->Position().z; }

void SetZ(Node& node, float z) { node.SetLocalPosition(Vec3(Vec2(node.LocalPosition()), z)); }

}  // namespace

void EnviroimentManager::DoInit() {
  LayGrass();
  const RoadList& road = GameCoreManager::Roads()->roadDatas;
  // On an empty road this is null, and the away goal then stays hidden.
  lastRoad = road.empty() ? nullptr : road.back();
  goalAwayObject->SetActive(false);
}

void EnviroimentManager::DoIdleGame() {
  LayGrass();
  goalHomeObject->SetActive(true);
}

void EnviroimentManager::DoWaitGameComplete() {
  DelayedCall(*this, diveDelay, [this] {
    const AnimState dive = Random::Value() < 0.5f ? AnimState::CatchLeft : AnimState::CatchRight;
    goalKeeperAnim->SetTrigger(ToString(dive));
  }).Unscaled();
}

void EnviroimentManager::DoLateUpdate() {
  if (core::GameStateManager::CurrentState() != core::GameState::Play) return;
  Node& tile = *grassTfs.at(grassIndex);
  // With offset 4 and length 16, a tile laid at 4 moves when he reaches 16; with two tiles it goes
  // to 36, right after the one at 20.
  if (const float z = tile.LocalPosition().z; FootballerZ() >= z + length - offset) {
    SetZ(tile, z + length * grassTfs.size());
    grassIndex = (grassIndex + 1) % grassTfs.size();
  }
  if (goalHomeObject->IsActive() &&
      FootballerZ() >= goalHomeObject->Position().z + homeGoalOutOfSight) {
    goalHomeObject->SetActive(false);
  }
}

void EnviroimentManager::OnFirstFrame() {
  GameCoreManager::OnNextRoadChanged.Add(*this, &EnviroimentManager::OnNextRoadChanged);
}

void EnviroimentManager::LayGrass() {
  // The ring must start again at tile 0, which is laid nearest.
  grassIndex = 0;
  SetZ(*grassTfs.at(0), FootballerZ() + offset);
  SetZ(*grassTfs.at(1), FootballerZ() + offset + length);
}

void EnviroimentManager::OnNextRoadChanged(const RoadDataPtr& next, float /*timeLeft*/) {
  // If the last index is 100, 93 is the first that passes. Later targets pass too, and put the
  // goal in the same place.
  if (!lastRoad || next->Index() + awayGoalLead < lastRoad->Index()) return;
  goalAwayObject->SetActive(true);
  SetZ(*goalAwayObject, lastRoad->start.z + AwayGoalDistance());
  goalKeeperAnim->SetTrigger(ToString(AnimState::Idle));
}

}  // namespace nutmeg::gameplay
