/*
 * Chooses the footballer's animation from the game's state and from the verdicts on his hits. A
 * verdict starts a pass, and the frame update then drives the pass by writing its progress to the
 * animator. The length of a pass is worked out from his running speed when play begins.
 */
#include "gameplay/skins/character_anim_controller.h"

#include "core/state/game_state_manager.h"
#include "engine/app/time.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/run/game_core_manager.h"

namespace nutmeg::gameplay {
namespace {

using core::GameState;
using core::ObjectState;

/// A pass skips its wind-up, since the ball has left already.
constexpr float passNormalizedTimeStart = 0.2f;

}  // namespace

void CharacterAnimController::OnUpdate() {
  const bool passing = AnimState() == AnimState::PassLeft || AnimState() == AnimState::PassRight;
  if (!passing || core::GameStateManager::CurrentState() != GameState::Play) return;
  // Time counts during play alone, so a pass stands still in any other state.
  elapsedPassAnim += Time::Delta();
  // With a total of 0.5 s, 0.25 s into the pass gives 0.2 + 0.8 * 0.5 = 0.6.
  modelAnim->SetFloat(passParameter,
                      Lerp(passNormalizedTimeStart, 1.f, elapsedPassAnim / totalTimePassAnim));
}

void CharacterAnimController::GameStateManager_OnStateChanged(GameState current, GameState last) {
  // The base handler gives the animator its speed back after a pause, before a trigger is set
  // here.
  ModelAnimController::GameStateManager_OnStateChanged(current, last);
  if (current == GameState::Play) {
    const PlayerManager* player = GameCoreManager::Player();
    // At 10 units a second, 0.5 units take 0.05 s. Without a player or forward speed the former
    // time stays, which avoids a division by zero.
    if (player && player->speed.z > 0) totalTimePassAnim = minDistancePass / player->speed.z;
    SetAnimState(AnimState::Run);
  } else if (current == GameState::WaitComplete) {
    SetAnimState(AnimState::Shoot);
  } else if (current == GameState::Idle || current == GameState::Init) {
    SetAnimState(AnimState::Idle);
  }
}

void CharacterAnimController::Skin_OnStateChanged(ObjectState state) {
  switch (state) {
    case ObjectState::DoActionPerfectLeft:
    case ObjectState::DoActionPerfectRight:
      // A perfect hit passes to the side opposite the last animated pass, whichever side it was
      // judged on; a normal hit keeps its own side.
      return Pass(!passedRight);
    case ObjectState::DoActionNormalLeft:
      return Pass(false);
    case ObjectState::DoActionNormalRight:
      return Pass(true);
    case ObjectState::MissAction:
      return SetAnimState(AnimState::Hit);
    case ObjectState::HitEnemy:
      return SetAnimState(AnimState::Stumble);
    default:
      return;
  }
}

// The verdict comes before the road moves on, so the current record is the one just played.
void CharacterAnimController::Pass(bool toRight) {
  // By default a gap of 2 is skipped and 3 is animated. A skipped pass leaves the remembered side
  // alone, so the alternation follows what was shown.
  if (currentRoadData->multiNextByX1 <= deltaForIgnorePassAnim) return;
  passedRight = toRight;
  elapsedPassAnim = 0;
  SetAnimState(toRight ? AnimState::PassRight : AnimState::PassLeft);
}

}  // namespace nutmeg::gameplay
