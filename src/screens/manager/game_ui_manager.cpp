#include "screens/manager/game_ui_manager.h"

#include <fmt/format.h>

#include "core/state/game_state_manager.h"
#include "data/catalogue/item_datas.h"
#include "data/store/data_manager.h"
#include "engine/app/app.h"
#include "engine/app/input.h"
#include "engine/app/time.h"
#include "engine/base/random.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "screens/in_game/ui_in_game.h"
#include "screens/loading/load_game_content.h"
#include "screens/loading/ui_load_game.h"
#include "screens/manager/content_check.h"
#include "screens/result/ui_game_over.h"
#include "ui/panels/popup_mes.h"
#include "ui/root/ui_manager.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;
using music::MusicManager;
using ui::UIAnimStatus;
using ui::UIManager;

// In seconds.
constexpr float restartDelay = 0.25f;
constexpr float autoPlayStep = 0.1f;
constexpr float musicStopTime = 1.5f;
constexpr float resultDelay = 0.5f;
constexpr float resumeFadeTime = 1;
// The slow motion of a lost run: the time scale, after a delay, for seconds of scaled time.
constexpr float slowMotionScale = 0.25f;
constexpr float slowMotionDelay = 0.25f;
constexpr float slowMotionTime = 1;

constexpr int crowdOohs = 5;
constexpr int crowdApplauses = 3;

bool IsShown(const ui::UIAnimation* panel) {
  return panel && panel->Status() == UIAnimStatus::IsShow;
}

bool AnyIsAnimating(const std::vector<Ref<ui::UIAnimation>>& panels) {
  return std::ranges::any_of(panels,
                             [](const auto& panel) { return panel && panel->IsAnimation(); });
}

/// One of a numbered family of sounds, "sfx_crowd_oohs_01" and on.
void PlayCrowd(std::string_view family, int variants) {
  music::SoundManager::Play(fmt::format("{}{:02}", family, Random::Range(1, variants + 1)));
}

/// Tests every tenth of a second, and starts play one step after it has seen `Ready`.
Routine PlayWhenReady() {
  while (true) {
    const GameState seen = GameStateManager::CurrentState();
    co_await Seconds(autoPlayStep);
    if (seen == GameState::Ready) co_return GameStateManager::Play();
  }
}

void AskToQuit() {
  ui::PopupMes::Show("QUIT!?", "Do you realy want to quit!?", "Cancel", {}, "Quit", [] {
    DataManager::Save(true);
    App::Current().Quit();
  });
}

}  // namespace

void GameUIManager::OnCreate() {
  GameManagerBase::OnCreate();
  if (splashScreen) splashScreen->node.SetActive(true);
  startLoadTime = Time::LocalNow();
}

void GameUIManager::OnFirstFrame() {
  GameManagerBase::OnFirstFrame();
  StartRoutine(LoadGameData());
}

// The screens

void GameUIManager::IdleGame() {
  // A run given up before its bar was full must not take the menu away once it is.
  finishLoading.Stop();
  // Nor may a restart or a continue that never became ready start the next run without its
  // first touch.
  autoPlay.Stop();
  EndSlowMotion();
  UILoadGame::Hide();
  if (mainScreen) mainScreen->Show();
  if (inGameScreen) inGameScreen->Hide();
  if (gameOverScreen) gameOverScreen->Hide();
}

void GameUIManager::LoadGame() {
  LoadGameContent::PrepairDataToPlay(DataManager::CurrentStage(), [](bool isReady) {
    if (!isReady) GameStateManager::Idle(true);
  });
}

void GameUIManager::InitGame() {
  for (const Ref<ui::UIAnimation>& popup : *UIManager::listPopup) {
    if (popup) popup->Hide();
  }
  CancelPendingSteps();
}

void GameUIManager::CancelPendingSteps() { pendingResult.Kill(); }

void GameUIManager::ReadyGame() {
  finishLoading.Stop();
  finishLoading = StartRoutine(FinishLoading());
}

Routine GameUIManager::FinishLoading() {
  while (UILoadGame::currentProcess < 1) {
    UILoadGame::Step();
    co_await NextFrame();
  }
  UILoadGame::Hide();
  if (mainScreen) mainScreen->Hide();
  if (inGameScreen) inGameScreen->Show();
}

void GameUIManager::PlayGame() { MusicManager::UnPause(resumeFadeTime); }

void GameUIManager::ResumeGame() { MusicManager::UnPause(resumeFadeTime); }

void GameUIManager::PauseGame() { MusicManager::Pause(); }

void GameUIManager::WaitingGameOver() {
  PlayCrowd("sfx_crowd_oohs_", crowdOohs);
  MusicManager::Stop({}, /*pitch=*/true, musicStopTime);
  slowMotion = TweenValue(*this, slowMotionScale, slowMotionScale, slowMotionTime, Time::SetScale)
                   .After(slowMotionDelay)
                   .OnComplete([] { Time::SetScale(1); });
  EndRun(GameState::WaitGameOver, GameStateManager::GameOver);
}

// Left to run, it would write its scale over the normal speed of the next run, or of the menu.
void GameUIManager::EndSlowMotion() {
  if (!slowMotion.IsRunning()) return;
  slowMotion.Kill();
  Time::SetScale(1);
}

void GameUIManager::WaitingGameComplete() {
  PlayCrowd("sfx_crowd_applause_", crowdApplauses);
  MusicManager::Stop({}, /*pitch=*/true, musicStopTime);
  EndRun(GameState::WaitComplete, GameStateManager::Complete);
}

void GameUIManager::EndRun(GameState waiting, void (*end)()) {
  pendingResult.Kill();
  pendingResult = DelayedCall(*this, resultDelay, [waiting, end] {
    if (GameStateManager::CurrentState() == waiting) end();
  });
}

void GameUIManager::GameOver() {
  if (inGameScreen) inGameScreen->Hide();
  if (gameOverScreen) gameOverScreen->Show(GameState::GameOver);
}

void GameUIManager::CompleteGame() {
  if (inGameScreen) inGameScreen->Hide();
  if (gameOverScreen) gameOverScreen->Show(GameState::Complete);
}

void GameUIManager::RestartGame() {
  EndSlowMotion();
  DelayedCall(*this, restartDelay, [this] {
    GameStateManager::Init();
    InitAndPlay();
  }).Unscaled();
}

void GameUIManager::NextGame() {
  EndSlowMotion();
  GameStateManager::LoadGame();
}

void GameUIManager::RebornContinueGame() {
  EndSlowMotion();
  if (gameOverScreen) gameOverScreen->Hide();
  GameStateManager::Init();
  InitAndPlay();
}

void GameUIManager::InitAndPlay() {
  // One waiting start is enough: a second would only start the same `Ready` again.
  autoPlay.Stop();
  autoPlay = StartRoutine(PlayWhenReady());
}

// The back key and the background

void GameUIManager::OnLateUpdate() {
  if (Input::KeyDown(Key::Back)) AnswerBackKey();
}

void GameUIManager::AnswerBackKey() {
  const GameState state = GameStateManager::CurrentState();
  if (state == GameState::WaitGameOver || state == GameState::WaitComplete) return;
  if (AnswerUpdateBox()) return;

  for (const Ref<ui::UIAnimation>& popup : *UIManager::listPopup) {
    if (IsShown(popup.Get())) return popup->Hide();
  }
  // A run pauses as soon as its pause button would, though the screens may still be moving.
  if (state == GameState::Play && inGameScreen && inGameScreen->PauseButtonTakesTaps()) {
    return GameStateManager::Pause();
  }
  if (AnyIsAnimating(UIManager::listScreen) || AnyIsAnimating(UIManager::listPopup)) return;

  if (gameOverScreen && gameOverScreen->Status() == UIAnimStatus::IsShow &&
      (state == GameState::Complete || state == GameState::GameOver)) {
    // As the screen's own Back, so that the run's coins are credited.
    return gameOverScreen->Back();
  }
  if (inGameScreen && inGameScreen->Status() == UIAnimStatus::IsShow) {
    if (state == GameState::Play) return GameStateManager::Pause();
    if (state == GameState::Pause) return GameStateManager::Play();
    return;
  }
  if (IsShown(mainScreen.Get()) && state == GameState::Idle) AskToQuit();
}

void GameUIManager::OnApplicationPause(bool paused) {
  // A run left for another app waits for the player to come back.
  if (paused && GameStateManager::CurrentState() == GameState::Play) GameStateManager::Pause();
}

// The debug panel's commands

void GameUIManager::Play() { GameStateManager::Play(); }

void GameUIManager::UnlockAllStages() {
  if (const auto stages = DataManager::StageDatas()) stages->UnlockAll();
  RefillSongList();
  DataManager::Save(true);
}

void GameUIManager::UnlockAllBallons() {
  if (const auto balls = DataManager::BallDatas()) balls->UnlockAll();
  DataManager::Save(true);
}

void GameUIManager::UnlockAllCharacter() {
  if (const auto characters = DataManager::CharacterDatas()) characters->UnlockAll();
  RefillCharacterShop();
  DataManager::Save(true);
}

void GameUIManager::DownLoadAllGameContent() {
  if (const auto stages = DataManager::StageDatas()) StartRoutine(CheckContent(stages->list));
}

}  // namespace nutmeg::screens
