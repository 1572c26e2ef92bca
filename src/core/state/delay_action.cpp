/*
 * Queues callbacks until the game state lets them out, then passes them to `CallAfter`. Because
 * entries leave singly and in order, a delay also waits for those ahead: the third of three
 * entries starts counting on the third permitted frame.
 */
#include "core/state/delay_action.h"

#include "core/helpers/call_after.h"
#include "core/state/game_state_manager.h"

namespace nutmeg::core {
namespace {

bool HandsOutCallbacks(GameState state) {
  return state == GameState::Play || state == GameState::Init || state == GameState::WaitGameOver;
}

}  // namespace

void DelayAction::Run(float time, Action callback) {
  instance->delayQueue.push_back({time, std::move(callback)});
}

void DelayAction::OnFirstFrame() {
  GameStateManager::OnStateChanged.Add(*this, [this](GameState current, GameState) {
    if (current == GameState::Init || current == GameState::Idle) delayQueue.clear();
  });
}

void DelayAction::OnLateUpdate() {
  if (delayQueue.empty() || !HandsOutCallbacks(GameStateManager::CurrentState())) return;
  // Taken off the queue before the call, so nothing run from there can meet this entry again.
  DelayData oldest = std::move(delayQueue.front());
  delayQueue.erase(delayQueue.begin());
  CallAfter(this, oldest.time, std::move(oldest.callback));
}

}  // namespace nutmeg::core
