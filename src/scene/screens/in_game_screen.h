#pragma once

#include "scene/game_scene.h"
#include "scene/kit/widget.h"
#include "screens/in_game/ui_in_game.h"

namespace nutmeg::scene {

/// What lies over the pitch during a run: score, streak, progress and hearts, the hint before the
/// first touch, and the pause card. Its buttons are named "Pause", "Resume" and "Home"; every other
/// press goes through to the pitch.
screens::UIInGame& BuildInGameScreen(Parent uiRoot, ControlMode control);

}  // namespace nutmeg::scene
