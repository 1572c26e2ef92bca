#pragma once

namespace nutmeg::gameplay {

/// How the player plays a target.
enum class GameControlType {
  Touch,  ///< By tapping while the footballer is in its window.
  Drag,   ///< By steering the footballer's hit box onto it.
};

}  // namespace nutmeg::gameplay
