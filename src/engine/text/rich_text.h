#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

// The tags are <size=14>, <color=#RRGGBB[AA]> and <b>. They nest, and one that is never closed
// lasts to the end. Anything else, a closing tag with nothing to close included, is plain text.
namespace nutmeg::engine {

/// A letter, and what the tags around it ask for.
struct StyledLetter {
  char32_t code = 0;
  std::optional<float> size;
  std::optional<Color> color;
  bool bold = false;
};

/// Accents are joined to their letters, and invalid UTF-8 becomes the replacement character.
std::vector<StyledLetter> ReadLetters(std::string_view text, bool readTags);
std::string StripTags(std::string_view text);

}  // namespace nutmeg::engine
