#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/base.h"

// Texts are UTF-8. Nothing here depends on the locale.
namespace nutmeg::engine {

/// Without leading and trailing white space.
std::string Trim(std::string_view text);
/// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Each invalid byte becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// The number that the whole text spells, white space around it aside.
std::optional<int> ParseInt(std::string_view text);
/// As `ParseInt`, with a decimal point. Finite numbers only.
std::optional<float> ParseFloat(std::string_view text);

/// A number by a pattern such as "#0.0" or "00": each 0 is a digit always written, each # one
/// written only when it counts. Halves round away from zero.
std::string FormatNumber(double value, std::string_view pattern);
/// `format` with `value` in place of each "{0}".
std::string Fill(std::string_view format, std::string_view value);
std::string Fill(std::string_view format, long long value);

}  // namespace nutmeg::engine
