// What the manager asks of the song list and the shops.

#include "screens/manager/game_ui_manager.h"

namespace nutmeg::screens {

Routine GameUIManager::BuildSongList() { co_await NextFrame(); }

void GameUIManager::RefillSongList() {}

void GameUIManager::RefillCharacterShop() {}

bool GameUIManager::IsOpenAdShowing() { return false; }

bool GameUIManager::IsOpenAdLoading() { return false; }

void GameUIManager::CheckNotificationCloud(const Action& onDone) { CheckNotificationLocal(onDone); }

}  // namespace nutmeg::screens
