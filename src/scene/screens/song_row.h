#pragma once

#include "engine/scene/template.h"

namespace nutmeg::scene {

/// The card of one song in the menu's carousel: thumbnail, name, stars and rank, and the one button
/// that fits the song: play it, pay for it, or add or delete one of the player's own. The card
/// itself is the row's main button; its buttons are named "Play", "Diamonds", "Video", "Stars",
/// "Own song", "Delete", "Preview" and "Favourite".
const Template& SongRowTemplate();

}  // namespace nutmeg::scene
