/*
 * Forwards each call to the game state manager, and enters `Idle` on an unscaled timer, so that a
 * slowed or stopped game clock does not hold it up.
 */
#include "gameplay/debug/game_ui_test.h"

#include "core/state/game_state_manager.h"
#include "engine/tween/tween.h"

namespace nutmeg::gameplay {

using core::GameStateManager;

void GameUITest::Init() { GameStateManager::Init(); }

void GameUITest::Play() { GameStateManager::Play(); }

void GameUITest::Pause() { GameStateManager::Pause(); }

void GameUITest::OnFirstFrame() {
  DelayedCall(*this, 1, [] { GameStateManager::Idle(false); }).Unscaled();
}

}  // namespace nutmeg::gameplay
