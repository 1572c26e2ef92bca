/*
 * Carries out what a row's buttons do: buying with coins, marking favourites, previewing, and
 * handing play and delete requests to PopupStage. A preview goes from Preview through
 * UpdateProcess to FinishPreview, and the fill of `buttonPreviewProcess` doubles as its busy flag,
 * where 0 means idle. EndPreview closes it, also when the row is disabled midway.
 */
#include <cmath>

#include "data/files/file_extend.h"
#include "data/store/data_manager.h"
#include "engine/base/log.h"
#include "music/players/music_manager.h"
#include "music/players/sound_manager.h"
#include "screens/coins/coin_manager.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "ui/panels/popup_mes.h"
#include "ui/toasts/ui_toast.h"

namespace nutmeg::screens {
namespace {

using data::FileStatus;
using data::UnlockType;

constexpr std::string_view checking = "Checking data... ";
/// Seconds that the loading toast of a preview stays.
constexpr float previewToastTime = 3;

}  // namespace

// The coin and video buttons are wired under the same condition by which UnlockButton offers them:
// their price text must exist.
void StageUI::WireButtons() {
  if (buttonUnlockCoin && buttonUnlockCoinPrice) {
    buttonUnlockCoin->onClick.Add(*this, &StageUI::BuyWithCoins);
  }
  if (buttonUnlockAds && buttonUnlockAdsPrice) {
    buttonUnlockAds->onClick.Add(*this, &StageUI::BuyWithVideo);
  }
  if (buttonLocalSong) buttonLocalSong->onClick.Add(*this, &StageUI::OpenOwnSong);
  if (buttonDelete) {
    buttonDelete->onClick.Add(*this, [this] { PopupStage::DelLocalSong(*this); });
  }
  if (toogleFavorite) toogleFavorite->onValueChanged.Add(*this, &StageUI::SetFavorite);
  if (buttonUnlockStar) {
    buttonUnlockStar->onClick.Add(*this, [this] {
      // Stars cannot be paid in, so a press just repeats how many are missing.
      if (data && !data->isUnlocked && statusInfo) ui::UIToast::ShowNotice(statusInfo->text);
    });
  }
  if (buttonPlay) buttonPlay->onClick.Add(*this, [this] { PopupStage::Play(this); });
  if (buttonPreviewPlay) buttonPreviewPlay->onClick.Add(*this, &StageUI::Preview);
}

// The check of `isUnlocked` keeps a second press from charging again. Having exactly the price is
// enough: 50 diamonds buy a song for 50 and leave 0. The song is unlocked before FillData, which
// draws from that flag, and saved before it starts.
void StageUI::BuyWithCoins() {
  if (!data || data->isUnlocked) return;
  if (CoinManager::TotalCoin() < data->unlockPrice) {
    return ui::UIToast::ShowError("Not enought diamonds...!");
  }
  CoinManager::Add(-data->unlockPrice);
  data->isUnlocked = true;
  data->unlockBy = UnlockType::Coin;
  if (const auto stages = data::DataManager::StageDatas()) stages->SetCurrent(data);
  FillData(true);
  data::DataManager::Save(true);
  music::SoundManager::Play("sfx_unlock");
  ui::UIToast::ShowNotice("Congratulation! Let's play!!!");
  PopupStage::Play(this);
}

// Works on the song, not on a row, because the row may be gone when a video ends. Redrawing and
// saving are left to the caller.
void StageUI::UnlockAndPlay(const data::StagePtr& song, UnlockType paidWith) {
  music::SoundManager::Play("sfx_unlock");
  song->isUnlocked = true;
  song->unlockBy = paidWith;
  if (const auto stages = data::DataManager::StageDatas()) stages->SetCurrent(song);
  ui::UIToast::ShowNotice("Congratulation! Let's play!!!");
}

void StageUI::SetFavorite(bool isOn) {
  if (!data) return;
  data->isFavorite = isOn;
  // The list decides whether the row goes. ShowPrice sets the toggle silently, so a refill does
  // not lead here.
  if (!isOn) PopupStage::RemoveFavorite(*this);
}

void StageUI::Preview() {
  // A fill other than 0 means that a preview is under way, and the press is ignored.
  if (!data || !buttonPreviewProcess || buttonPreviewProcess->fillAmount != 0) return;
  // The empty slot has no song to check: the music player puts on its own clip and never answers,
  // so the row shows no progress that nothing would end.
  if (data->id.empty()) {
    StartRoutine(music::MusicManager::Load({}, {}, {}, true, true));
    return;
  }
  buttonPreviewProcess->fillAmount = 1;
  if (descriptionInfo) descriptionInfo->text = checking;
  data::FileExtend::OnProcessChanged.Add(*this, &StageUI::UpdateProcess);
  ui::UIToast::ShowLoading(std::string(checking), previewToastTime);
  const auto& urls = data->Mp3Urls();
  const Ref<StageUI> row = this;
  StartRoutine(music::MusicManager::Load(
      [row](const AudioClipPtr&, FileStatus status) {
        if (row) row->FinishPreview(status);
      },
      data->id, urls.empty() ? std::string() : urls.front(), true, true));
}

void StageUI::UpdateProcess(float process) {
  // Both ends are left out. A process of 1 would set the fill to 0, which EndPreview takes for no
  // preview, and the loading toast would stay. In between, 0.256 gives a fill of 0.744 and the
  // text "25%".
  if (process <= 0 || process >= 1) return;
  if (!node.IsActiveInScene() || !buttonPreviewProcess ||
      !buttonPreviewProcess->node.IsActiveInScene() || !descriptionInfo ||
      !descriptionInfo->node.IsActiveInScene()) {
    return;
  }
  buttonPreviewProcess->fillAmount = 1 - process;
  descriptionInfo->text =
      std::string(checking) + std::to_string(static_cast<int>(std::floor(process * 100))) + "%";
  ui::UIToast::ShowLoading(std::string(checking), previewToastTime);
}

void StageUI::FinishPreview(FileStatus status) {
  // This status is not the final one: the preview stays open, with its progress still subscribed,
  // until another arrives.
  if (status == FileStatus::Download) return;
  EndPreview();
  switch (status) {
    case FileStatus::Success:
      SetSelected(true);
      // Puts the song's description back in place of the progress text.
      FillData(false);
      break;
    case FileStatus::NoInternet:
      ui::PopupMes::Show("Connection Error",
                         "Please connect internet to download game data! Only one time download!!!",
                         "Okie", {}, "Cancel", {}, true);
      break;
    case FileStatus::NotFound:
      ui::UIToast::ShowError(data->name + " not found...!");
      break;
    default:
      break;
  }
}

void StageUI::EndPreview() {
  data::FileExtend::OnProcessChanged.Remove(*this);
  // Makes a repeated call harmless, as when the row is disabled after its preview has finished.
  if (!buttonPreviewProcess || buttonPreviewProcess->fillAmount == 0) return;
  // Only the preview's own loading toast goes; a message shown since stays to be read.
  if (*ui::UIToast::toastType == ui::ToastType::Loading) ui::UIToast::Hide(true);
  buttonPreviewProcess->fillAmount = 0;
}

}  // namespace nutmeg::screens
