#pragma once

#include <string>

#include "driver/driver.h"

namespace nutmeg::driver {

/// Drags the menu's song list until the row of that song is centred and the list is still. The
/// empty id is the empty slot for one of the player's own songs. Throws `Failure` when the list is
/// not on screen, shows no such row, or will not stop at it.
void ScrollToSong(Driver& driver, const std::string& id);
/// The same, and then taps the row.
void ChooseSong(Driver& driver, const std::string& id);

}  // namespace nutmeg::driver
