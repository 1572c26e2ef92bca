#pragma once

#include <string>

#include "driver/driver.h"

namespace nutmeg::abuse {

/// Finds the way a player would take from wherever the game stands back to the menu, and starts
/// the first unlocked song from there. Returns what went wrong, or nothing when the song is ready
/// to be played.
std::string ReachMenuAndStartASong(driver::Driver& game);

}  // namespace nutmeg::abuse
