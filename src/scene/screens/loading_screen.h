#pragma once

#include "scene/kit/widget.h"
#include "screens/loading/ui_load_game.h"

namespace nutmeg::scene {

/// The screen between the menu and a run: a ball that turns as the song and its notes load, the
/// percentage, and a bar.
screens::UILoadGame& BuildLoadingScreen(Parent uiRoot);

}  // namespace nutmeg::scene
