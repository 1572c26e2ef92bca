/*
 * Moves a star bar towards the price of the next item and hands that item over when the bar is
 * full. Init picks a target if none is held, waits, and passes the player's stars to SetProcess;
 * the move ends in Arrive, which chooses between the buttons and opening at once. Clamp gives
 * PopupReward the callbacks that unlock, save and start the next round through Init. `motion`
 * holds either the wait or the move, so a new one replaces the old.
 */
#include "screens/rewards/ui_reward.h"

#include <fmt/format.h>

#include <cmath>

#include "data/catalogue/item_datas.h"
#include "data/store/data_manager.h"
#include "engine/base/log.h"
#include "engine/io/preferences.h"
#include "engine/render/sprite.h"
#include "screens/coins/coin_manager.h"
#include "screens/rewards/popup_reward.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;
using data::ItemPtr;
using data::UnlockType;
using services::AdEvent;
using services::AdsManager;

constexpr const char* processCountKey = "processCount";
// In seconds.
constexpr float waitBeforeMoving = 0.35f;
constexpr float moveTime = 0.25f;
/// A video may make up for this many missing stars at most.
constexpr int starsForAVideo = 3;
constexpr int fixedGift = 100;

/// The first locked ball or character that stars unlock.
ItemPtr FirstStarTarget() {
  // The order of the list decides, not the price: a cheaper item further down waits its turn.
  for (const ItemPtr& item : DataManager::ItemDatas()) {
    if (item->unlockType == UnlockType::Star && !item->isUnlocked) return item;
  }
  return nullptr;
}

void SetShown(Button* button, bool shown) {
  if (button) button->node.SetActive(shown);
}

}  // namespace

int UIReward::ProcessCount() { return Preferences::GetInt(processCountKey); }

void UIReward::SetProcessCount(int value) {
  if (value == ProcessCount()) return;
  Preferences::SetInt(processCountKey, value);
  Preferences::Save();
}

void UIReward::OnCreate() {
  if (clampButton) {
    clampButton->onClick.Add(*this, [this] {
      if (!CanClamp()) return ui::UIToast::ShowNotice("Keep moving to clamp!");
      Clamp();
    });
  }
  if (saveTimeButton) saveTimeButton->onClick.Add(*this, [this] { ClampByVideo(); });
  HideButtons();
}

// Ends the wait or the move, whose completion could otherwise open the popup through Arrive while
// the bar is disabled.
void UIReward::OnDisable() { motion.Kill(); }

// The bar

void UIReward::Init(bool autoShow) {
  this->autoShow = autoShow;
  // A target already held is kept, so calling again does not raise the count of targets.
  if (!rewardData) ChooseTarget();
  node.SetActive(rewardData != nullptr);
  if (!rewardData) return;
  motion.Kill();
  motion = DelayedCall(*this, waitBeforeMoving, [this] {
             // The stars are read when the wait is over, not when Init is called.
             SetProcess(DataManager::UserData()->TotalStar());
           }).Unscaled();
}

void UIReward::ChooseTarget() {
  try {
    const ItemPtr target = FirstStarTarget();
    if (!target) return;
    rewardData = target;
    SetProcessCount(ProcessCount() + 1);
    // Must be set before SetProcess, which writes it to the slider's maximum and the status text.
    processEnd = target->unlockPrice;
    SetProcess(0);
  } catch (const std::exception& failure) {
    Log::Error(std::string("UIReward: ") + failure.what());
  }
}

void UIReward::SetProcess(int value) {
  if (sliderProcess) {
    sliderProcess->minValue = 0;
    sliderProcess->maxValue = static_cast<float>(processEnd);
  }
  motion.Kill();
  // A jump to 0, as ChooseTarget makes for a new target, skips both the tween and Arrive, and
  // takes down the buttons of the last target.
  if (value == process || value <= 0) {
    process = value;
    ShowValue(static_cast<float>(value));
    return HideButtons();
  }
  const float from = static_cast<float>(process);
  motion = TweenValue(*this, from, static_cast<float>(value), moveTime, [this](float shown) {
             ShowValue(shown);
           }).OnComplete([this, value] {
    // `process` changes only here, so during the move CanClamp still answers for the old value.
    process = value;
    ShowValue(static_cast<float>(value));
    Arrive();
  });
}

void UIReward::ShowValue(float value) {
  if (sliderProcess) sliderProcess->SetValueSilently(value);
  if (processStatus) {
    // Rounded down, so that a star counts only once the bar has reached it: 6.8 of 10 reads
    // "6/10".
    processStatus->text = fmt::format("{}/{}", static_cast<int>(std::floor(value)), processEnd);
  }
}

void UIReward::HideButtons() {
  SetShown(clampButton, false);
  SetShown(saveTimeButton, false);
}

void UIReward::Arrive() {
  // Take a price of 10 with `canClampByAds` on: 8 stars leave 2 missing and offer the video, 6
  // leave 4 and offer nothing, and 10 or more leave none and offer the claim.
  const int missing = processEnd - process;
  if (canClampByAds && missing > 0 && missing <= starsForAVideo) {
    if (giftAnimator) giftAnimator->SetTrigger("Highlight");
    SetShown(clampButton, false);
    return SetShown(saveTimeButton, true);
  }
  if (missing > 0) return SetShown(clampButton, false);
  if (giftAnimator) giftAnimator->SetTrigger("Highlight");
  SetShown(clampButton, true);
  // The button is shown first because Clamp returns at once while the popup is busy; the player
  // can then still claim by hand.
  if (autoShow || canClampByAds) Clamp();
}

void UIReward::ClampByVideo() {
  if (!AdsManager::IsConnected()) {
    return ui::UIToast::ShowNotice("Please check internet connection!");
  }
  AdsManager::ShowVideoReward(
      [this](AdEvent result, const std::string&, const std::string&) {
        // On success Clamp runs although the bar is not full. It does not test CanClamp itself;
        // the claim button's listener does.
        if (result != AdEvent::Success) return AdsManager::ShowNotice(result);
        Clamp();
      },
      "", "");
}

// The reward

void UIReward::Clamp() {
  // One gift at a time: a tap while the popup is up would hand the same reward over again.
  if (PopupReward::IsBusy()) return;
  if (!rewardData) return ShowRewardFix();
  // A character's gift opens by itself, while a ball's waits for a tap. An item of any other type
  // shows no popup.
  if (rewardData->type == data::ItemType::Character) {
    Present(DataManager::CharacterDatas(), /*autoClamp=*/true);
  } else if (rewardData->type == data::ItemType::Ball) {
    Present(DataManager::BallDatas(), /*autoClamp=*/false);
  }
}

template <class Catalogue>
void UIReward::Present(std::shared_ptr<Catalogue> catalogue, bool autoClamp) {
  auto reward = catalogue->Find(rewardData->id);
  if (!reward) {
    for (const auto& item : catalogue->list) {
      if (item->IsCanUnlock()) {
        reward = item;
        break;
      }
    }
  }
  if (!reward) return;
  // Runs when the gift opens. The unlock comes before Init, whose search passes over unlocked
  // items, and only a cleared `rewardData` makes Init search at all.
  const auto open = [this, reward] {
    reward->isUnlocked = true;
    rewardData = nullptr;
    DataManager::Save(true);
    Init(false);
  };
  // Keeps its own hold on the item, since `open` has already cleared `rewardData` by the time the
  // player can choose.
  const auto select = [catalogue, reward] {
    catalogue->SetCurrent(reward);
    DataManager::Save(true);
  };
  PopupReward::Show(open, select, rewardData->name + " unlocked", "Check it right now!",
                    LoadSprite(reward->main), autoClamp, /*autoHideOnClamp=*/false,
                    /*canClamp=*/true, /*canClampByAd=*/false);
}

void UIReward::ShowRewardFix() {
  const auto open = [this] {
    // Cleared so that Init looks for a target afresh, with the bar back at 0 if it finds one.
    rewardData = nullptr;
    Init(true);
    CoinManager::Add(fixedGift, PopupReward::GiftTransform());
  };
  PopupReward::Show(open, {}, "100 diamonds", "", {}, /*autoClamp=*/false,
                    /*autoHideOnClamp=*/true, /*canClamp=*/true, /*canClampByAd=*/false);
}

}  // namespace nutmeg::screens
