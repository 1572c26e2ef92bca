/*
 * Unlocks songs and own-song slots through rewarded videos. BuyWithVideo and OpenOwnSong both lead
 * to WatchVideo, whose successful answer adds one to `unlockPay` and, once the price is met,
 * unlocks and plays the song. The answer holds on to the song it was asked for, since the row may
 * by then be gone or show another.
 */
#include "core/debug/debug_mode.h"
#include "core/state/game_state_manager.h"
#include "data/store/data_manager.h"
#include "screens/loading/load_game_content.h"
#include "screens/songs/popup_stage.h"
#include "screens/songs/stage_ui.h"
#include "services/ads/ads_manager.h"
#include "ui/panels/popup_mes.h"

namespace nutmeg::screens {
namespace {

using data::UnlockType;
using services::AdEvent;
using services::AdsManager;

/// Tells the player that a video needs the network. True when it is there.
bool IsConnected() {
  if (AdsManager::IsConnected()) return true;
  ui::PopupMes::Show(
      "Connection Error",
      "Failed to connect to server. Please check your internet connection and try again!", "Okie",
      {}, "Cancel", {}, true);
  return false;
}

}  // namespace

void StageUI::BuyWithVideo() {
  if (!data || data->isUnlocked || !IsConnected()) return;
  // The song loads while the last video plays, so that it can start at once.
  if (data->unlockType == UnlockType::Ads && data->unlockPay >= data->unlockPrice - 1) {
    LoadGameContent::PlayMusic(data, true, true);
  }
  WatchVideo(UnlockType::Ads);
}

void StageUI::OpenOwnSong() {
  if (!data) return;
  if (core::DebugMode::isDebugMode || data->isUnlocked) {
    if (data->id.empty()) return PopupStage::Pick(*this);
    return PopupStage::Play(this);
  }
  if (IsConnected()) WatchVideo(UnlockType::Local);
}

void StageUI::WatchVideo(UnlockType paysFor) {
  const Ref<StageUI> row = this;
  const data::StagePtr song = data;
  AdsManager::ShowVideoReward(
      [row, song, paysFor](AdEvent result, const std::string&, const std::string&) {
        if (result != AdEvent::Success) {
          AdsManager::ShowNotice(result);
          return core::GameStateManager::Idle(false);
        }
        // Checked again because the song may have been unlocked while the video ran; nothing is
        // counted then.
        if (song->unlockType != paysFor || song->isUnlocked) return;
        CountVideo(song);
        if (song->isUnlocked && row) PopupStage::Play(row.Get());
        // Redraws only a row that still shows this song; the save below happens either way.
        if (row && row->data == song) row->FillData(true);
        data::DataManager::Save(true);
      },
      node.name, data->id);
}

void StageUI::CountVideo(const data::StagePtr& song) {
  ++song->unlockPay;
  if (song->unlockPay >= song->unlockPrice) UnlockAndPlay(song, UnlockType::Ads);
}

}  // namespace nutmeg::screens
