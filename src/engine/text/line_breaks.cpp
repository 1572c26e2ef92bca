/*
 * Sorts letters for line breaking by fixed ranges and lists, asking utf8proc only about invisible
 * ones. MayBreakBetween tries its vetoes first, so punctuation and spaces outrank the ideograph
 * rule. No state is kept between calls.
 */
#include "engine/text/line_breaks.h"

#include <utf8proc.h>

#include <string_view>

namespace nutmeg::engine {
namespace {

constexpr char32_t zeroWidthSpace = 0x200B;
constexpr std::u32string_view neverFirst =
    U"!%),.:;?]}"
    U"…’”、。，．：；？！）］｝〉》」』】〕・ー～〜々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view neverLast = U"([{‘“（［｛〈《「『【〔";

// Korean is left out: it has spaces between its words.
bool IsIdeographic(char32_t letter) {
  return (letter >= 0x2E80 && letter <= 0x312F) || (letter >= 0x3190 && letter <= 0x9FFF) ||
         (letter >= 0xF900 && letter <= 0xFAFF) || (letter >= 0xFF00 && letter <= 0xFF9F) ||
         (letter >= 0x20000 && letter <= 0x3FFFF);
}

bool IsAmong(std::u32string_view letters, char32_t letter) {
  return letters.find(letter) != std::u32string_view::npos;
}

}  // namespace

bool IsSpace(char32_t letter) { return letter == ' ' || letter == '\t' || letter == 0x3000; }

bool IsInvisible(char32_t letter) {
  const utf8proc_property_t* property =
      utf8proc_get_property(static_cast<utf8proc_int32_t>(letter));
  // A tab is a control character (category Cc) too, so spaces are ruled out first; a newline does
  // count as invisible.
  return !IsSpace(letter) && (property->ignorable || property->category == UTF8PROC_CATEGORY_CC);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // No break comes before a space, so a run of spaces stays whole at the end of its line.
  if (IsSpace(after) || IsAmong(neverFirst, after) || IsAmong(neverLast, before)) return false;
  // "-5" holds together, while "well-known" may break after its hyphen.
  if (before == '-') return after < '0' || after > '9';
  return IsSpace(before) || before == zeroWidthSpace || IsIdeographic(before) ||
         IsIdeographic(after);
}

}  // namespace nutmeg::engine
