/*
 * Keeps the count of hearts, shows as many images and ends the run once none is left. Changes go
 * through SetHeart, which needs the instance to exist.
 */
#include "screens/in_game/ui_heart.h"

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;

// For settings that give no hearts at all.
constexpr int fallbackAtStart = 5;
constexpr int fallbackAtReborn = 1;

void ShowFirst(const std::vector<Ref<Node>>& nodes, int count) {
  for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i < count);
}

bool IsRunOver(GameState state) {
  return state == GameState::WaitGameOver || state == GameState::GameOver ||
         state == GameState::WaitComplete || state == GameState::Complete;
}

}  // namespace

void UIHeart::SetHeart(int value) {
  // Freezes the count once the end has begun, so a late miss cannot call WaitGameOver a second
  // time.
  if (IsRunOver(GameStateManager::CurrentState())) return;
  instance->heart = value;
  ShowFirst(instance->heartImgs, value);
  if (value <= 0) GameStateManager::WaitGameOver();
}

void UIHeart::DoInit() {
  // Bound by reference, so the fallback is written into the config itself: a 0 there becomes 5.
  int& lives = data::DataManager::GameConfig()->liveAtStart;
  if (lives <= 0) lives = fallbackAtStart;
  SetHeart(lives);
  // Only a new run sets the places. One begun with 3 hearts and continued with 1 keeps three
  // places and shows one heart.
  ShowFirst(instance->heartObjs, Heart() == 1 ? 0 : Heart());
}

void UIHeart::DoReborn() {
  int& lives = data::DataManager::GameConfig()->liveAtReborn;
  if (lives <= 0) lives = fallbackAtReborn;
  SetHeart(lives);
}

}  // namespace nutmeg::screens
