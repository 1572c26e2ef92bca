/*
 * Fills, highlights and unlocks a shop row, with one template serving balls, characters and
 * themes. `FillData` refreshes the price first, because that step can itself unlock the item, and
 * the picture, lock and buttons then follow from the result. Buying with diamonds or finishing the
 * last video marks the item unlocked, makes it the catalogue's current one, refills the row and
 * asks for a save. The selected and unlocked marks live in the shared item, not in the row. While
 * a row is enabled it also listens to the music's beat and replays its highlight if selected.
 */
#include "screens/shops/shop_row.h"

#include <fmt/core.h>

#include "core/helpers/animator_extend.h"
#include "core/state/game_state_manager.h"
#include "engine/base/log.h"
#include "engine/tween/node_tweens.h"
#include "music/players/sound_manager.h"
#include "music/players/spectrum_extend.h"
#include "screens/coins/coin_manager.h"
#include "screens/shops/popup_ball.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_theme.h"
#include "services/ads/ads_manager.h"
#include "ui/panels/popup_mes.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using data::UnlockType;
using services::AdEvent;
using services::AdsManager;

constexpr float scaleSeconds = 0.125f;
constexpr const char* unlockSound = "sfx_unlock";
constexpr const char* congratulation = "Congratulation! Let's play!!!";

void ShowConnectionError() {
  ui::PopupMes::Show("Connection Error",
                     "Failed to connect to server. Please check your internet connection and try "
                     "again!",
                     "Okie", {}, "Cancel", {}, true);
}

// A row may lack a control, and then there is nothing to switch.
void ShowIf(Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

void ShowIf(const Component* control, bool shown) {
  if (control) control->node.SetActive(shown);
}

// What the song list itself would start: not the empty slot for a song of the player's own, nor a
// song still locked.
bool CanPlayCurrentStage() {
  const data::StagePtr song = data::DataManager::CurrentStage();
  return song && !song->id.empty() && song->isUnlocked;
}

// Zero until the user data is there, which keeps an item with a positive star price locked.
int TotalStar() {
  const auto user = data::DataManager::UserData();
  return user ? user->TotalStar() : 0;
}

}  // namespace

template <class Row, class Item>
void ShopRow<Row, Item>::SetIsSelected(bool value) {
  // The video offer is reported only when the mark really changes to selected. Refilling a row
  // that is selected already comes through here too and must not report the offer again.
  if (data && value != data->isSelected) {
    data->isSelected = value;
    if (value && data->unlockType == UnlockType::Ads && !data->isUnlocked) {
      AdsManager::SetStatus(services::AdType::VideoReward, AdEvent::Offer, this->node.name,
                            data->id);
    }
  }
  // A scale still running is completed first, so that two tweens do not pull the same node to
  // different sizes when rows are tapped quickly.
  CompleteTweens(this->node);
  Scale(this->node, value ? Row::selectedScale : Row::normalScale, scaleSeconds);
  core::AnimatorExtend::SetTrigger(
      anim, IsSelected() ? core::AnimatorBase::Highlighted : core::AnimatorBase::Normal);
}

template <class Row, class Item>
void ShopRow<Row, Item>::SetIsUnlocked(bool value) {
  // Changes the item and its tint only. The lock and the buttons keep their state until the next
  // `FillData`, and nothing is saved here.
  if (!data) return;
  data->isUnlocked = value;
  if (this->imageMain)
    this->imageMain->color = data::ItemExtend::GetMainImageColor(*data, colorType);
}

template <class Row, class Item>
Color ShopRow<Row, Item>::MainColor() const {
  return data ? data::ItemExtend::GetColorByCanUnlock(*data, colorType) : Color::white;
}

template <class Row, class Item>
void ShopRow<Row, Item>::FillData(bool showButtons) {
  if (!data) return;
  if (this->index) this->index->text = fmt::format("{}", data->index + 1);
  // Must stay ahead of the lines below: it may unlock the item, and the tint, the lock, the
  // buttons and the badge all depend on that.
  ShowPrices();
  Self().ShowPictures();
  if (lockObject) lockObject->SetActive(!data->isUnlocked);
  ShowButton(showButtons);
  ShowNewMark();
}

template <class Row, class Item>
void ShopRow<Row, Item>::ShowNewMark() {
  if (this->noticeObj) this->noticeObj->SetActive(data->IsCanUnlock() && data->count == 0);
}

// Each rule holds for items of its own unlock type only. The unlocks change the item in memory;
// the next save keeps them.
template <class Row, class Item>
void ShopRow<Row, Item>::ShowPrices() {
  switch (data->unlockType) {
    case UnlockType::Coin:
      if (this->buttonUnlockCoinPrice) {
        this->buttonUnlockCoinPrice->text = fmt::format("{}", data->unlockPrice);
      }
      if (data->unlockPay > data->unlockPrice) data->isUnlocked = true;
      break;
    case UnlockType::Ads:
      if (this->buttonUnlockAdsPrice) {
        // The videos still to watch: with a price of 3 and 1 already watched, it reads 2.
        this->buttonUnlockAdsPrice->text = fmt::format("{}", data->unlockPrice - data->unlockPay);
      }
      if (data->unlockPay > data->unlockPrice) data->isUnlocked = true;
      break;
    case UnlockType::Star:
      if (this->buttonUnlockStarPrice) {
        this->buttonUnlockStarPrice->text = fmt::format("{}/{}", TotalStar(), data->unlockPrice);
      }
      // Reaching the price is enough: 40 stars against 50 show "40/50" and stay locked, while 50
      // show "50/50" and unlock. Star items have no other unlock step, as their button only
      // explains.
      if (TotalStar() >= data->unlockPrice) data->isUnlocked = true;
      break;
    default:
      break;
  }
}

template <class Row, class Item>
void ShopRow<Row, Item>::ShowMainPicture() {
  if (!this->imageMain) return;
  this->imageMain->sprite = LoadSprite(data->main);
  this->imageMain->color = data::ItemExtend::GetMainImageColor(*data, colorType);
}

template <class Row, class Item>
void ShopRow<Row, Item>::ShowButton(bool value) {
  SetIsSelected(value);
  const bool locked = data && !data->isUnlocked;
  const UnlockType type = data ? data->unlockType : UnlockType::None;
  if (value) ShowIf(this->noticeObj.Get(), false);
  if (value && locked) ShowPrices();
  // With `value` false all four buttons go away. Otherwise a locked item shows just the button of
  // its own unlock type, or none if the type has no button, and an unlocked one shows only play.
  ShowIf(this->buttonUnlockCoin.Get(), value && locked && type == UnlockType::Coin);
  ShowIf(this->buttonUnlockAds.Get(), value && locked && type == UnlockType::Ads);
  ShowIf(this->buttonUnlockStar.Get(), value && locked && type == UnlockType::Star);
  ShowIf(this->buttonPlay.Get(), value && !locked);
}

template <class Row, class Item>
void ShopRow<Row, Item>::Sugeesstion(bool value) {
  ShowIf(this->noticeObj.Get(), value);
  // The raised count makes the `count == 0` test in `ShowNewMark` fail, so the next fill no longer
  // brings the badge up for this item.
  if (value && data) ++data->count;
}

template <class Row, class Item>
void ShopRow<Row, Item>::OnFirstFrame() {
  if (this->buttonUnlockCoin && this->buttonUnlockCoinPrice) {
    this->buttonUnlockCoin->onClick.Add(*this, &ShopRow::UnlockByCoin);
  }
  if (this->buttonUnlockAds && this->buttonUnlockAdsPrice) {
    this->buttonUnlockAds->onClick.Add(*this, &ShopRow::UnlockByAds);
  }
  if (this->buttonUnlockStar) this->buttonUnlockStar->onClick.Add(*this, &ShopRow::UnlockByStar);
  if (this->buttonPlay) this->buttonPlay->onClick.Add(*this, &ShopRow::Play);
  // The base hid the badge when the row first became active, which for a shop filled out of sight
  // comes after its first fill. A selected row has put its badge away already.
  if (data && !IsSelected()) ShowNewMark();
}

template <class Row, class Item>
void ShopRow<Row, Item>::OnEnable() {
  // Tied to being enabled, so hidden rows get no beats. `OnDisable` undoes it.
  music::SpectrumExtend::OnRhythmHandle.Add(*this, &ShopRow::OnBeat);
}

template <class Row, class Item>
void ShopRow<Row, Item>::OnDisable() {
  music::SpectrumExtend::OnRhythmHandle.Remove(*this);
}

template <class Row, class Item>
void ShopRow<Row, Item>::MakeCurrent() {
  if (const auto catalogue = Row::Catalogue()) catalogue->SetCurrent(data);
}

template <class Row, class Item>
void ShopRow<Row, Item>::UnlockByCoin() {
  if (!data || data->isUnlocked) return;
  // A balance equal to the price is enough and leaves zero.
  if (CoinManager::TotalCoin() < data->unlockPrice) {
    ui::UIToast::ShowError("Not enought diamonds...!");
    return;
  }
  CoinManager::Add(-data->unlockPrice);
  data->isUnlocked = true;
  MakeCurrent();
  FillData(true);
  // Asked for before the interstitial starts, so that keeping the purchase does not depend on how
  // the ad ends.
  data::DataManager::Save(true);
  music::SoundManager::Play(unlockSound);
  // Whether or not an interstitial shows, the player is told.
  AdsManager::ShowInterstitial([](AdEvent, const std::string&,
                                  const std::string&) { ui::UIToast::ShowNotice(congratulation); },
                               this->node.name, data->id);
}

template <class Row, class Item>
void ShopRow<Row, Item>::UnlockByAds() {
  if (!data || data->isUnlocked) return;
  if (!AdsManager::IsConnected()) {
    ShowConnectionError();
    return;
  }
  // The row may be destroyed while the video plays, so the callback holds a `Ref` and tests it
  // before use.
  const Ref<ShopRow> row = *this;
  AdsManager::ShowVideoReward(
      [row](AdEvent result, const std::string&, const std::string&) {
        if (!row || !row->data) return;
        if (result != AdEvent::Success) {
          AdsManager::ShowNotice(result);
          return;
        }
        auto& item = *row->data;
        // With a price of 3 and 2 already paid, this video makes 3 and unlocks the item. Anything
        // short of that is progress only.
        if (++item.unlockPay >= item.unlockPrice) {
          music::SoundManager::Play(unlockSound);
          item.isUnlocked = true;
          row->MakeCurrent();
          ui::UIToast::ShowNotice(congratulation);
        }
        // Runs after every rewarded video, not only the last, so that the remaining number is
        // redrawn and partial progress is kept.
        row->FillData(true);
        data::DataManager::Save(true);
      },
      this->node.name, data->id);
}

template <class Row, class Item>
void ShopRow<Row, Item>::UnlockByStar() {
  if (data && !data->isUnlocked) ui::UIToast::ShowNotice("Collect more stars to unlock!");
}

template <class Row, class Item>
void ShopRow<Row, Item>::Play() {
  // Without a song to start, the shop closes on the menu as its back button does, with the item
  // chosen all the same.
  if (!CanPlayCurrentStage()) {
    Row::Shop::Hide({});
    if (data && data->isUnlocked) MakeCurrent();
    return;
  }
  // The shop hides without the menu, and the game starts with the item chosen.
  Row::Shop::Hide([item = data] {
    // The callback holds the item itself and not the row, so the choice does not need the row to
    // outlive the hide. A locked item is not made current, but the game still loads.
    if (item && item->isUnlocked) {
      if (const auto catalogue = Row::Catalogue()) catalogue->SetCurrent(item);
    }
    core::GameStateManager::LoadGame();
  });
}

template <class Row, class Item>
void ShopRow<Row, Item>::OnBeat(float /*level*/) {
  try {
    if (IsSelected() && this->node.IsActiveInScene()) {
      core::AnimatorExtend::SetTrigger(anim, core::AnimatorBase::Highlighted);
    }
  } catch (...) {
    // A row that fails stops listening, so the same error is not logged on each beat. `OnEnable`
    // subscribes it again.
    Log::CurrentException("ShopRow OnBeat");
    music::SpectrumExtend::OnRhythmHandle.Remove(*this);
  }
}

// Both pictures share one lock-state colour. An empty path leaves that picture and its colour
// untouched.
void CharacterUI::ShowPictures() {
  const Color color = data::ItemExtend::GetMainImageColor(*data, colorType);
  if (imageMain && !data->main.empty()) {
    imageMain->sprite = LoadSprite(data->main);
    imageMain->color = color;
  }
  if (imageBackGround && !data->background.empty()) {
    imageBackGround->sprite = LoadSprite(data->background);
    imageBackGround->color = color;
  }
}

// The template's bodies are in this source file, so a further kind of row needs its own line here
// or it will not link.
template class ShopRow<BallUI, data::BallData>;
template class ShopRow<CharacterUI, data::CharacterData>;
template class ShopRow<ThemeUI, data::ThemeData>;

}  // namespace nutmeg::screens
