/*
 * Shows the buttons and the stage name that fit the game state. A tap asks GameStateManager for a
 * new state, in the back button's case after a confirmation, and the state event that follows
 * updates the buttons. States without a case of their own leave the buttons as they are.
 */
#include "screens/in_game/ui_in_game.h"

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "engine/ui/pointer.h"
#include "ui/panels/popup_mes.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;

void SetShown(Button* button, bool shown) {
  if (button) button->node.SetActive(shown);
}

/// The button is still up while a run ends; pausing then would bring that run back to life.
void PauseIfPlaying() {
  if (GameStateManager::CurrentState() == GameState::Play) GameStateManager::Pause();
}

}  // namespace

void UIInGame::OnCreate() {
  if (!anim) anim = node.Get<ui::UIAnimation>();
  // Subscribes at creation, while the buttons wait for the first frame, so that state changes in
  // between are not missed.
  GameStateManager::OnStateChanged.Add(*this, &UIInGame::GameStateManager_OnStateChanged);
}

void UIInGame::OnFirstFrame() {
  if (pauseButton) pauseButton->onClick.Add(*this, PauseIfPlaying);
  if (backButton) backButton->onClick.Add(*this, &UIInGame::BackButtonOnClick);
}

void UIInGame::GameStateManager_OnStateChanged(GameState current, GameState last) {
  switch (current) {
    case GameState::Init:
      // After a continue or a restart the play button is left as it was, normally hidden by the
      // last Play. Coming from any other state, RebornCheckPoint included, it is shown again.
      if (last != GameState::RebornContinue && last != GameState::Restart) {
        playButton->node.SetActive(true);
      }
      if (stageName) stageName->text = data::DataManager::CurrentStage()->name;
      return ShowButtons(false, false);
    case GameState::Play:
      playButton->node.SetActive(false);
      return ShowButtons(true, false);
    case GameState::Pause:
      return ShowButtons(false, true);
    case GameState::GameOver:
      return ShowButtons(false, false);
    default:
      return;
  }
}

void UIInGame::ShowButtons(bool pause, bool resumeAndBack) {
  SetShown(pauseButton, pause);
  SetShown(resumeButton, resumeAndBack);
  SetShown(backButton, resumeAndBack);
}

bool UIInGame::PauseButtonTakesTaps() const {
  return pauseButton && PointToPress(pauseButton->node).has_value();
}

void UIInGame::BackButtonOnClick() {
  // Ignores a tap that arrives when the game is no longer paused.
  if (GameStateManager::CurrentState() != GameState::Pause) return;
  // "No" carries no action, so the run simply stays paused; only "Ok" leaves for Idle.
  ui::PopupMes::Show("BACK!?", "Do you really want back to main!?", "No", {}, "Ok",
                     [] { GameStateManager::Idle(); });
}

void UIInGame::BtnPlay_onClick() {
  if (GameStateManager::CurrentState() == GameState::Init) {
    GameStateManager::Play();
  } else {
    ui::UIToast::ShowNotice("Game have to INIT first.");
  }
}

}  // namespace nutmeg::screens
