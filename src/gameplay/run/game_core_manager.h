#pragma once

#include <vector>

#include "core/objects/manager_list.h"
#include "core/state/game_manager_base.h"
#include "engine/tween/tween.h"
#include "gameplay/road/road_data.h"
#include "gameplay/run/checkpoint_data.h"
#include "gameplay/run/game_control_type.h"

namespace nutmeg::gameplay {

class BallManager;
class EnemiesManager;
class PlayerManager;
class RoadController;
class RoadManager;

/// The run controller. It keeps the run clock and the cursors on the road, drives the managers on
/// and below its node, and judges what the player does. Times are in seconds.
class GameCoreManager : public core::GameManagerBase<GameCoreManager> {
 public:
  /// A record has become the next target. The time is what was left until the note of the target
  /// before it: 0 at the start, and below 0 after a late hit.
  static inline ClassWide<Event<const RoadDataPtr&, float>> OnNextRoadChanged;
  /// The run's road speed, in units a second.
  static inline ClassWide<Vec3> Speed{Vec3(0)};
  /// The record that a loss is charged to, whose defender tackles; -1 when there is none.
  static inline ClassWide<int> GameOverAtRoadIndex{-1};

  // Without a controller these are the tap mode, no auto-play, and null.
  static GameControlType ControlType();
  static bool IsAuto();
  static void SetIsAuto(bool value);
  static RoadManager* Roads();
  static BallManager* Ball();
  static PlayerManager* Player();

  GameControlType controlType = GameControlType::Touch;
  /// Whether it plays each target by itself.
  bool isAuto = false;
  /// How many records are spawned before a run starts.
  int numOfRoadInScene = 5;
  /// How far to the side of a target a hit is still perfect, in world units.
  float hitPerfectRange = 0.1f;
  Ref<RoadManager> roads;
  Ref<PlayerManager> player;
  Ref<BallManager> ball;
  Ref<EnemiesManager> enemies;
  /// A miss asks for a vibration.
  Event<> onVibrate;

  /// The run clock: the place in the song, which moves only during play.
  float Elapsed() const { return static_cast<float>(elapsed); }
  /// The target to be played next.
  const RoadData& NextRoad() const { return *nextRoadData; }
  int NextRoadIndex() const { return nextRoadIndex; }
  /// Announces the record, unless it is the start or there is none.
  void SetNextRoadIndex(int value);
  int SpawnRoadIndex() const { return spawnRoadIndex; }
  /// Has every list manager spawn for the record, if there is one.
  void SetSpawnRoadIndex(int value);

  /// Gives a state to the objects of one record, and to the footballer.
  void UpdateState(int index, core::ObjectState state);
  /// Plays the next target: nothing while it is far off, a miss just before its window, else a hit.
  void UserActionHandle();

  // The reactions that the scene binds to the feedback moments of the same names.
  void DoPerfect();
  void DoNormal();
  void DoMiss();
  void DoHit();
  void DoCheckpoint(int star);

  void IdleGame() override;
  void LoadGame() override {}
  void InitGame() override;
  void PlayGame() override;
  void PauseGame() override;
  void ResumeGame() override;
  void RestartGame() override;
  void QuitGame() override {}
  void NextGame() override;

 protected:
  void OnFirstFrame() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void TouchPanelEventScript_OnPointerDownHandle(Vec3 /*position*/) override {}
  void WaitingGameOver() override;
  void WaitingGameComplete() override;
  void RebornContinueGame() override;
  void RebornCheckPointGame() override;
  void GameOver() override {}
  void CompleteGame() override {}
  void ReadyGame() override;

 private:
  void SortManagers();
  void TellManagers(void (core::Manager::*hook)());
  void HandlePointerDown();
  void PlayFrame(int taps);
  void JudgeTaps(int& taps);
  void ResetStatistics() const;
  void BeginFreshRun();
  void BeginContinuedRun();
  const RoadData& FindResumeRoad() const;
  void CueMusic();
  void StoreAccuracy() const;

  // The judgement, in game_core_manager_judgement.cpp.
  void ListenToZones();
  void EnterPreAction(const RoadController& piece);
  void LeavePreAction(const RoadController& piece);
  void EnterWindow(const RoadController& piece);
  void LeaveWindow(const RoadController& piece);
  void TouchHitBox(core::ObjectBase& touched);
  void Lose(core::ObjectState cause);
  /// How far the target lies to the right of the footballer.
  float OffsetTo(const RoadData& road) const;
  void Player_OnStateChanged(core::ObjectState state);
  void AnnounceHit();
  /// Queues the feedback of a judgement, which the run counts however late the queue hands it out.
  void QueueFeedback(float delay, Action feedback);
  void GiveFeedback(int number);
  /// Gives at once the feedback that the queue still holds, so that the run's figures are whole.
  void GiveAllFeedback();
  /// For delayed calls, which capture `this` alone so that they need no memory of their own: the
  /// scene's run controller is always this one while it lives.
  bool IsAlive() const { return instance.Get() == this; }

  /// By descending priority.
  std::vector<Ref<core::Manager>> managers;
  std::vector<Ref<core::ManagerList>> managerLists;

  /// Summed in double: in float, a steady frame time rounds the same way each frame, and a long
  /// song would leave its music behind or ahead by tens of milliseconds.
  double elapsed = 0;
  /// The length of the last frame of play.
  float dt = 0;
  /// Taps of this frame, which are judged once the zones have come up to their moment.
  int pendingTaps = 0;
  float lengthOfSong = 0;
  int perfectCount = 0;
  /// The targets that can be played: every record but the start and the end.
  int actionCount = 0;
  CheckpointData checkpoint;
  Tween pendingReady;
  /// Queued feedback of the run's judgements, by number, oldest first.
  struct Feedback {
    int number = 0;
    Action give;
  };
  std::vector<Feedback> feedbackDue;
  int feedbackNumber = 0;

  int spawnRoadIndex = 0;
  RoadDataPtr nextRoadData = std::make_shared<RoadData>();
  int nextRoadIndex = 0;
  /// The last records whose pre-action zone, and whose window, the footballer entered.
  int preActionRoadIndex = 0;
  int actionRoadIndex = 0;
};

}  // namespace nutmeg::gameplay
