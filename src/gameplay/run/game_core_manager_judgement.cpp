// The rules of a run: when a target is hit or missed, and what follows.

#include "core/feedback/feedback_manager.h"
#include "core/state/delay_action.h"
#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/defenders/enemy_controller.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/road/road_controller.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/game_core_manager.h"
#include "gameplay/zones/trigger_manager.h"
#include "music/players/sound_manager.h"

namespace nutmeg::gameplay {
namespace {

using core::DelayAction;
using core::FeedbackManager;
using core::FeedbackState;
using core::GameStateManager;
using core::ObjectState;
using data::GameStatistics;
using music::NoteType;
using music::SoundManager;

// Seconds from a hit to its feedback, and to the news of the run's progress.
constexpr float feedbackDelay = 0.05f;
constexpr float progressDelay = 0.1f;
/// The share of its perfect hits that a run keeps at a miss.
constexpr float perfectsKeptAtMiss = 0.8f;

bool IsPlaying() { return GameStateManager::CurrentState() == core::GameState::Play; }

/// The camera closes in for quick notes, and opens up for slow ones.
void ZoomFor(NoteType type) {
  constexpr float close = 60;
  constexpr float wide = 75;
  if (type == NoteType::X1S) CameraController::DOFieldOfView(close, 1);
  if (type == NoteType::X8S) CameraController::DOFieldOfView(wide, 1);
  if (type == NoteType::X1E || type == NoteType::X2E) {
    CameraController::DOFieldOfView(CameraController::toDefault, 1);
  }
}

const char* HitSoundOf(NoteType type) {
  if (type < NoteType::X2S) return "sfx_ball_hits_stuff_1";
  return type < NoteType::X4S ? "sfx_ball_hits_stuff_2" : "sfx_ball_hits_stuff_3";
}

void EndStreak() {
  GameStatistics::SetPerfectToScale(0);
  GameStatistics::SetPerfect(0);
}

}  // namespace

void GameCoreManager::UserActionHandle() {
  if (preActionRoadIndex < nextRoadIndex || nextRoadData->NoteType() == NoteType::END) return;
  if (actionRoadIndex < nextRoadIndex) {
    Log::Info("touch som qua");
    return UpdateState(nextRoadIndex, ObjectState::MissAction);
  }
  ZoomFor(nextRoadData->NoteType());
  UpdateState(nextRoadIndex, ObjectState::DoAction);

  using enum ObjectState;
  const float offsetX = OffsetTo(*nextRoadData);
  if (std::abs(offsetX) <= hitPerfectRange) {
    UpdateState(nextRoadIndex, offsetX > 0 ? DoActionPerfectLeft : DoActionPerfectRight);
  } else {
    UpdateState(nextRoadIndex, offsetX > 0 ? DoActionNormalLeft : DoActionNormalRight);
  }
  SetNextRoadIndex(nextRoadIndex + 1);
}

float GameCoreManager::OffsetTo(const RoadData& road) const {
  return road.start.x - player->Position().x;
}

void GameCoreManager::ListenToZones() {
  const auto forPieces = [this](void (GameCoreManager::*react)(const RoadController&)) {
    return [this, react](core::ObjectBase& owner, Node& /*target*/) {
      if (const auto* piece = dynamic_cast<RoadController*>(&owner)) (this->*react)(*piece);
    };
  };
  TriggerManager::OnPlayerPreActionEnter.Add(*this, forPieces(&GameCoreManager::EnterPreAction));
  TriggerManager::OnPlayerPreActionExit.Add(*this, forPieces(&GameCoreManager::LeavePreAction));
  TriggerManager::OnPlayerWaitActionEnter.Add(*this, forPieces(&GameCoreManager::EnterWindow));
  TriggerManager::OnPlayerWaitActionExit.Add(*this, forPieces(&GameCoreManager::LeaveWindow));
  TriggerManager::OnHitBoxWaitActionEnter.Add(
      *this, [this](core::ObjectBase& owner, Node& /*target*/) { TouchHitBox(owner); });
}

void GameCoreManager::EnterPreAction(const RoadController& piece) {
  SetSpawnRoadIndex(spawnRoadIndex + 1);
  preActionRoadIndex = piece.Index();
  UpdateState(piece.Index(), ObjectState::PreAction);
}

void GameCoreManager::EnterWindow(const RoadController& piece) {
  actionRoadIndex = piece.Index();
  UpdateState(piece.Index(), ObjectState::WaitAction);
  UpdateState(piece.Index(), OffsetTo(*piece.roadData) > 0 ? ObjectState::WaitActionLeft
                                                           : ObjectState::WaitActionRight);
}

void GameCoreManager::LeaveWindow(const RoadController& piece) {
  if (controlType != GameControlType::Touch || piece.Index() != nextRoadIndex) return;
  GameOverAtRoadIndex = piece.Index();
  Log::Info(Fill("ko touch: {0}", piece.Index()));
  Lose(ObjectState::MissAction);
}

void GameCoreManager::LeavePreAction(const RoadController& piece) {
  if (controlType != GameControlType::Drag || piece.Index() != nextRoadIndex) return;
  // The nearest defender tackles: this target's own, else the first from the one before it on.
  int index = piece.roadData->HasDefender() ? piece.Index() : piece.Index() - 1;
  while (index < roads->Count() && !(*roads)[index]->HasDefender()) ++index;
  if (index < roads->Count()) GameOverAtRoadIndex = index;
  Log::Info(Fill("ko drag: {0}", GameOverAtRoadIndex));
  Lose(ObjectState::MissAction);
}

void GameCoreManager::TouchHitBox(core::ObjectBase& touched) {
  // The remaining zones are still tested in the frame in which a run is lost.
  if (!IsPlaying()) return;
  const auto* piece = dynamic_cast<RoadController*>(&touched);
  if (controlType == GameControlType::Touch) {
    // Taps play the targets; the footballer reaching the end, with every one of them played,
    // completes the run as the hit box does in the drag mode. Leaving the end's window would
    // otherwise count as missing it.
    if (piece && piece->Index() == nextRoadIndex && piece->roadData->NoteType() == NoteType::END) {
      GameStateManager::WaitComplete();
    }
    return;
  }
  if (piece) {
    UserActionHandle();
    if (piece->roadData->NoteType() == NoteType::END) GameStateManager::WaitComplete();
  } else if (const auto* defender = dynamic_cast<EnemyController*>(&touched)) {
    GameOverAtRoadIndex = defender->roadData->Index();
    Lose(ObjectState::HitEnemy);
  }
}

void GameCoreManager::Lose(ObjectState cause) {
  UpdateState(GameOverAtRoadIndex, cause);
  GameStateManager::WaitGameOver();
}

void GameCoreManager::Player_OnStateChanged(ObjectState state) {
  switch (state) {
    case ObjectState::DoAction:
      return AnnounceHit();
    case ObjectState::DoActionPerfectLeft:
    case ObjectState::DoActionPerfectRight:
      return QueueFeedback(feedbackDelay,
                           [] { FeedbackManager::Send(FeedbackState::ActionPerfect); });
    case ObjectState::DoActionNormalLeft:
    case ObjectState::DoActionNormalRight:
      return QueueFeedback(feedbackDelay,
                           [] { FeedbackManager::Send(FeedbackState::ActionNormal); });
    case ObjectState::MissAction:
      return FeedbackManager::Send(FeedbackState::ActionMiss);
    default:
      return;
  }
}

void GameCoreManager::AnnounceHit() {
  static constexpr FeedbackState checkpoints[] = {
      FeedbackState::Checkpoint_1, FeedbackState::Checkpoint_2, FeedbackState::Checkpoint_3};
  SoundManager::Play(HitSoundOf(nextRoadData->NoteType()));
  QueueFeedback(feedbackDelay, [] { FeedbackManager::Send(FeedbackState::ActionHit); });
  // The star of the target after this one, even when the queue is so far behind that others have
  // been played since.
  QueueFeedback(progressDelay, [this, after = nextRoadIndex + 1] {
    const int star = after < roads->Count() ? (*roads)[after]->checkpoint : 0;
    if (star > 0) FeedbackManager::Send(checkpoints[star - 1]);
  });
}

void GameCoreManager::QueueFeedback(float delay, Action feedback) {
  const int number = ++feedbackNumber;
  feedbackDue.push_back({number, std::move(feedback)});
  DelayAction::Run(delay, [this, number] {
    if (IsAlive()) GiveFeedback(number);
  });
}

// What has been given already, at the end of a run, is not given again.
void GameCoreManager::GiveFeedback(int number) {
  const auto due = std::ranges::find(feedbackDue, number, &Feedback::number);
  if (due == feedbackDue.end()) return;
  const Action give = std::move(due->give);
  feedbackDue.erase(due);
  give();
}

void GameCoreManager::GiveAllFeedback() {
  while (!feedbackDue.empty()) GiveFeedback(feedbackDue.front().number);
}

void GameCoreManager::DoPerfect() {
  GameStatistics::SetPerfectToScale(GameStatistics::PerfectToScale() + 1);
  GameStatistics::SetPerfect(GameStatistics::Perfect() + 1);
  ++perfectCount;
}

void GameCoreManager::DoNormal() {
  EndStreak();
  GameStatistics::SetScore(GameStatistics::Score() + 1);
}

void GameCoreManager::DoMiss() {
  // What was played before the miss counts before it.
  GiveAllFeedback();
  EndStreak();
  perfectCount = static_cast<int>(std::lround(perfectCount * perfectsKeptAtMiss));
  onVibrate();
  GameStateManager::WaitGameOver();
}

void GameCoreManager::DoHit() {
  checkpoint = {.time = Elapsed(),
                .score = GameStatistics::Score(),
                .star = GameStatistics::Stars(),
                .perfectCount = perfectCount,
                .combo = GameStatistics::Combo};
  DelayAction::Run(progressDelay, [this] {
    if (IsAlive() && IsPlaying() && lengthOfSong > 0) {
      GameStatistics::SetProcess(Elapsed() / lengthOfSong);
    }
  });
}

void GameCoreManager::DoCheckpoint(int star) {
  if (star == GameStatistics::Stars()) return;
  if (star <= 2) SoundManager::Play(Fill("sfx_ball_crowd_chants_{0}", star));
  GameStatistics::SetStars(star);
}

}  // namespace nutmeg::gameplay
