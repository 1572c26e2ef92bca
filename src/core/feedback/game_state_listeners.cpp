/*
 * Turns changes of the game state into scene events, either one event for each kind of state or a
 * single delayed one for a chosen state. Both listeners subscribe to
 * GameStateManager::OnStateChanged and look at the new state, not at the one before.
 */
#include "core/feedback/game_state_listeners.h"

#include "core/state/game_state_manager.h"
#include "engine/base/log.h"

namespace nutmeg::core {

void GSFeedbackListener::OnFirstFrame() {
  GameStateManager::OnStateChanged.Add(*this, &GSFeedbackListener::Raise);
}

void GSFeedbackListener::Raise(GameState current, GameState /*last*/) {
  switch (current) {
    case GameState::None:
    case GameState::Init:
      return OnGSInit();
    case GameState::Idle:
      return OnGSIdle();
    case GameState::Ready:
      return OnGSReady();
    case GameState::Play:
      return OnGSPlay();
    case GameState::Pause:
      return OnGSPause();
    // Both ways of being revived share one event, so its listeners cannot tell them apart.
    case GameState::RebornContinue:
    case GameState::RebornCheckPoint:
      return OnGSReborn();
    case GameState::WaitGameOver:
      return OnGSWaitGameOver();
    case GameState::GameOver:
      return OnGSGameOver();
    case GameState::WaitComplete:
      return OnGSWaitComplete();
    case GameState::Complete:
      return OnGSComplete();
    case GameState::Restart:
      return OnGSRestart();
    default:
      return;
  }
}

void GameStateFeedbackListener::OnCreate() {
  // Subscribed from creation on, whether enabled or not, which is what lets listenningWhileDisable
  // work.
  GameStateManager::OnStateChanged.Add(*this, &GameStateFeedbackListener::React);
}

void GameStateFeedbackListener::React(GameState current, GameState /*last*/) {
  // Liveness is tested when the state changes, not when the delay ends, so a node switched off in
  // between still raises its event.
  if (current != gameState || !(IsLive() || listenningWhileDisable)) return;
  Log::Info(node.name + ": " + std::string(NameOf(current)));
  FeedbackManager::DelayRaise(delay, *this, listenEvents);
}

}  // namespace nutmeg::core
