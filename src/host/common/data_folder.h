#pragma once

#include <string>

namespace nutmeg::host {

/// Makes the folder if need be, and returns its absolute path. Throws when it cannot be written to.
std::string PrepareDataFolder(const std::string& path);

}  // namespace nutmeg::host
