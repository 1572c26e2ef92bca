#pragma once

#include "scene/kit/widget.h"
#include "screens/result/ui_game_over.h"

namespace nutmeg::scene {

/// The end of a run over the darkened pitch: the offer to continue, or the result with its stars,
/// numbers, diamonds, reward bar and two suggestion cards. The result's buttons are "Home",
/// "Restart", "Share" and "MultiplyCoins"; the offer's "ContinueByVideo", "ContinueFree",
/// "ContinueByDiamonds", "Skip" and "NoThanks"; the cards "Suggestion1" and "Suggestion2".
screens::UIGameOver& BuildResultScreen(Parent uiRoot);

}  // namespace nutmeg::scene
