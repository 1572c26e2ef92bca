#pragma once

#include "core/state/game_state.h"
#include "engine/scene/component.h"

namespace nutmeg::core {

/// Holds the one game state, and tells every listener when it changes. Without the component in the
/// scene, requests do nothing and the state reads `None`.
///
/// A listener may request a state itself. That change is broadcast whole before the outer broadcast
/// goes on, so later listeners hear the two in reverse order.
class GameStateManager final : public Component {
 public:
  /// (current, last)
  static inline ClassWide<Event<GameState, GameState>> OnStateChanged;
  /// Whether the last word from the application was that it is paused. Only that word writes it,
  /// and nothing reads it: the save on going to the background no longer waits on it, since a game
  /// in the background may be killed before it comes back.
  static inline ClassWide<bool> isBusy{false};

  static GameState CurrentState();
  /// The state before the last request, even one that changed nothing.
  static GameState LastState();

  static void None() { Assign(GameState::None); }
  static void LoadMain() { Assign(GameState::LoadMain); }
  /// With `force` it passes through `None`, so that `Idle` is announced even from `Idle`.
  static void Idle(bool force = false);
  static void LoadGame() { Assign(GameState::LoadGame); }
  static void Init() { Assign(GameState::Init); }
  static void Ready() { Assign(GameState::Ready); }
  static void Play() { Assign(GameState::Play); }
  static void Pause() { Assign(GameState::Pause); }
  static void RebornContinue() { Assign(GameState::RebornContinue); }
  static void RebornCheckPoint() { Assign(GameState::RebornCheckPoint); }
  static void WaitGameOver() { Assign(GameState::WaitGameOver); }
  static void GameOver() { Assign(GameState::GameOver); }
  static void WaitComplete() { Assign(GameState::WaitComplete); }
  static void Complete() { Assign(GameState::Complete); }
  static void Restart() { Assign(GameState::Restart); }
  static void Next() { Assign(GameState::Next); }
  static void Tutorial() { Assign(GameState::Tutorial); }

 private:
  static inline ClassWide<Ref<GameStateManager>> instance;

  static void Assign(GameState state);

  void OnCreate() override { instance = this; }
  void OnApplicationPause(bool paused) override { isBusy = paused; }

  GameState lastState = GameState::None;
  GameState current = GameState::None;
};

}  // namespace nutmeg::core
