/*
 * Trims, splits, replaces, parses and formats text, and changes its case. Case mapping decodes
 * UTF-8 to code points, maps each and encodes them again. Parsing trims first and gives an empty
 * optional unless all that remains is one finite number in range. Fill is Replace on the marker
 * {0}.
 */
#include "engine/base/text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nutmeg::engine {
namespace {

std::string MapLetters(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string letters = DecodeUtf8(text);
  for (char32_t& letter : letters) letter = map(static_cast<utf8proc_int32_t>(letter));
  return EncodeUtf8(letters);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  const std::string digits = Trim(text);
  // from_chars refuses a leading plus, so it is skipped here. "+5" gives 5, while "+-5" keeps its
  // plus and fails.
  const bool hasPlus = digits.starts_with('+') && !digits.starts_with("+-");
  const char* end = digits.data() + digits.size();
  Number value{};
  const auto [stop, error] = std::from_chars(digits.data() + hasPlus, end, value);
  // `stop` short of the end means trailing characters, as in "12px". from_chars also reads "inf"
  // and "nan", which the last test refuses.
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return {};
  return value;
}

std::size_t CountZeros(std::string_view pattern) {
  return std::count(pattern.begin(), pattern.end(), '0');
}

}  // namespace

std::string Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(blanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Each separator ends a piece, so "a,,b" gives "a", "" and "b", and empty text gives one empty
  // piece.
  for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 forever. Inserted text is not searched again, so replacing
  // "a" with "aa" ends.
  for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  result.append(text);
  return result;
}

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != text.npos;
}

std::string ToLower(std::string_view text) { return MapLetters(text, utf8proc_tolower); }

std::string ToUpper(std::string_view text) { return MapLetters(text, utf8proc_toupper); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string letters;
  while (!text.empty()) {
    utf8proc_int32_t letter = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto length = utf8proc_iterate(bytes, std::ssize(text), &letter);
    // A malformed sequence yields a replacement character and skips one byte, so the loop always
    // moves on.
    letters.push_back(length > 0 ? letter : U'\uFFFD');
    text.remove_prefix(length > 0 ? length : 1);
  }
  return letters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t letter : text) {
    utf8proc_uint8_t bytes[4];
    // The length is 0 for a value beyond U+10FFFF, which then adds nothing.
    const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(letter), bytes);
    result.append(bytes, bytes + length);
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string FormatNumber(double value, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  const std::size_t point = std::min(pattern.find('.'), pattern.size());
  const std::string_view afterPoint = pattern.substr(std::min(point + 1, pattern.size()));
  const std::size_t decimals = afterPoint.size();
  // Shifts the kept decimals into a whole number: 3.14159 with "0.00" becomes 314, split later
  // into "3" and "14".
  const double scaled = std::round(std::abs(value) * std::pow(10, decimals));

  std::string whole = scaled == 0 ? "" : fmt::format("{:.0f}", scaled);
  const std::size_t leastDigits = CountZeros(pattern.substr(0, point)) + decimals;
  // Leading zeros guarantee enough digits for the split: 0.05 with "0.00" goes from "5" to "005",
  // giving "0.05".
  if (whole.size() < leastDigits) whole.insert(0, leastDigits - whole.size(), '0');
  std::string fraction = whole.substr(whole.size() - decimals);
  whole.resize(whole.size() - decimals);
  while (fraction.size() > CountZeros(afterPoint) && fraction.back() == '0') fraction.pop_back();

  // A value that rounds to zero loses its minus: -0.001 with "0.00" gives "0.00".
  return (value < 0 && scaled != 0 ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string Fill(std::string_view format, std::string_view value) {
  return Replace(format, "{0}", value);
}

std::string Fill(std::string_view format, long long value) {
  return Fill(format, std::to_string(value));
}

}  // namespace nutmeg::engine
