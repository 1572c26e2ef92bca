#pragma once

#include "scene/screens/main_menu.h"
#include "screens/shops/popup_ball.h"
#include "screens/shops/popup_character.h"
#include "screens/shops/popup_theme.h"

namespace nutmeg::scene {

struct Shops {
  screens::PopupBall& balls;
  screens::PopupCharacter& characters;
  screens::PopupTheme& themes;
};

/// The three shops, opened from the main menu's tiles, each with its notice badge on its tile. A
/// shop leaves the upper half of the screen to the pitch, where its preview shows, and lists its
/// items in a strip along the bottom, over the video for diamonds. The badges are brought up to
/// date whenever the menu comes back.
Shops BuildShops(Parent uiRoot, const MainMenu& menu);

}  // namespace nutmeg::scene
