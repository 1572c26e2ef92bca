/*
 * Turns each change of game state into at most one animator trigger, through a lookup in which
 * several states can share a trigger and the rest have none.
 */
#include "gameplay/camera/camera_animator.h"

#include "core/state/game_state_manager.h"

namespace nutmeg::gameplay {
namespace {

using core::GameState;

/// Null for a state that leaves the camera as it is.
const char* TriggerOf(GameState state) {
  switch (state) {
    case GameState::LoadMain:
      return "LoadMain";
    case GameState::Idle:
      return "Main";
    case GameState::LoadGame:
      return "LoadGame";
    case GameState::Ready:
      return "InGame";
    // Losing and winning share one trigger, so a move from `WaitGameOver` to `GameOver` sets
    // "Result" a second time.
    case GameState::WaitGameOver:
    case GameState::GameOver:
    case GameState::WaitComplete:
    case GameState::Complete:
      return "Result";
    case GameState::WaitReborn:
      return "Continue";
    default:
      return nullptr;
  }
}

}  // namespace

void CameraAnimator::OnCreate() { anim = node.Get<Animator>(); }

void CameraAnimator::OnFirstFrame() {
  core::GameStateManager::OnStateChanged.Add(*this, [this](GameState current, GameState /*last*/) {
    if (const char* trigger = TriggerOf(current)) anim->SetTrigger(trigger);
  });
}

}  // namespace nutmeg::gameplay
