#pragma once

#include <string>
#include <string_view>

#include "driver/driver.h"

namespace nutmeg::driver {

/// Carries out one line of the command language, and returns its answer as one line of JSON:
/// {"ok":true,...} or {"ok":false,"error":"..."}.
std::string RunCommand(Driver& driver, std::string_view line);

/// Every command with what it does, one to a line.
std::string DescribeCommands();

}  // namespace nutmeg::driver
