#pragma once

#include "core/feedback/feedback_manager.h"
#include "core/state/game_state.h"

namespace nutmeg::core {

/// Raises one event for each game state, at once, from its first frame on.
class GSFeedbackListener final : public Component {
 public:
  /// For `None` too, so a forced `Idle` raises it.
  FeedbackStateEvent OnGSInit;
  FeedbackStateEvent OnGSReady, OnGSIdle, OnGSPlay, OnGSPause, OnGSRestart;
  FeedbackStateEvent OnGSWaitGameOver, OnGSGameOver, OnGSWaitComplete, OnGSComplete;
  /// For both kinds of continue.
  FeedbackStateEvent OnGSReborn;

 private:
  void OnFirstFrame() override;
  void Raise(GameState current, GameState last);
};

/// Raises its event when the game enters one chosen state.
class GameStateFeedbackListener final : public Component {
 public:
  float delay = 0;  ///< Seconds of scaled time.
  GameState gameState = GameState::None;
  FeedbackStateEvent listenEvents;
  bool listenningWhileDisable = false;

 private:
  void OnCreate() override;
  void React(GameState current, GameState last);
};

}  // namespace nutmeg::core
