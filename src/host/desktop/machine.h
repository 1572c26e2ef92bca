#pragma once

#include <string>

#include "engine/app/host.h"

// What the desktop host asks of the operating system.
namespace nutmeg::host {

/// $XDG_DATA_HOME/nutmeg. Throws when the user has no home.
std::string DefaultDataFolder();
/// Nothing of the graphics device; that is the window's to tell.
DeviceInfo DescribeMachine();
/// `otherwise` when the user has none.
std::string DesktopFolder(const std::string& otherwise);
/// Whether a network other than loopback is up.
bool HasNetwork();

}  // namespace nutmeg::host
