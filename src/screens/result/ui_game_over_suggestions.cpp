// The result's suggestion cards: songs that the player may go to next.

#include "data/catalogue/stage_datas.h"
#include "data/store/data_manager.h"
#include "engine/base/log.h"
#include "screens/coins/coin_manager.h"
#include "screens/result/ui_game_over.h"
#include "screens/result/ui_new_unlock.h"
#include "screens/songs/popup_stage.h"
#include "services/ads/ads_manager.h"
#include "ui/colors/ui_background_color.h"
#include "ui/colors/ui_background_sprite.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using data::DataManager;
using data::StagePtr;
using data::UnlockType;
using services::AdEvent;

// Delay between cards: the first appears at once, the second 0.25 s later.
constexpr float cardStagger = 0.25f;
constexpr int backgroundStep = 3;
/// A video card also offers an ads-priced song of at most this many videos.
constexpr int videoCardPrice = 2;

constexpr const char* playNow = "is unlocked! Let's play!";
constexpr const char* watchToPlay = "Watch a video to unlock!";

SpritePtr ThumbOf(const data::StageData& stage) {
  SpritePtr thumb = PopupStage::SongThumb(stage.idThumb);
  // A song without its own picture gets the default one.
  return thumb ? thumb : PopupStage::DefaultThumb();
}

/// The coins that a card takes for the song: its price while it is locked.
int CardPrice(const data::StageData& stage, UnlockType way) {
  // Serves both the card's label and the charge in TakeSuggestion. Star and video cards, and songs
  // already unlocked, give 0.
  return way == UnlockType::Coin && !stage.isUnlocked ? stage.unlockPrice : 0;
}

}  // namespace

void UIGameOver::SuggestionAds() {
  // Two passes, the first not random and the second random, give at most two songs. ShowButton
  // comes last, so the player can leave only after the cards are set up.
  CheckStageUnlocked(false);
  CheckStageUnlocked(true);
  CheckItemUnlocked(true);
  CheckSkinUnlocked(true);
  CheckThemeUnlocked(true);
  CheckWeaponUnlocked(true);
  ShowButton();
}

void UIGameOver::CheckStageUnlocked(bool random) {
  Log::Info("CheckStageUnlocked");
  try {
    SuggestStage(random);
  } catch (const std::exception& failure) {
    Log::Error(std::string("CheckStageUnlocked: ") + failure.what());
  }
}

void UIGameOver::SuggestStage(bool random) {
  const auto stages = DataManager::StageDatas();
  const auto user = DataManager::UserData();
  // Stars are tried first, then coins, and a video last. A song found by stars ends the search
  // even if no card was free for it.
  if (const StagePtr byStars = stages->GetCanUnlock(UnlockType::Star, user->TotalStar(), random)) {
    Suggest(byStars, UnlockType::Star);
    return;
  }
  StagePtr byVideo;
  if (const StagePtr byCoins = stages->GetCanUnlock(UnlockType::Coin, user->TotalCoin(), random)) {
    if (Suggest(byCoins, UnlockType::Coin)) return;
    byVideo = byCoins;
  } else {
    byVideo = stages->GetCanUnlock(UnlockType::Star, user->TotalStar() - 1, random);
    if (!byVideo) byVideo = stages->GetCanUnlock(UnlockType::Ads, videoCardPrice, random);
  }
  // The video offer is reported only when a card really shows it.
  if (byVideo && Suggest(byVideo, UnlockType::Ads)) {
    services::AdsManager::SetStatus(services::AdType::VideoReward, AdEvent::Offer, "UnlockStage",
                                    byVideo->id);
  }
}

bool UIGameOver::Suggest(const StagePtr& stage, UnlockType way) {
  stage->screenId = data::ScreenId::Suggestion_Result;
  // Decides the text and the buttons together, so a card has either the video button or the play
  // button, never both.
  const bool byVideo = way == UnlockType::Ads;
  UINewUnlock* card = SetNewUnlock(
      ThumbOf(*stage), stage->name, byVideo ? watchToPlay : playNow, byVideo, !byVideo,
      [this, stage, way] { TakeSuggestion(stage, way); }, "");
  if (card) card->ShowPrice(CardPrice(*stage, way));
  return card;
}

UINewUnlock* UIGameOver::SetNewUnlock(SpritePtr sprite, const std::string& title,
                                      const std::string& description, bool showWatchAd,
                                      bool showLetsPlay, Action actionOnClick,
                                      const std::string& soundFx) {
  // Counted before the new card shows, so the delay depends on the cards already up: none gives 0,
  // one gives 0.25 s.
  const auto inUse =
      std::ranges::count_if(uiNewUnlocks, [](const auto& card) { return card->InUse(); });
  for (const Ref<UINewUnlock>& card : uiNewUnlocks) {
    if (card->InUse()) continue;
    // Moving the picture and the action inside the loop is sound only because the function returns
    // right after.
    card->Show(std::move(sprite), title, description, showWatchAd, showLetsPlay,
               std::move(actionOnClick), soundFx, cardStagger * static_cast<float>(inUse));
    return card.Get();
  }
  return nullptr;
}

void UIGameOver::TakeSuggestion(const StagePtr& stage, UnlockType way) {
  // A card is taken once, and only while the result is up.
  if (!IsOpen()) return;
  if (way != UnlockType::Ads) {
    // Read before UnlockAndPlay marks the song as unlocked, after which CardPrice would give 0.
    const int price = CardPrice(*stage, way);
    // With too few coins nothing changes, and the card can be tapped again.
    if (CoinManager::TotalCoin() < price)
      return ui::UIToast::ShowNotice("Not enought diamonds...!");
    if (price > 0) CoinManager::Add(-price);
    return UnlockAndPlay(stage, way);
  }
  services::AdsManager::ShowVideoReward(
      [this, stage](AdEvent result, const std::string&, const std::string&) {
        if (result != AdEvent::Success) return services::AdsManager::ShowNotice(result);
        // The result may have been left while the video played; then the song is not unlocked and
        // the current stage stays as it is.
        if (!IsOpen()) return;
        OnShowVideoAdDone();
        UnlockAndPlay(stage, UnlockType::Ads);
      },
      "UnlockStage", stage->id);
}

void UIGameOver::UnlockAndPlay(const StagePtr& stage, UnlockType way) {
  stage->isUnlocked = true;
  stage->unlockBy = way;
  // Must come before Next, which goes on to whatever stage is current.
  DataManager::StageDatas()->SetCurrent(stage);
  ui::UIBackgroundColor::Set(stage->index);
  ui::UIBackgroundSprite::Set(stage->index, backgroundStep);
  DataManager::Save(true);
  for (const Ref<UINewUnlock>& card : uiNewUnlocks) {
    if (card->InUse()) card->Hide();
  }
  // Only a song paid for with coins holds back the interstitial. Next reads the flag through
  // SettleUp and clears it, so it has to be set first.
  if (way == UnlockType::Coin) hasNewUnlock = true;
  // The virtual call reaches UIGameOver's own Next, which also credits the run's coins before the
  // screen hides.
  Next();
}

}  // namespace nutmeg::screens
