#pragma once

#include <string>

#include "score.h"

namespace nutmeg::content {

/// Reads a score file. Throws, naming the file and line, at anything that does not add up.
Score ReadScore(const std::string& path);

}  // namespace nutmeg::content
