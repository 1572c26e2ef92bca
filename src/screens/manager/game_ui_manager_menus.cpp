// What the manager asks of the song list, the shops and the app-open ad.

#include "screens/manager/game_ui_manager.h"
#include "screens/shops/popup_character.h"
#include "screens/songs/popup_stage.h"

namespace nutmeg::screens {

Routine GameUIManager::BuildSongList() {
  if (!popupStages) co_return co_await NextFrame();
  co_await popupStages->DoInit(false);
}

void GameUIManager::RefillSongList() {
  if (popupStages) popupStages->FillData();
}

void GameUIManager::RefillCharacterShop() {
  if (popupCharacters) popupCharacters->FillData();
}

bool GameUIManager::IsOpenAdShowing() { return false; }

bool GameUIManager::IsOpenAdLoading() { return false; }

void GameUIManager::CancelOpenAd() {}

}  // namespace nutmeg::screens
