// The offer to continue a lost run, with its countdown and its payment.

#include <fmt/format.h>

#include <cmath>

#include "core/helpers/transform_extend.h"
#include "core/state/game_state_manager.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/app/time.h"
#include "engine/base/log.h"
#include "music/players/sound_manager.h"
#include "screens/coins/coin_manager.h"
#include "screens/result/ui_game_over_base.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using core::GameStateManager;
using data::DataManager;
using data::RebornBy;
using services::AdEvent;
using services::AdType;
using ui::UIAnimStatus;

/// Marks a countdown that has ended, or been answered.
constexpr float countDownOver = 9999;
// In seconds.
constexpr float rebornDelay = 0.5f;
constexpr float pulseTime = 0.25f;
constexpr float pulseScale = 1.2f;
// Keeps the first number silent: the count drops from 5 to 4 on the very first step, long before
// half a second has passed.
constexpr float firstTimerSound = 0.5f;
/// From this count on, the player may decline.
constexpr int noThanksFrom = 3;

// For the record line: a run's score above the first, against a best above the second.
constexpr int recordScoreFloor = 10;
constexpr int recordBestFloor = 50;

void SetShown(Button* button, bool shown) {
  if (button) button->node.SetActive(shown);
}

std::string StageId() {
  const data::StagePtr stage = DataManager::CurrentStage();
  return stage ? stage->id : "";
}

bool IsCountDownHeld() {
  // A popup counts from the start of its way in to the end of its way out. For the toast both
  // checks are needed, as the type says what it is and the status whether it is up.
  const Ref<ui::UIAnimation>& popup = ui::UIManager::CurPopup;
  return (popup && popup->Status() != UIAnimStatus::IsHide) ||
         (*ui::UIToast::toastType == ui::ToastType::Loading &&
          ui::UIToast::Status() != UIAnimStatus::IsHide);
}

std::string RecordLine() {
  const int score = data::GameStatistics::Score();
  // The stored best is still the old one here, as AnnounceScore raises it only with the result. A
  // score of 60 against a best of 55 is a record, but against 50 it is not, because the best must
  // be above 50.
  const int best = DataManager::CurrentStage()->score;
  return score > recordScoreFloor && best > recordBestFloor && score > best
             ? "Wow... <size=32><color=#FFFFFF>NEW RECORD</color></size> has been set ...!"
             : "Try one more time!";
}

}  // namespace

void GameOverScreenBase::ShowContinue() {
  status = UIAnimStatus::IsAnimationShow;
  // Opened before the panel shows, so an answer is accepted even before the countdown starts.
  isOfferOpen = true;
  InitRebornData();
  anim->Show(
      [this] {
        animContinue->Show(
            {}, [this] { countDown = StartRoutine(DORebornCountDown()); }, {},
            /*playback=*/true);
      },
      {}, /*playback=*/true);
}

void GameOverScreenBase::InitRebornData() {
  // Read once for each offer and kept, so the text shown and the way Reborn resumes agree.
  rebornType = DataManager::GameConfig()->rebornType;
  for (Button* button : {rebornByFreeButton.Get(), rebornByCoinButton.Get(),
                         rebornByDiamondButton.Get(), rebornByAdsButton.Get()}) {
    // All payment buttons go off first, because ShowPayment only turns one on and the last offer
    // may have used another.
    SetShown(button, false);
  }
  SetShown(noThanksButton, false);
  rebornByDes->text =
      rebornType == data::RebornType::Checkpoint ? "from last checkpoint" : "second chance";
  rebornByCountDownText->text = std::to_string(rebornElapsedMaxTime);
  if (rebornByInfo) rebornByInfo->text = RecordLine();
  ShowPayment();
}

void GameOverScreenBase::ShowPayment() {
  bool shown = false;
  switch (rebornBy) {
    case RebornBy::Coin:
      shown = ShowPrice(rebornByCoinButton, rebornByCoinDes, rebornByCoinCost);
      break;
    case RebornBy::Diamond:
      shown = ShowPrice(rebornByDiamondButton, rebornByDiamondDes, rebornByDiamondCost);
      break;
    case RebornBy::Ads:
      return SetShown(rebornByAdsButton, true);
    case RebornBy::Free:
      break;
  }
  // The free button stands in when a price cannot be shown, that is when its button or label is
  // missing.
  if (!shown) SetShown(rebornByFreeButton, true);
}

bool GameOverScreenBase::ShowPrice(Button* button, Text* label, int firstCost) const {
  if (!button || !label) return false;
  button->node.SetActive(true);
  // With a first cost of 50 the label reads -50, then -100 after one continue. RebornByCoin
  // charges through the same PriceNow, so the label and the charge match.
  label->text = "-" + std::to_string(PriceNow(firstCost));
  return true;
}

Routine GameOverScreenBase::DORebornCountDown() {
  services::AdsManager::SetStatus(AdType::VideoReward, AdEvent::Offer, placementReborn, StageId());
  delta = 0;
  timeStr = timeStrLast = "";
  rebornElapsedTime = 0;
  while (rebornElapsedTime < rebornElapsedMaxTime) {
    // While held, the loop keeps running but no time is added, so the count resumes where it
    // stopped.
    if (!IsCountDownHeld()) StepCountDown();
    co_await NextFrame();
  }
  // Only the clock ends here. The offer stays open until an answer closes it.
  rebornElapsedTime = countDownOver;
}

void GameOverScreenBase::StepCountDown() {
  // Taken before the time is added, so the first step draws a full ring, and the loop's condition
  // keeps the value above 0.
  delta = 1 - rebornElapsedTime / static_cast<float>(rebornElapsedMaxTime);
  rebornElapsedTime += Time::Delta();
  if (rebornByCountDownImage) rebornByCountDownImage->fillAmount = delta;
  if (rebornByCountDownImageDotTransform) {
    core::TransformExtend::SetLocalRotation2D(*rebornByCountDownImageDotTransform, delta * 360);
  }
  ShowSecondsLeft();
}

void GameOverScreenBase::ShowSecondsLeft() {
  if (!rebornByCountDownText) return;
  // With 5 seconds, the count shows 4 at once, 3 after one second, when the decline button
  // appears, and 0 during the last second. A step that goes past the end gives -1, drawn as "!?".
  const auto left = static_cast<int>(std::floor(rebornElapsedMaxTime - rebornElapsedTime));
  if (left <= noThanksFrom) SetShown(noThanksButton, true);
  timeStrLast = left < 0 ? "!?" : std::to_string(left);
  // Stops here while the number is unchanged, so each new number pulses and sounds once and not
  // every frame.
  if (timeStrLast == timeStr) return;
  timeStr = timeStrLast;
  rebornByCountDownText->text = timeStr;
  ui::UIAnimation::DoScale(&rebornByCountDownText->node, pulseScale, pulseTime, 0,
                           /*autoRevese=*/true);
  if (rebornElapsedTime >= firstTimerSound && left >= 0) {
    music::SoundManager::Play("sfx_timer_" + std::to_string(left % 2));
  }
}

// The answers. Each offer takes one.

void GameOverScreenBase::RebornByFree() {
  if (isOfferOpen) Reborn();
}

void GameOverScreenBase::RebornByCoin() {
  if (!isOfferOpen) return;
  const int price = PriceNow(rebornByCoinCost);
  // Too few coins leave the offer open and the countdown running.
  if (CoinManager::TotalCoin() < price) return;
  CoinManager::Add(-price);
  Reborn();
}

void GameOverScreenBase::RebornByDiamond() { Log::Error("RebornByDiamond NOT IMPLEMENT"); }

void GameOverScreenBase::RebornByAds() {
  if (!isOfferOpen) return;
  services::AdsManager::ShowVideoReward(
      [this](AdEvent result, const std::string&, const std::string&) {
        if (result == AdEvent::Success) {
          // Checked again because the video ends later, when the offer may already have been
          // answered.
          if (isOfferOpen) Reborn();
        } else if (rebornElapsedTime < countDownOver) {
          rebornElapsedTime = 0;
        }
      },
      placementReborn, StageId());
}

void GameOverScreenBase::Reborn() {
  isOfferOpen = false;
  rebornElapsedTime = countDownOver;
  // Stops the countdown. It has to come before Hide, whose callback starts the delayed call that
  // resumes the game.
  StopAllRoutines();
  ui::UIToast::Hide();
  // Hide and not Leave, because Leave would set rebornCount to 0, and both the price and the limit
  // on continues depend on it.
  Hide([this] {
    const data::RebornType resumeAt = rebornType;
    DelayedCall(*this, rebornDelay, [resumeAt] {
      // Works on a copied type, and the delay is unscaled, so it passes even while game time is
      // slowed or stopped.
      resumeAt == data::RebornType::Checkpoint ? GameStateManager::RebornCheckPoint()
                                               : GameStateManager::RebornContinue();
    }).Unscaled();
    ++rebornCount;
  });
}

void GameOverScreenBase::NoReborn() {
  if (!isOfferOpen) return;
  isOfferOpen = false;
  countDown.Stop();
  CheckToShowInterstitialAds("noReborn", {});
  // The state is tested here and again after the panel has gone, since it may change in between,
  // and a result must not appear over a game that moved on.
  if (GameStateManager::CurrentState() != GameState::GameOver) return;
  animContinue->Hide([this] {
    Log::Info(fmt::format("animContinue: Hide - GameStateManager: {}",
                          NameOf(GameStateManager::CurrentState())));
    if (GameStateManager::CurrentState() == GameState::GameOver) ShowResult();
  });
}

}  // namespace nutmeg::screens
