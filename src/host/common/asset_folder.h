#pragma once

#include <string>

namespace nutmeg::host {

/// The nearest "assets" folder beside the running program or above it. Throws when there is none.
std::string FindAssetFolder();

}  // namespace nutmeg::host
