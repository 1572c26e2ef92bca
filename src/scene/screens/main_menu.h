#pragma once

#include "engine/ui/controls.h"
#include "scene/kit/widget.h"
#include "screens/songs/popup_stage.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::scene {

/// What others connect to the main menu.
struct MainMenu {
  /// The screen itself, which the shops hide while they are open.
  ui::UIAnimation& screen;
  /// The song list, on a node of its own that always stays active.
  screens::PopupStage& songs;
  /// Tiles along the bottom; what they open is for the caller to add. Each has room for a badge
  /// at its upper right corner.
  Button& balls;
  Button& characters;
  Button& themes;
  Button& settings;
};

/// The main menu: the diamond and star counters, the three views of the song list (favourites, all,
/// the player's own), the song carousel, and the tiles of the shops and the settings. Behind it, on
/// `root`, lies the menu's backdrop, which is seen while the menu is.
MainMenu BuildMainMenu(Node& root, Parent uiRoot);

}  // namespace nutmeg::scene
