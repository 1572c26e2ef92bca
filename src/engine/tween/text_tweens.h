#pragma once

#include <string>

#include "engine/tween/tween.h"

namespace nutmeg::engine {

/// What stands in for the letters that are not typed yet.
enum class ScrambleMode {
  None,  ///< The old text's.
  All,
  Uppercase,
  Lowercase,
  Numerals,
};

/// Types `to` over `text`, a field of `target`, letter by letter.
Tween TypeText(Object& target, std::string& text, const std::string& to, float duration,
               ScrambleMode scramble = ScrambleMode::None);

}  // namespace nutmeg::engine
