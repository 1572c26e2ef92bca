#pragma once

#include <string_view>

namespace nutmeg::gameplay {

/// What the model of a footballer, defender or keeper can be told to do.
enum class AnimState {
  Idle,
  Run,
  Lose,
  Victory,
  Stumble,
  Idle0,
  Tackle,
  CatchLeft,
  CatchRight,
  Shoot,
  PassLeft,
  PassRight,
  Hit,
  Fall,
};

/// The enumerator's name, which is also the name of its animator trigger.
std::string_view ToString(AnimState state);

}  // namespace nutmeg::gameplay
