/*
 * Decides at the end of a run between the offer to continue and the result, prepares the result
 * panel, and settles the coins. GameStatistics::coinEarn is the shared purse: EarnCoins fills it
 * before the count up, and MultiplyCoins or ResetSuggestion empties it, whichever comes first, so
 * the same coins are not credited twice. Back, Restart and Next go through SettleUp before they
 * call the base class, which then hides the screen.
 */
#include "screens/result/ui_game_over.h"

#include "core/helpers/color_extend.h"
#include "data/statistics/game_statistics.h"
#include "data/store/data_manager.h"
#include "engine/base/text.h"
#include "screens/coins/coin_manager.h"
#include "screens/result/ui_new_unlock.h"
#include "screens/rewards/ui_reward.h"
#include "services/ads/ads_manager.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using core::GameState;
using data::DataManager;
using data::GameStatistics;
using services::AdEvent;

/// A run must be further than this for a continue.
constexpr float offerProgress = 0.25f;

// The coins of a run: a base, and more for each star.
constexpr int coinsForARun = 5;
constexpr int coinsForAStar = 5;

/// What the multiplier becomes for coins that an earlier result left: by the most coins.
constexpr struct {
  // Keep the entries in rising order of coins, because EarnCoins takes the first one that fits: 8
  // coins give 5, 12 give 3, and 20 fall through to leftOverMultiplierAbove.
  int coins, multiplier;
} leftOverMultipliers[] = {{10, 5}, {15, 3}};
constexpr int leftOverMultiplierAbove = 2;

constexpr Vec3 starStartScale{2, 2, 2};

// T is deduced from a plain pointer, so callers unwrap a Ref with Get() first.
template <class T>
void SetShown(T* part, bool shown) {
  if (part) part->node.SetActive(shown);
}

std::string StageId() {
  const data::StagePtr stage = DataManager::CurrentStage();
  return stage ? stage->id : "";
}

}  // namespace

void UIGameOver::OnFirstFrame() { GameOverScreenBase::OnFirstFrame(); }

void UIGameOver::Show(GameState gameState) {
  status = ui::UIAnimStatus::IsAnimationShow;
  if (gameState == GameState::Complete) return ShowResult();
  if (gameState != GameState::GameOver) return;
  if (RebornCount() < rebornCountMax && IsShowContinue()) {
    ShowContinue();
  } else {
    ShowResult();
  }
}

bool UIGameOver::IsShowContinue() const {
  // Progress of exactly 0.25 earns no offer. With rebornCountMax at 3, the offer can come back
  // until three continues have been taken.
  return GameStatistics::Process() > offerProgress && RebornCount() < rebornCountMax;
}

void UIGameOver::InitResultData() {
  // The base clears the stage lines, so it has to run before the name is written.
  GameOverScreenBase::InitResultData();
  if (stageName) stageName->text = ToUpper(DataManager::CurrentStage()->name);
  for (const Ref<Image>& star : starImages) {
    core::ColorExtend::SetAlpha(*star, 0);
    star->node.SetLocalScale(starStartScale);
  }
  for (Text* line : {score.Get(), accurate.Get(), combo.Get()}) {
    if (line) line->text = "0";
  }
  if (rank) rank->text = "?";
  // Comes before the multiplier's text is set, since it may change scaleCoinValue.
  EarnCoins();
  coin->text = "0";
  scaleCoin->text = "0";
  scaleCoinDetail->text = "x" + std::to_string(scaleCoinValue);
  scaleCoinGroup->SetActive(false);
  SetShown(backButton.Get(), false);
  SetShown(restartButton.Get(), false);
  SetShown(nextButton.Get(), false);
  uiReward->node.SetActive(false);
  uiReward->SetProcess(0);
}

void UIGameOver::EarnCoins() {
  int& earned = GameStatistics::coinEarn;
  // Less than the base amount counts as nothing earned yet, and is replaced: a run with 2 stars
  // gets 5 + 5 * 2 = 15.
  if (earned < coinsForARun) {
    earned = coinsForARun + coinsForAStar * GameStatistics::Stars();
    return;
  }
  // Coins that an earlier result left uncredited are kept, with a smaller multiplier for more.
  scaleCoinValue = leftOverMultiplierAbove;
  for (const auto& [coins, multiplier] : leftOverMultipliers) {
    if (earned <= coins) {
      scaleCoinValue = multiplier;
      break;
    }
  }
}

std::string UIGameOver::MultiplierPlacement() const {
  return "ScaleCoin_" + std::to_string(scaleCoinValue);
}

void UIGameOver::MultiplyCoins() {
  services::AdsManager::ShowVideoReward(
      [this](AdEvent result, const std::string&, const std::string&) {
        if (result != AdEvent::Success) return services::AdsManager::ShowNotice(result);
        // Paid once: a second video, or one that ends after the screen was left, finds nothing.
        int& earned = GameStatistics::coinEarn;
        if (earned <= 0) return;
        OnShowVideoAdDone();
        // The purse is emptied in the same step that pays, so ResetSuggestion has nothing left to
        // add on leaving. With scaleCoinValue at 5, 15 coins credit 75.
        CoinManager::Add(scaleCoinValue * std::exchange(earned, 0));
        DataManager::Save(true);
        scaleCoinGroup->SetActive(false);
      },
      MultiplierPlacement(), StageId());
}

void UIGameOver::OnShowVideoAdDone() { ui::UIToast::ShowNotice("Thanks for watching video...!"); }

// Leaving

void UIGameOver::ResetSuggestion() {
  int& earned = GameStatistics::coinEarn;
  if (earned > 0) CoinManager::Add(earned);
  earned = 0;
  for (const Ref<UINewUnlock>& card : uiNewUnlocks) card->Hide();
}

void UIGameOver::SettleUp(const std::string& adMoment) {
  ResetSuggestion();
  // Reads hasNewUnlock, so the flag may only be cleared afterwards.
  CheckToShowInterstitialAds(adMoment, {});
  hasNewUnlock = false;
}

void UIGameOver::Back(Action onDone) {
  // The base checks this too, but by then SettleUp would already have asked for an ad on a second
  // tap.
  if (!IsOpen()) return;
  SettleUp("backOnResult");
  GameOverScreenBase::Back(std::move(onDone));
}

void UIGameOver::Restart() {
  if (!IsOpen()) return;
  SettleUp("nextOnRestart");
  GameOverScreenBase::Restart();
}

void UIGameOver::Next() {
  if (!IsOpen()) return;
  SettleUp("nextOnResult");
  GameOverScreenBase::Next();
}

}  // namespace nutmeg::screens
