#include "gameplay/run/game_core_manager.h"

#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "engine/base/stable_sort.h"
#include "engine/base/text.h"
#include "gameplay/ball/ball_manager.h"
#include "gameplay/camera/camera_controller.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/player/touch_panel_event_script.h"
#include "gameplay/road/road_manager.h"
#include "gameplay/run/collect_active.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"

namespace nutmeg::gameplay {
namespace {

using core::GameState;
using core::GameStateManager;
using core::Manager;
using data::GameStatistics;
using music::MusicManager;
using music::SoundManager;

/// Auto-play acts this long before the note.
constexpr double autoPlayLead = 0.02;
/// A continue starts this long before the target that it resumes at.
constexpr float runUpTime = 1;
constexpr float musicDelay = 0.5f;
constexpr float musicFadeTime = 0.5f;
constexpr float readyDelay = 0.5f;
/// A longer frame is played in steps no longer than this, so that the footballer's way through it
/// meets the zones in the order in which he reaches them, and passes over none of them.
constexpr float longestStep = 1.f / 30;
/// A frame this little longer than a step is still one step.
constexpr float stepTolerance = 1e-3f;

int StepsIn(float frame) {
  return std::max(1, static_cast<int>(std::ceil(frame / longestStep - stepTolerance)));
}

bool IsPlaying() { return GameStateManager::CurrentState() == GameState::Play; }

}  // namespace

GameControlType GameCoreManager::ControlType() {
  return instance ? instance->controlType : GameControlType::Touch;
}

bool GameCoreManager::IsAuto() { return instance && instance->isAuto; }

void GameCoreManager::SetIsAuto(bool value) {
  if (instance) instance->isAuto = value;
}

RoadManager* GameCoreManager::Roads() { return instance ? instance->roads.Get() : nullptr; }

BallManager* GameCoreManager::Ball() { return instance ? instance->ball.Get() : nullptr; }

PlayerManager* GameCoreManager::Player() { return instance ? instance->player.Get() : nullptr; }

void GameCoreManager::SetNextRoadIndex(int value) {
  const float offsetTimeWithNote = nextRoadData->Time() - Elapsed();
  nextRoadIndex = value;
  if (value < 1 || value >= roads->Count()) return;
  nextRoadData = (*roads)[value];
  UpdateState(value, core::ObjectState::Start);
  OnNextRoadChanged(nextRoadData, offsetTimeWithNote);
}

void GameCoreManager::SetSpawnRoadIndex(int value) {
  spawnRoadIndex = value;
  if (value < 0 || value >= roads->Count()) return;
  for (const auto& list : managerLists) {
    if (list && !list->ignoreSpawnChild) list->SpawnChild((*roads)[value]);
  }
}

void GameCoreManager::UpdateState(int index, core::ObjectState state) {
  for (const auto& list : managerLists) {
    if (list) list->UpdateStateChild(index, state);
  }
  player->SetState(state);
}

void GameCoreManager::OnFirstFrame() {
  GameManagerBase::OnFirstFrame();
  CollectActive(node, managers);
  SortManagers();
  for (const auto& manager : managers) {
    if (auto* list = dynamic_cast<core::ManagerList*>(manager.Get()))
      managerLists.emplace_back(list);
  }
  TouchPanelEventScript::OnDragBeginHandle.Add(*this, &GameCoreManager::HandlePointerDown);
  ListenToZones();
  player->OnStateChanged.Add(*this, &GameCoreManager::Player_OnStateChanged);
}

void GameCoreManager::OnUpdate() {
  const int taps = std::exchange(pendingTaps, 0);
  const GameState state = GameStateManager::CurrentState();
  if (state == GameState::Play) {
    dt = Time::Delta();
    PlayFrame(taps);
  } else if (state == GameState::WaitGameOver || state == GameState::Init) {
    player->DoUpdate(Elapsed(), dt);
  }
}

// The frame's taps count at its time, the clock as it ends. They are judged where its last step
// leaves the zones, once they have seen the footballer and before he moves on. The steps after a
// loss are not played.
void GameCoreManager::PlayFrame(int taps) {
  const int steps = StepsIn(dt);
  const float step = dt / static_cast<float>(steps);
  const double start = elapsed;
  for (int i = 0; i < steps && (i == 0 || IsPlaying()); ++i) {
    const bool isLast = i == steps - 1;
    for (const auto& manager : managers) {
      if (isLast && manager.Get() == player.Get()) JudgeTaps(taps);
      if (manager) manager->DoUpdate(Elapsed(), step);
    }
    if (isLast) JudgeTaps(taps);
    if (isAuto && elapsed + autoPlayLead >= nextRoadData->Time()) UserActionHandle();
    elapsed = start + static_cast<double>(dt) * (i + 1) / steps;
  }
}

void GameCoreManager::JudgeTaps(int& taps) {
  for (; taps > 0; --taps) {
    if (IsPlaying()) UserActionHandle();
  }
}

void GameCoreManager::OnLateUpdate() { TellManagers(&Manager::DoLateUpdate); }

void GameCoreManager::SortManagers() {
  std::erase(managers, nullptr);
  StableSortBy(managers, [](const auto& manager) { return -manager->priority; });
}

void GameCoreManager::TellManagers(void (Manager::*hook)()) {
  for (const auto& manager : managers) {
    if (manager) (*manager.*hook)();
  }
}

void GameCoreManager::HandlePointerDown() {
  const GameState state = GameStateManager::CurrentState();
  if (state == GameState::Pause || state == GameState::Ready) {
    GameStateManager::Play();
  } else if (state == GameState::Play && controlType == GameControlType::Touch) {
    ++pendingTaps;
  }
}

void GameCoreManager::InitGame() {
  SortManagers();
  feedbackDue.clear();
  GameOverAtRoadIndex = -1;
  ResetStatistics();
  if (checkpoint.time > 0) {
    BeginContinuedRun();
  } else {
    BeginFreshRun();
  }
  perfectCount = checkpoint.perfectCount;
  actionCount = roads->Count() - 2;
  for (int i = 0; i < numOfRoadInScene; ++i) SetSpawnRoadIndex(spawnRoadIndex + 1);
  CueMusic();
}

void GameCoreManager::ResetStatistics() const {
  GameStatistics::SetProcess(0);
  GameStatistics::SetScore(0);
  GameStatistics::SetPerfectToScale(0);
  GameStatistics::SetPerfect(0);
  GameStatistics::SetScore(checkpoint.score);
  GameStatistics::Combo = checkpoint.combo;
  GameStatistics::SetStars(0);
  GameStatistics::SetTotalProcess(1);
}

void GameCoreManager::BeginFreshRun() {
  spawnRoadIndex = -1;
  nextRoadIndex = preActionRoadIndex = actionRoadIndex = 0;
  nextRoadData = std::make_shared<RoadData>();
  elapsed = 0;
  TellManagers(&Manager::DoInit);

  const AudioSource* music = MusicManager::AudioSourceReal();
  lengthOfSong = music && music->Clip() ? music->Clip()->Length() : 0;
  // Again, for the displays may have answered the reset with points.
  GameStatistics::SetProcess(0);
  GameStatistics::SetScore(0);
  Speed = roads->speed;
  player->speed = roads->speed;
}

void GameCoreManager::BeginContinuedRun() {
  const RoadData& resumeAt = FindResumeRoad();
  const auto runUp = std::make_shared<RoadData>();
  runUp->SetIndex(resumeAt.Index());
  runUp->SetTime(resumeAt.Time() - runUpTime);
  runUp->start = resumeAt.start - Vec3(0, 0, Speed.z * runUpTime);
  runUp->end = resumeAt.end;

  elapsed = runUp->Time();
  SetSpawnRoadIndex(runUp->Index());
  SetNextRoadIndex(runUp->Index());
  preActionRoadIndex = actionRoadIndex = runUp->Index() - 1;
  for (const auto& manager : managers) manager->DoRebornGame(runUp);

  GameStatistics::SetProcess(checkpoint.time / std::max(lengthOfSong, 1.f));
  GameStatistics::SetScore(checkpoint.score);
  GameStatistics::Combo = checkpoint.combo;
}

// Never in the middle of a run of quick notes.
const RoadData& GameCoreManager::FindResumeRoad() const {
  for (int index = roads->Count() - 1; index > 0; --index) {
    const RoadData& road = *(*roads)[index];
    if (road.NoteType() >= music::NoteType::X2S && road.Time() <= checkpoint.time) return road;
  }
  Log::Info("Cannot reborn cause cannot find RoadData at: " +
            FormatNumber(checkpoint.time, "0.######") + " s");
  return *(*roads)[1];
}

// The music is started and paused again, so that it and the clock set off together at the first
// touch. A run that was left in the meantime is not made ready.
void GameCoreManager::CueMusic() {
  pendingReady.Kill();
  const auto isWaiting = [] { return GameStateManager::CurrentState() == GameState::Init; };
  const auto started = [self = Ref<GameCoreManager>(this), isWaiting](bool success) {
    if (!self || !isWaiting()) return;
    if (!success) return GameStateManager::Idle(true);
    Log::Info("ready game....");
    MusicManager::Pause();
    // The wait let the music run on to the first frame past the latency, which at a latency of
    // whole frames is a frame too far. Back to the latency itself, so that at the first touch the
    // music heard and the clock set off from the same place.
    if (AudioSource* music = MusicManager::AudioSourceReal()) {
      music->SetPosition(self->Elapsed() + MusicManager::latency);
    }
    self->pendingReady = DelayedCall(*self, readyDelay, [isWaiting] {
                           if (isWaiting()) GameStateManager::Ready();
                         }).Unscaled();
  };
  MusicManager::Play(started, Elapsed(), /*loop=*/false, musicFadeTime, musicDelay);
}

void GameCoreManager::IdleGame() {
  TellManagers(&Manager::DoIdleGame);
  elapsed = 0;
  checkpoint.Reset();
}

void GameCoreManager::ReadyGame() {
  SoundManager::Play("sfx_ball_crowd_chants_0");
  TellManagers(&Manager::DoReadyGame);
}

void GameCoreManager::PlayGame() {
  TellManagers(&Manager::DoPlayGame);
  SetNextRoadIndex(nextRoadIndex + 1);
  SoundManager::Play("Referee");
  CameraController::DOFieldOfView(CameraController::toDefault, 1);
}

void GameCoreManager::PauseGame() { TellManagers(&Manager::DoPauseGame); }

void GameCoreManager::ResumeGame() { TellManagers(&Manager::DoResumeGame); }

void GameCoreManager::RestartGame() {
  Time::SetScale(1);
  checkpoint.Reset();
}

void GameCoreManager::NextGame() {
  RestartGame();
  TellManagers(&Manager::DoNextGame);
}

void GameCoreManager::RebornContinueGame() { Time::SetScale(1); }

void GameCoreManager::RebornCheckPointGame() { Time::SetScale(1); }

void GameCoreManager::WaitingGameOver() {
  GiveAllFeedback();
  StoreAccuracy();
  TellManagers(&Manager::DoWaitGameOver);
}

void GameCoreManager::WaitingGameComplete() {
  GiveAllFeedback();
  GameStatistics::SetProcess(1);
  GameStatistics::SetStars(3);
  StoreAccuracy();
  TellManagers(&Manager::DoWaitGameComplete);
}

// After a continue some targets are played twice, so the perfect hits can outnumber them.
void GameCoreManager::StoreAccuracy() const {
  GameStatistics::Accurate = std::clamp(perfectCount * 100 / std::max(actionCount, 1), 0, 100);
}

}  // namespace nutmeg::gameplay
