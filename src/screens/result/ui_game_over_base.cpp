/*
 * Runs the frame that a result screen shares: it wires the buttons, brings the result panel in,
 * takes the screen out again and handles the screenshot. The status field steers it, since Back,
 * Restart and Next act only while IsOpen holds, and Hide ends that at once by setting
 * IsAnimationHide. The change of game state waits in a callback until the hide animation is done.
 * Derived classes fill the panel through InitResultData and take over in OnShowResult.
 */
#include "screens/result/ui_game_over_base.h"

#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "engine/app/input.h"
#include "engine/base/log.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameStateManager;
using data::DataManager;
using ui::UIAnimStatus;

constexpr float resultToastTime = 3;

template <class Owner>
void Bind(Button* button, Owner& owner, void (Owner::*action)()) {
  // The listener is registered under its owner, and a button that the scene lacks is skipped.
  if (button) button->onClick.Add(owner, [&owner, action] { (owner.*action)(); });
}

void SetShown(Button* button, bool shown) {
  if (button) button->node.SetActive(shown);
}

void SetStageScreen(data::ScreenId screen) {
  if (const data::StagePtr stage = DataManager::CurrentStage()) stage->screenId = screen;
}

}  // namespace

void GameOverScreenBase::OnCreate() {
  if (!anim) anim = node.Get<ui::UIAnimation>();
  // Both panels are made active here; later code shows and hides them through their animations
  // only.
  if (animResult) animResult->node.SetActive(true);
  if (animContinue) animContinue->node.SetActive(true);
}

void GameOverScreenBase::OnFirstFrame() {
  // Back is overloaded, so the cast picks the version without arguments, which forwards to the
  // virtual one. Calls through these member pointers are virtual as well, so a derived class's
  // overrides run on a tap.
  Bind(backButton, *this, static_cast<void (GameOverScreenBase::*)()>(&GameOverScreenBase::Back));
  Bind(restartButton, *this, &GameOverScreenBase::Restart);
  Bind(rebornByFreeButton, *this, &GameOverScreenBase::RebornByFree);
  Bind(rebornByCoinButton, *this, &GameOverScreenBase::RebornByCoin);
  Bind(rebornByDiamondButton, *this, &GameOverScreenBase::RebornByDiamond);
  Bind(rebornByAdsButton, *this, &GameOverScreenBase::RebornByAds);
  Bind(nextButton, *this, &GameOverScreenBase::Next);
  Bind(shareButton, *this, &GameOverScreenBase::Share);
  Bind(rebornBySkipButton, *this, &GameOverScreenBase::SkipCountDown);
  Bind(noThanksButton, *this, &GameOverScreenBase::NoReborn);
  ClearStageLines();
}

void GameOverScreenBase::OnLateUpdate() {
  // A press outside the countdown does no lasting harm, because DORebornCountDown sets the elapsed
  // time to 0 when it starts.
  if (Input::KeyDown(Key::Back)) SkipCountDown();
}

void GameOverScreenBase::ClearStageLines() {
  if (stageName) stageName->text.clear();
  if (stageSubName) stageSubName->text.clear();
}

bool GameOverScreenBase::IsOpen() const {
  return status == UIAnimStatus::IsShow || status == UIAnimStatus::IsAnimationShow;
}

// The result

void GameOverScreenBase::InitResultData() {
  ClearStageLines();
  SetShown(shareButton, false);
}

void GameOverScreenBase::ShowResult() {
  // The time is an upper bound: UIGameOver::ShowButton hides the toast as soon as the count up is
  // over.
  ui::UIToast::ShowLoading("", resultToastTime);
  InitResultData();
  status = UIAnimStatus::IsAnimationShow;
  const Action showResult = [this] {
    animResult->Show({}, [this] { OnShowResult(); }, /*playback=*/true);
  };
  // After a declined offer the whole screen is still up, since NoReborn hides only the continue
  // panel. Then only the result panel has to come in.
  if (anim->Status() == UIAnimStatus::IsShow) {
    showResult();
  } else {
    anim->Show(showResult, {}, /*playback=*/true);
  }
  SetStageScreen(data::ScreenId::Result);
}

// Leaving

void GameOverScreenBase::Hide(Action onHideDone) {
  status = UIAnimStatus::IsAnimationHide;
  animResult->Hide();
  animContinue->Hide();
  anim->Hide([this, onHideDone = std::move(onHideDone)] {
    // The callback runs while the status is still IsAnimationHide; IsHide is set after it returns.
    Notify(onHideDone);
    status = UIAnimStatus::IsHide;
  });
}

void GameOverScreenBase::Leave(Action onHidden) {
  // Leaving ends the run's series of continues, so the next offer starts again at the first price
  // and with the full number of tries.
  rebornCount = 0;
  Hide(std::move(onHidden));
}

void GameOverScreenBase::Back(Action onDone) {
  if (!IsOpen()) return;
  Leave([onDone = std::move(onDone)] {
    GameStateManager::Idle();
    Notify(onDone);
  });
}

void GameOverScreenBase::Restart() {
  if (!IsOpen()) return;
  // Marks the stage before the state changes, because GameStateManager::Restart runs only once the
  // screen is hidden.
  SetStageScreen(data::ScreenId::Replay);
  Leave(GameStateManager::Restart);
}

void GameOverScreenBase::Next() {
  if (!IsOpen()) return;
  Leave(GameStateManager::Next);
}

void GameOverScreenBase::CheckToShowInterstitialAds(const std::string& placement, Action onDone) {
  // When a purchase holds the ad back, onDone is not run either.
  if (hasNewUnlock) return;
  // The moment travels as the item, and the placement is the screen's name.
  services::AdsManager::ShowInterstitial(
      [onDone = std::move(onDone)](services::AdEvent, const std::string&, const std::string&) {
        ui::UIToast::Hide();
        Notify(onDone);
      },
      node.name, placement);
}

// The screenshot

void GameOverScreenBase::CheckScreenshot() {
  if (!shareButton || !shareImage) return;
  // A picture taken during the game is preferred. Otherwise the screen is saved and read back, and
  // the button appears only if both steps succeed.
  if (const SpritePtr taken = ui::UIManager::SpriteScreenshotInGame()) {
    Log::Info("CheckScreenshot SpriteScreenshotInGame");
    return ShowShareButton(taken);
  }
  ui::UIManager::SaveScreenShot([this](bool saved) {
    if (!saved) return;
    ui::UIManager::GetScreenShot([this](const SpritePtr& picture) {
      if (picture) ShowShareButton(picture);
    });
  });
}

void GameOverScreenBase::ShowShareButton(SpritePtr picture) {
  shareImage->sprite = std::move(picture);
  shareButton->node.SetActive(true);
}

void GameOverScreenBase::Share() {
  if (!shareButton || !shareButton->node.IsActiveInScene()) return;
  ui::UIManager::SaveScreenShot([this](bool saved) {
    if (saved) {
      // Reached only with a freshly saved screenshot; if saving fails, the button goes away
      // instead.
      ui::UIManager::ShareScreenshotInGame(shareTitle, shareMessage);
    } else {
      shareButton->node.SetActive(false);
    }
  });
}

}  // namespace nutmeg::screens
