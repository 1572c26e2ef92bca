#pragma once

#include <string>

namespace nutmeg::host {

/// Makes the folder if need be, and returns its absolute path. Throws when there is none and it
/// cannot be made; one that is read-only is kept.
std::string PrepareDataFolder(const std::string& path);

}  // namespace nutmeg::host
