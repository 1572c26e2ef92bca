#pragma once

#include <gmock/gmock.h>

#include "core/feedback/feedback_listeners.h"
#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/defenders/enemies_manager.h"
#include "gameplay/environment/enviroiment_manager.h"
#include "gameplay/road/road_controller.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "gameplay/skins/character_anim_controller.h"
#include "music/notes.h"
#include "support/engine_test.h"

namespace nutmeg::gameplay {

using core::GameState;
using core::GameStateManager;
using core::ObjectState;
using data::GameStatistics;
using music::Evenly;

/// The smallest play field that can hold a run, with every component's default tuning, except that
/// all lanes lie on the centre line.
class RunTest : public test::EngineTest {
 protected:
  void BuildField(GameControlType controlType);
  /// Takes a run on notes at these times to `Ready`.
  void Prepare(const std::vector<float>& noteTimes);
  /// Builds, prepares and starts a run.
  void Start(GameControlType controlType, const std::vector<float>& noteTimes);
  void Continue();

  void PlayUntil(float clock);
  void AwaitState(GameState wanted);
  /// A press on the touch panel.
  static void Tap();
  /// Puts the footballer there, in the drag mode.
  void StandAt(float x);
  /// Adds a sound player that finds no clips, so that every sound asked for is named in the log.
  void ListenToSounds();
  /// How often the sound has been asked for.
  int Heard(const std::string& sound) const { return Logged("[" + sound + "]"); }

  static GameState State() { return GameStateManager::CurrentState(); }
  RoadData& Road(int index) { return *(*roads)[index]; }
  /// Null when the record has no piece.
  RoadController* Piece(int index);

  Ref<GameCoreManager> run;
  Ref<RoadManager> roads;
  Ref<PlayerManager> player;
  Ref<CharacterAnimController> footballerAnim;
  Ref<BallManager> ball;
  Ref<EnemiesManager> defenders;
  Ref<EnviroimentManager> surroundings;
  /// Every state that the footballer has been given.
  std::vector<ObjectState> footballerStates;

 private:
  void AddFootballer(Node& field);
  void AddBall(Node& field);
  void AddSurroundings(Node& field);
  void BindFeedback(Node& field);
};

}  // namespace nutmeg::gameplay
