/*
 * Routes each game state change to its handler, sets the frame rate, and eases the global time
 * scale for slow motion. The dispatcher keeps no state of its own: the choice of handler rests on
 * the two states that the event carries. Handlers run inside that event, while the slow-motion
 * tweens go on by themselves afterwards.
 */
#include "core/state/game_manager_base.h"

#include "core/state/game_state_manager.h"
#include "engine/app/device.h"
#include "engine/app/time.h"
#include "engine/tween/tween.h"

namespace nutmeg::core {
namespace {

constexpr int framesPerSecond = 60;

Tween EaseTimeScale(Object& owner, float from, float to, float duration) {
  // Unscaled, because the tween changes the very scale that would otherwise time it: easing
  // towards 0 would slow itself down.
  return TweenValue(owner, from, to, duration, Time::SetScale).With(Ease::OutCubic).Unscaled();
}

}  // namespace

void GameStateDispatcher::DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone) {
  EaseTimeScale(*this, 1, endValue, timeAnimation).OnComplete(std::move(actionOnDone));
}

void GameStateDispatcher::DOStopSlowMotion(float timeAnimation, float timeDelay,
                                           Action actionOnDone) {
  // The starting scale is read at the call, not after the delay. Called at 0.3 with a delay of 2,
  // it eases from 0.3 whatever happens in between.
  EaseTimeScale(*this, Time::Scale(), 1, timeAnimation)
      .After(timeDelay)
      .OnComplete(std::move(actionOnDone));
}

void GameStateDispatcher::OnCreate() {
  // Zero turns vertical sync off, leaving the pace to the target frame rate.
  Screen::verticalSyncCount = 0;
  Screen::targetFrameRate = framesPerSecond;
}

void GameStateDispatcher::OnFirstFrame() {
  GameStateManager::OnStateChanged.Add(*this, &GameStateDispatcher::StateManager_OnStateChanged);
}

void GameStateDispatcher::StateManager_OnStateChanged(GameState current, GameState last) {
  switch (current) {
    case GameState::Idle:
      return IdleGame();
    case GameState::LoadGame:
      return LoadGame();
    case GameState::Init:
      return InitGame();
    case GameState::Ready:
      return ReadyGame();
    case GameState::Play:
      // Only the directly preceding state counts: `Pause` to `Play` resumes, but `Pause` to `Init`
      // to `Play` starts afresh.
      return last == GameState::Pause ? ResumeGame() : PlayGame();
    case GameState::Pause:
      return PauseGame();
    case GameState::RebornContinue:
      return RebornContinueGame();
    case GameState::RebornCheckPoint:
      return RebornCheckPointGame();
    case GameState::WaitGameOver:
      return WaitingGameOver();
    case GameState::GameOver:
      return GameOver();
    case GameState::WaitComplete:
      return WaitingGameComplete();
    case GameState::Complete:
      return CompleteGame();
    case GameState::Restart:
      return RestartGame();
    case GameState::Next:
      return NextGame();
    case GameState::Tutorial:
      return TutotialGame();
    // A state without a case here passes without any call.
    default:
      return;
  }
}

}  // namespace nutmeg::core
