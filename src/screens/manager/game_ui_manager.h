#pragma once

#include <string>

#include "core/state/game_manager_base.h"
#include "engine/base/date_time.h"
#include "engine/tween/tween.h"
#include "services/analytics/analytics_sdk.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::screens {

class PopupCharacter;
class PopupStage;
class UIGameOver;
class UIInGame;

/// The scene manager of the screens. It runs the launch, switches the screens as the game state
/// changes, answers the back key, and carries out the debug panel's commands.
class GameUIManager final : public core::GameManagerBase<GameUIManager> {
 public:
  Ref<ui::UIAnimation> splashScreen;
  Ref<ui::UIAnimation> mainScreen;
  Ref<PopupStage> popupStages;
  Ref<PopupCharacter> popupCharacters;
  Ref<UIInGame> inGameScreen;
  Ref<UIGameOver> gameOverScreen;

  // Null without a manager.
  static ui::UIAnimation* MainScreen() { return instance ? instance->mainScreen.Get() : nullptr; }
  static UIGameOver* GameOverScreen() {
    return instance ? instance->gameOverScreen.Get() : nullptr;
  }

  /// Shows the box that asks for an update. Unless the player takes it, the launch goes on.
  void ForeUpdate();
  /// Offers the action of the last push message, if there is one, and calls `onDone` at once.
  static void CheckNotificationCloud(const Action& onDone);
  static void CheckNotificationLocal(const Action& onDone);
  /// Acts on the message's first key of "coin", "weapon", "limitedOffer" and "url", and then calls
  /// `onDone` at once, with any gift or box over the menu.
  static void OfferPushAction(const services::PushMessage& message, const Action& onDone);

  // For buttons.
  void Play();
  void UnlockAllStages();
  void UnlockAllBallons();
  void UnlockAllCharacter();
  /// Fetches every song that has an address, and reports those that do not load.
  void DownLoadAllGameContent();

  void IdleGame() override;
  void LoadGame() override;
  void InitGame() override;
  void PlayGame() override;
  void PauseGame() override;
  void ResumeGame() override;
  void RestartGame() override;
  void QuitGame() override {}
  void NextGame() override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLateUpdate() override;
  void OnApplicationPause(bool paused) override;

  void TouchPanelEventScript_OnPointerDownHandle(Vec3 /*position*/) override {}
  void WaitingGameOver() override;
  void WaitingGameComplete() override;
  void RebornContinueGame() override;
  void RebornCheckPointGame() override { RebornContinueGame(); }
  void GameOver() override;
  void CompleteGame() override;
  void ReadyGame() override;

  // The launch, in game_ui_manager_launch.cpp.
  Routine LoadGameData();
  Routine BuildSongList();
  Routine WaitForOpenAd();
  /// Takes the back key as "Later", if the update box is waiting for an answer.
  bool AnswerUpdateBox();
  void PlayFirstSong();
  void OpenMenu();
  void CompleteLaunch();
  static void OfferGift(int coins, const std::string& title, const std::string& body);
  static void OfferLink(const std::string& url, const std::string& title, const std::string& body);

  Routine FinishLoading();
  void InitAndPlay();
  void CancelPendingSteps();
  /// Back to normal speed, if the slow motion of a loss is still under way.
  void EndSlowMotion();
  /// Goes from `waiting` on to the end of the run after a moment, unless the state moves on first.
  void EndRun(core::GameState waiting, void (*end)());
  void AnswerBackKey();
  void RefillSongList();
  void RefillCharacterShop();

  DateTime startLoadTime;
  bool isAskingToUpdate = false;
  RoutineHandle autoPlay;
  RoutineHandle finishLoading;
  /// The step from the end of a run to its result.
  Tween pendingResult;
  Tween slowMotion;
};

}  // namespace nutmeg::screens
