/*
 * Looks up a state's trigger name by its position in a table, so the names must keep the
 * enumerators' order.
 */
#include "gameplay/skins/anim_state.h"

#include <array>

namespace nutmeg::gameplay {

std::string_view ToString(AnimState state) {
  static constexpr std::array names{"Idle",     "Run",       "Lose",      "Victory",    "Stumble",
                                    "Idle0",    "Tackle",    "CatchLeft", "CatchRight", "Shoot",
                                    "PassLeft", "PassRight", "Hit",       "Fall"};
  // A value with no entry throws std::out_of_range.
  return names.at(static_cast<std::size_t>(state));
}

}  // namespace nutmeg::gameplay
