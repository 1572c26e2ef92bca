#pragma once

#include <functional>
#include <string>

namespace nutmeg::bench {

/// Writes the save of a player who has been here before, so that a launch opens on the menu.
/// `change` may add to the catalogues of `DataManager` before the save is written.
void ArrangeSave(const std::string& folder, const std::function<void()>& change = {});

}  // namespace nutmeg::bench
