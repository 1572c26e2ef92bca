#pragma once

#include <cstdint>
#include <vector>

namespace nutmeg {

namespace engine {

using Bytes = std::vector<std::uint8_t>;

}  // namespace engine

// Every layer is written in the engine's words, so they need no qualifying.
using namespace engine;

}  // namespace nutmeg
