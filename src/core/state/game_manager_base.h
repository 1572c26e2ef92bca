#pragma once

#include "core/state/game_state.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace nutmeg::core {

/// From its first frame on, turns each change of the game state into a call of one handler.
/// Derive from `GameManagerBase`. A subclass that overrides a hook calls the base's first.
class GameStateDispatcher : public Component {
 public:
  virtual void IdleGame() = 0;
  virtual void LoadGame() = 0;
  virtual void InitGame() = 0;
  /// `Play`, unless it follows `Pause`.
  virtual void PlayGame() = 0;
  virtual void PauseGame() = 0;
  /// `Play` after `Pause`.
  virtual void ResumeGame() = 0;
  virtual void RestartGame() = 0;
  /// No state leads here.
  virtual void QuitGame() = 0;
  virtual void NextGame() = 0;

  /// Eases the time scale from 1 to `endValue`. Times are real seconds.
  void DOSlowMotion(float endValue, float timeAnimation, Action actionOnDone = {});
  /// Eases the time scale from what it is now back to 1.
  void DOStopSlowMotion(float timeAnimation, float timeDelay, Action actionOnDone = {});

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;

  /// For the subclass to connect to the play field.
  virtual void TouchPanelEventScript_OnPointerDownHandle(Vec3 pos) = 0;
  virtual void WaitingGameOver() = 0;
  virtual void WaitingGameComplete() = 0;
  virtual void RebornContinueGame() = 0;
  virtual void RebornCheckPointGame() = 0;
  virtual void GameOver() = 0;
  virtual void CompleteGame() = 0;
  virtual void ReadyGame() = 0;
  virtual void TutotialGame() {}

 private:
  void StateManager_OnStateChanged(GameState current, GameState last);
};

/// The base of a scene manager `T`.
template <class T>
class GameManagerBase : public GameStateDispatcher {
 public:
  /// The `T` created last.
  static inline ClassWide<Ref<T>> instance;

 protected:
  void OnCreate() override {
    instance = static_cast<T*>(this);
    GameStateDispatcher::OnCreate();
  }
};

}  // namespace nutmeg::core
