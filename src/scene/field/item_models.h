#pragma once

#include "scene/field/play_field.h"

namespace nutmeg::scene {

/// Gives every ball, character and theme of the catalogues the model that the pitch shows for it,
/// each time the game data is loaded. A ball is a two-tone ball, a character a footballer in his
/// kit, and a theme the sky, light and grass of the stadium.
void DressShopItems(PlayField& field);

}  // namespace nutmeg::scene
