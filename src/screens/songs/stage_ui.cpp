/*
 * Draws one row of the song list from its song record. FillData runs its steps in a fixed order:
 * ShowPrice may itself unlock a song whose stars are reached or a slot that is paid for, and
 * ShowButtons then settles buttons, card and lock by the resulting `isUnlocked`. The record is
 * shared with the catalogue, so such an unlock, like SetSelected, changes the song itself and not
 * just its look.
 */
#include "screens/songs/stage_ui.h"

#include <exception>

#include "core/helpers/transform_extend.h"
#include "data/store/data_manager.h"
#include "engine/app/device.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "screens/songs/popup_stage.h"

namespace nutmeg::screens {
namespace {

using data::UnlockType;

// Row widths on narrow screens, in layout units.
constexpr float narrowWidth = 430;
constexpr float slimWidth = 445;
constexpr float narrowRatio = 2;
constexpr float slimRatio = 1.8f;

void Show(const Ref<Button>& button, bool shown) {
  if (button) button->node.SetActive(shown);
}

// The words bring their own leading space. Both 0 and 1 take the singular: 1 gives "1 diamond", 2
// gives "2 diamonds".
std::string Plural(int n, const std::string& one, const std::string& many) {
  return std::to_string(n) + (n < 2 ? one : many);
}

}  // namespace

void StageUI::OnFirstFrame() {
  FitToScreen();
  if (node.ChildCount() > 0) content = node.Child(0);
  WireButtons();
  // The base hid the new-item mark when the row first became active, which for a list built out
  // of sight comes after its first fill.
  if (data) ShowNewMark();
}

void StageUI::FitToScreen() {
  const Vec2 screen(Screen::Size());
  float width = node.Size().x;
  if (screen.x * narrowRatio <= screen.y) {
    width = narrowWidth;
  } else if (screen.x * slimRatio <= screen.y) {
    width = slimWidth;
  } else {
    return;
  }
  node.SetSize({width, node.Size().y});
}

// Deselecting leaves the catalogue's current song alone; it changes when another song is selected.
void StageUI::SetSelected(bool value) {
  if (!data) return;
  data->isSelected = value;
  RotateThumb(value);
  if (selectedMark) selectedMark->SetActive(value);
  if (!value) return;
  if (const auto stages = data::DataManager::StageDatas()) stages->SetCurrent(data);
}

void StageUI::RotateThumb(bool isOn) {
  if (thumbAnimation) thumbAnimation->SetEnabled(isOn);
}

// An exception is logged and ends this row's fill at the failing step, so the caller can go on
// with other rows. The parameter has no effect.
void StageUI::FillData(bool /*showButtons*/) {
  if (!data) return;
  try {
    ShowRecords();
    ShowNewMark();
    ShowPrice();
    ShowButtons();
  } catch (const std::exception& error) {
    Log::Error(node.name + " - FillData: " + error.what());
  }
}

void StageUI::ShowRecords() {
  const data::StageData& song = *data;
  if (index) {
    // Index 0 goes before the lock: a locked song shows "?" at index 0 but "¿" at index 7.
    index->text = song.index == 0 ? "?" : !song.isUnlocked ? "¿" : std::to_string(song.index);
  }
  if (nameInfo) nameInfo->text = song.name;
  if (descriptionInfo) {
    descriptionInfo->text = song.description.empty() ? "Let's music...!" : song.description;
  }
  if (rankInfo && perfectInfo) {
    rankInfo->text = song.Rank();
    perfectInfo->text = std::to_string(song.arcurate);
  }
  if (starImage && !starSpites.empty()) {
    // Clamped before the cast, since a negative count would turn into a huge index. The second
    // limit covers a short list: with three sprites, the last one serves for every count from 2
    // up.
    const auto stars =
        static_cast<std::size_t>(std::clamp(song.star, 0, data::StageData::maxStars));
    starImage->sprite = starSpites[std::min(stars, starSpites.size() - 1)];
  }
}

// Needs `data`, which both callers check. An empty slot is created with a count of 1 and so gets
// no mark, while a finished own song is set back to 0 and does.
void StageUI::ShowNewMark() {
  if (noticeObj) noticeObj->SetActive(data->isUnlocked && data->count == 0);
}

// Stars are measured against the player's total and are not spent: a price of 30 with 28 collected
// leaves 2. The other types subtract what was already paid in. Without user data the total counts
// as 0.
int StageUI::PriceLeft() const {
  const data::StageData& song = *data;
  if (song.unlockType == UnlockType::Star) {
    const auto user = data::DataManager::UserData();
    return song.unlockPrice - (user ? user->TotalStar() : 0);
  }
  return song.unlockPrice - song.unlockPay;
}

// A button counts only if its price text is there too, because ShowPrice writes to that text
// without a check.
Button* StageUI::UnlockButton() const {
  switch (data->unlockType) {
    case UnlockType::Coin:
      return buttonUnlockCoinPrice ? buttonUnlockCoin.Get() : nullptr;
    case UnlockType::Ads:
      return buttonUnlockAdsPrice ? buttonUnlockAds.Get() : nullptr;
    case UnlockType::Local:
      return buttonLocalSongPrice ? buttonLocalSong.Get() : nullptr;
    case UnlockType::Star:
      return buttonUnlockStarPrice ? buttonUnlockStar.Get() : nullptr;
    default:
      return nullptr;
  }
}

// What a locked song costs, and the unlocks that need no payment: stars reached, a slot paid for.
void StageUI::ShowPrice() {
  data::StageData& song = *data;
  for (const auto& button : {buttonPlay, buttonUnlockCoin, buttonUnlockAds, buttonUnlockStar,
                             buttonLocalSong, buttonDelete}) {
    Show(button, false);
  }
  if (toogleFavorite) toogleFavorite->SetOnSilently(song.isFavorite);
  // A picture that is already set stays, so refills do not move the rotation of default thumbnails
  // on.
  if (thumbImage && !thumbImage->sprite) {
    thumbImage->sprite = PopupStage::SongThumb(song.idThumb);
    if (!thumbImage->sprite) thumbImage->sprite = PopupStage::DefaultThumb();
  }
  if (buttonPreviewProcess) buttonPreviewProcess->fillAmount = 0;
  if (song.isUnlocked) return;

  // Stays as the text for a song that has no unlock button.
  costStatus = "Let's play to unlocking!";
  Button* unlock = UnlockButton();
  if (unlock) {
    const int n = PriceLeft();
    switch (song.unlockType) {
      case UnlockType::Coin:
        costStatus = "Unlock with " + Plural(n, " diamond", " diamonds");
        buttonUnlockCoinPrice->text = std::to_string(n);
        break;
      case UnlockType::Ads:
        // The last video is labelled "FREE": with a price of 3, one video watched leaves 2 and
        // shows the number, two leave 1 and show "FREE".
        if (n < 2) {
          buttonUnlockAdsPrice->text = Fill(subFontSize, "FREE");
          costStatus = "Watch a video to unlock";
        } else {
          buttonUnlockAdsPrice->text = std::to_string(n) + Fill(subFontSize, "AD");
          costStatus = "Watch " + std::to_string(n) + " videos to unlock";
        }
        break;
      case UnlockType::Local:
        // A slot that is paid for opens here, during the fill. With a price of 1, the first slot's
        // payment of 1 leaves 0.
        if (n < 1) {
          buttonLocalSongPrice->text.clear();
          song.isUnlocked = true;
          song.unlockBy = UnlockType::Ads;
        } else {
          buttonLocalSongPrice->text = Fill(subFontSize, "FREE");
          if (imageLocalSong) imageLocalSong->sprite = spriteVideoLocalSong;
          costStatus = "Watch a video to add";
        }
        break;
      case UnlockType::Star:
        if (n == 1) costStatus = "Collect only one star to unlock";
        if (n > 1) costStatus = "Collect " + std::to_string(n) + " stars to unlock";
        if (n <= 0) {
          song.isUnlocked = true;
          song.unlockBy = UnlockType::Star;
        }
        buttonUnlockStarPrice->text = std::to_string(std::max(n, 0));
        break;
      default:
        break;
    }
    // Reached even if the switch has just unlocked the song. The locked look set from here on is
    // then undone by ShowButtons, which must therefore run afterwards.
    unlock->node.SetActive(true);
  }
  if (stageInfoGroup) stageInfoGroup->SetActive(false);
  if (statusInfo) {
    statusInfo->text = costStatus;
    statusInfo->node.SetActive(true);
  }
  if (imageMain) imageMain->sprite = lockColor;
}

void StageUI::ShowButtons() {
  const data::StageData& song = *data;
  if (song.isUnlocked) {
    Show(buttonPlay, true);
    for (const auto& button : {buttonUnlockCoin, buttonUnlockAds, buttonUnlockStar}) {
      Show(button, false);
    }
    if (stageInfoGroup) stageInfoGroup->SetActive(true);
    if (statusInfo) statusInfo->node.SetActive(false);
  }
  if (lockedMark) lockedMark->SetActive(!song.isUnlocked);
  if (song.unlockType == UnlockType::Local) {
    if (song.isUnlocked) {
      // An unlocked slot offers adding a song; once it has an id, it offers playing and deleting
      // instead. This overrides the play button shown above.
      const bool isSlot = song.id.empty();
      if (imageLocalSong && isSlot) imageLocalSong->sprite = spriteAddLocalSong;
      Show(buttonLocalSong, isSlot);
      Show(buttonPlay, !isSlot);
      Show(buttonDelete, !isSlot);
      if (buttonLocalSongPrice) buttonLocalSongPrice->text.clear();
    } else if (imageLocalSong) {
      imageLocalSong->sprite = spriteVideoLocalSong;
    }
    if (imageMain) imageMain->sprite = localColor;
  } else if (imageMain) {
    imageMain->sprite = song.isUnlocked ? unlockColor : lockColor;
  }
  if (flipTransform) core::TransformExtend::SetScaleX(*flipTransform, song.index % 2 ? -1 : 1);
}

}  // namespace nutmeg::screens
