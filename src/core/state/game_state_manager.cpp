/*
 * Turns each state request into an update of the one instance and, if the state differs, a
 * broadcast.
 */
#include "core/state/game_state_manager.h"

#include <fmt/core.h>

#include "core/debug/debug_mode.h"

namespace nutmeg::core {

GameState GameStateManager::CurrentState() {
  return instance ? instance->current : GameState::None;
}

GameState GameStateManager::LastState() { return instance ? instance->lastState : GameState::None; }

void GameStateManager::Idle(bool force) {
  if (force) Assign(GameState::None);
  Assign(GameState::Idle);
}

void GameStateManager::Assign(GameState state) {
  if (!instance) return;
  const GameState last = std::exchange(instance->current, state);
  instance->lastState = last;
  if (state == last) return;
  if (DebugMode::isDebugMode) {
    DebugMode::Log(fmt::format("StateChanged: {} -> {}", NameOf(last), NameOf(state)));
  }
  // Both fields are written before this call, so a listener that reads the state, or requests
  // another, starts from the new one.
  OnStateChanged(state, last);
}

}  // namespace nutmeg::core
