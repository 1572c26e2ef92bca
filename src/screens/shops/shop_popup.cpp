/*
 * Runs the shop panel that balls, characters and themes share: it builds rows from a catalogue,
 * previews the current row, suggests items and pays diamonds for a video. `currentUI` ties the
 * steps together: InitData, taps and suggestions set it, UpdatePreview passes its item to the
 * catalogue, and KeepChoice makes that item the choice on leaving if it is unlocked. Where the
 * shops differ, the code asks `Shop::rules`.
 */
#include "screens/shops/shop_popup.h"

#include <algorithm>
#include <utility>

#include "core/state/game_state_manager.h"
#include "engine/base/log.h"
#include "screens/coins/coin_manager.h"
#include "screens/manager/game_ui_manager.h"
#include "screens/shops/popup_ball.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_theme.h"
#include "services/ads/ads_manager.h"
#include "ui/panels/popup_mes.h"

namespace nutmeg::screens {
namespace {

using data::UnlockType;
using services::AdEvent;
using services::AdsManager;

bool IsAScreenComingIn() {
  return std::ranges::any_of(*ui::UIManager::listScreen, [](const Ref<ui::UIAnimation>& screen) {
    return screen && screen->Status() == ui::UIAnimStatus::IsAnimationShow;
  });
}

void ShowMainScreen(bool shown) {
  ui::UIAnimation* menu = GameUIManager::MainScreen();
  if (!menu) return;
  shown ? menu->Show() : menu->Hide();
}

}  // namespace

template <class Shop, class Row>
void ShopPopup<Shop, Row>::Show(ItemPtr data, Action onStart, Action onCompleted, Action onHide) {
  // Gives up before anything has changed: the main screen stays as it is and none of the callbacks
  // runs.
  if (IsAScreenComingIn()) return;
  ShowMainScreen(false);
  Shop* shop = Shop::instance.Get();
  if (!shop) return;
  // The caller's callback goes first, then the suggestion. The shop is looked up again instead of
  // captured, as it may be gone by then.
  Action completed = [onCompleted = std::move(onCompleted), data = std::move(data)] {
    Notify(onCompleted);
    if (Shop* shown = Shop::instance.Get()) shown->Sugessstion(data);
  };
  shop->AnimShow(std::move(onStart), std::move(completed), std::move(onHide));
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::Show() {
  Show(nullptr);
  if (Shop::rules.hidesNoticeOnShow && this->notice) this->notice->SetActive(false);
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::Hide(Action onCompleted) {
  Shop* shop = Shop::instance.Get();
  if (shop) shop->KeepChoice();
  // A caller with its own `onCompleted` decides what comes next; without one the main screen
  // returns.
  if (!onCompleted) ShowMainScreen(true);
  if (!shop) return;
  // Must be set before AnimHide, whose change of status reaches OnPanelStatus. Without it, that
  // method would bring the main screen back even for a caller with its own `onCompleted`.
  shop->isLeaving = true;
  shop->AnimHide(std::move(onCompleted));
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnCreate() {
  ui::PopupBase<Shop>::OnCreate();
  if (this->anim) this->anim->OnStatusChanged.Add(*this, &ShopPopup::OnPanelStatus);
}

// Catches a panel that is closed by other means than Hide, and does for it what Hide does without
// a callback. A close that Hide announced uses up the flag and stops there.
template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnPanelStatus(ui::UIAnimStatus status) {
  // Drops a flag left by a Hide whose animation never began; otherwise the next close from
  // elsewhere would pass for a call of Hide.
  if (status == ui::UIAnimStatus::IsAnimationShow) isLeaving = false;
  if (status != ui::UIAnimStatus::IsAnimationHide) return;
  if (std::exchange(isLeaving, false)) return;
  KeepChoice();
  ShowMainScreen(true);
}

// Leaving keeps the highlighted item when it is unlocked, and gives the mark back to the current
// item otherwise. Whatever the refreshes did to the marks, the current item alone carries one
// afterwards, so that a save keeps the player's choice.
template <class Shop, class Row>
void ShopPopup<Shop, Row>::KeepChoice() {
  const auto catalogue = Row::Catalogue();
  if (!catalogue) return;
  if (currentUI && currentUI->data) {
    if (currentUI->data->isUnlocked) {
      catalogue->SetCurrent(currentUI->data);
    } else if (const auto current = catalogue->Current()) {
      currentUI->data->isSelected = false;
      current->isSelected = true;
      // UpdatePreview had passed the locked item to the catalogue, so the preview has to be put
      // back too.
      catalogue->SetChanged(current);
    }
  }
  // Asked anew, since SetCurrent above may have changed the answer. If there is no current item,
  // all marks go.
  const auto current = catalogue->Current();
  for (const auto& item : catalogue->list) item->isSelected = item == current;
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::Sugessstion(ItemPtr data) {
  const DateTime now = Time::LocalNow();
  const bool intervalPassed = now - lastTimeNotice > noticeInterval;
  // With this rule, a call within the interval does nothing at all, not even for an item passed
  // in. Without it, the interval only limits how often the notice goes up: the row is still
  // highlighted on each call, and finding no item takes the notice down at any time.
  if (Shop::rules.suggestsOnlyAfterInterval) {
    if (!intervalPassed) return;
    lastTimeNotice = now;
    if (!data) data = FindSuggestion();
    RaiseNotice(data != nullptr);
  } else {
    if (!data) data = FindSuggestion();
    if (!data) {
      RaiseNotice(false);
    } else if (intervalPassed) {
      lastTimeNotice = now;
      RaiseNotice(true);
    }
  }
  // Rows are touched only while the shop is on screen; otherwise the call concerns just the
  // notice.
  if (data && this->node.IsActiveInScene()) HighlightRow(data);
}

template <class Shop, class Row>
auto ShopPopup<Shop, Row>::FindSuggestion() const -> ItemPtr {
  const auto catalogue = Row::Catalogue();
  if (!catalogue) return nullptr;
  // Counts one video ahead: with 120 coins and a video worth 50, the search is made with 170.
  const int withAVideo = CoinManager::TotalCoin() + coinGetWatchAVideo;
  if (auto item = catalogue->GetCanUnlock(UnlockType::Coin, withAVideo, true)) {
    return item;
  }
  // With nothing in reach, a random locked item will do, tried by coins, then stars, then videos.
  // If there is none either, the current item is suggested.
  for (const UnlockType type : {UnlockType::Coin, UnlockType::Star, UnlockType::Ads}) {
    if (auto item = catalogue->GetNotUnlockedRandom(type)) return item;
  }
  return catalogue->Current();
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::RaiseNotice(bool found) {
  if (this->notice) this->notice->SetActive(found);
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::HighlightRow(const ItemPtr& data) {
  // Compared by id, so `data` need not be the very object that the row holds. If no row matches,
  // the current row and its preview stay.
  const auto row = std::ranges::find_if(objList, [&data](const Ref<Row>& entry) {
    return entry && entry->data && entry->data->id == data->id;
  });
  if (row == objList.end()) return;
  (*row)->ShowButton(true);
  currentUI = *row;
  UpdatePreview();
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::InitData() {
  const auto catalogue = Row::Catalogue();
  // Builds only into an empty list, so a repeated call adds no second set of rows. ResetData makes
  // room for a new one.
  if (!catalogue || this->ItemsLength() > 0) return;
  for (const ItemPtr& item : catalogue->list) {
    // The `try` sits inside the loop so that an item that fails costs only its own row and the
    // others are still built.
    try {
      Row* row = this->template Add<Row>(-1, false);
      if (!row) {
        this->RemoveChild(this->ItemsLength() - 1, true);
        continue;
      }
      row->data = item;
      row->OnSelected.Add(*this, &ShopPopup::OnSelected);
      if (item->isSelected) {
        currentUI = *row;
        UpdatePreview();
      }
      objList.emplace_back(*row);
    } catch (const std::exception& failure) {
      if (Shop::instance) this->RemoveChild(this->ItemsLength() - 1, true);
      Log::Error(this->node.name + " InitData: " + failure.what());
    }
  }
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::FillData() {
  if (Shop::instance) {
    for (const Ref<Row>& row : objList) {
      if (row) row->FillData(false);
    }
    // When no item was marked as selected, the first row stands in, so that there is something to
    // preview.
    if (!currentUI) currentUI = objList.empty() ? Ref<Row>() : objList.front();
  }
  // Shops with this rule send the preview again after each refresh, also one caused by a change of
  // coins. For characters, this restores the highlight as well.
  if (Shop::rules.previewAfterFill) UpdatePreview();
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::ResetData() {
  // The references go before the rows they point to.
  objList.clear();
  this->RemoveAllChildren(true);
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::UpdatePreview() {
  if (!currentUI || !currentUI->data) return;
  if (const auto catalogue = Row::Catalogue()) catalogue->SetChanged(currentUI->data);
  // Only the character shop marks a row just for being previewed, even a locked one. KeepChoice
  // sorts the marks out on leaving.
  if (Shop::rules.previewSelects) {
    currentUI->SetIsSelected(true);
    currentUI->ShowButton(true);
  }
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnSelected(Row& row) {
  const bool hadCurrentRow = currentUI && currentUI->data;
  // Tapping the current row again keeps it selected, so that a locked video item is offered once.
  if (currentUI && currentUI != &row) {
    currentUI->ShowButton(false);
    currentUI->Sugeesstion(false);
  }
  // In the character shop a tap counts only if there was a current row before it; the other shops
  // take the tapped row in any case.
  if (!Shop::rules.tapNeedsCurrentRow || hadCurrentRow) {
    currentUI = row;
    if (Shop::rules.tapNeedsCurrentRow) row.SetIsSelected(true);
    row.ShowButton(true);
    row.Sugeesstion(false);
  }
  UpdatePreview();
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::UserData_OnCoinChanged(int /*changedValue*/, int /*current*/) {
  FillData();
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnFirstFrame() {
  if (coinGetWatchAVideoButton && coinGetWatchAVideoStatus) {
    coinGetWatchAVideoStatus->text = "+" + std::to_string(coinGetWatchAVideo);
    coinGetWatchAVideoButton->onClick.Add(*this, &ShopPopup::WatchVideoForDiamonds);
  }
  // Called without a callback, so the main screen comes back.
  if (this->backButton) this->backButton->onClick.Add(*this, [this] { Hide(); });
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::WatchVideoForDiamonds() {
  if (!AdsManager::IsConnected()) {
    ui::PopupMes::Show("Connection Error",
                       "Failed to connect to server. Please check your internet connection and "
                       "try again!",
                       "Okie", {}, "Cancel", {}, true);
    return;
  }
  // The callback takes copies and not `this`, because the shop may be gone when the video ends.
  // The coins are added even then, with null in place of the label's node.
  const Ref<Text> label = coinGetWatchAVideoStatus;
  const int reward = coinGetWatchAVideo;
  AdsManager::ShowVideoReward(
      [label, reward](AdEvent result, const std::string&, const std::string&) {
        if (result != AdEvent::Success) {
          AdsManager::ShowNotice(result);
          return;
        }
        CoinManager::Add(reward, label ? &label->node : nullptr);
      },
      this->node.name, coinGetPlacementName);
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnEnable() {
  // Paired with the removal in OnDisable: a disabled shop does not refresh its rows when the coins
  // change.
  data::UserData::OnCoinChanged.Add(*this, &ShopPopup::UserData_OnCoinChanged);
  if (core::GameStateManager::CurrentState() == core::GameState::Idle) {
    AdsManager::SetStatus(services::AdType::VideoReward, AdEvent::Offer, this->node.name,
                          coinGetPlacementName);
  }
}

template <class Shop, class Row>
void ShopPopup<Shop, Row>::OnDisable() {
  data::UserData::OnCoinChanged.Remove(*this);
}

// The template's methods are defined in this source, so each shop has to be instantiated here. A
// new shop without its own line would fail to link.
template class ShopPopup<PopupBall, BallUI>;
template class ShopPopup<PopupCharacter, CharacterUI>;
template class ShopPopup<PopupTheme, ThemeUI>;

}  // namespace nutmeg::screens
