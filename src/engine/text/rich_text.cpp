/*
 * Turns marked-up UTF-8 into letters that each carry the innermost size and colour, and the
 * boldness, open at their place. ForEachRun cuts the text at '<' and offers each candidate to
 * OpenTags; what that rejects goes out as plain text. ReadLetters composes and styles the runs,
 * while StripTags joins them as they are, so both agree on what a tag is.
 */
#include "engine/text/rich_text.h"

#include <utf8proc.h>

#include <charconv>

#include "engine/base/text.h"

namespace nutmeg::engine {
namespace {

constexpr std::size_t longestTag = 24;
constexpr float largestSize = 1000;

std::optional<Color> ParseColor(std::string_view digits) {
  if (digits.size() != 6 && digits.size() != 8) return {};
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // Parsing has to reach the last digit: "12G456" stops at the G and is rejected.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
  if (digits.size() == 6) return Color::Hex(static_cast<int>(value));
  // The lowest byte is the opacity: FF000080 gives the colour FF0000 and 128 / 255, about 0.5.
  return Color::Hex(static_cast<int>(value >> 8), static_cast<float>(value & 255) / 255);
}

std::optional<float> ParseSize(std::string_view digits) {
  const auto size = ParseFloat(digits);
  // NaN fails these comparisons, so it is turned away as well.
  return size && *size > 0 && *size <= largestSize ? size : std::nullopt;
}

/// The tags that are open at some place in a text.
class OpenTags {
 public:
  /// Takes in what stands between '<' and '>'. False when that is no tag.
  bool Read(std::string_view tag) {
    constexpr std::string_view sizeTag = "size=", colorTag = "color=#";
    if (tag.starts_with(sizeTag)) return Open(sizes, ParseSize(tag.substr(sizeTag.size())));
    if (tag.starts_with(colorTag)) return Open(colors, ParseColor(tag.substr(colorTag.size())));
    if (tag == "b") return Open(bolds, std::optional(true));
    if (tag == "/size") return Close(sizes);
    if (tag == "/color") return Close(colors);
    return tag == "/b" && Close(bolds);
  }

  StyledLetter Style(char32_t code) const {
    return {code, Innermost(sizes), Innermost(colors), !bolds.empty()};
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& open, std::optional<T> value) {
    // A malformed value pushes nothing and reports false, so the tag stays visible and the open
    // styles don't change.
    if (value) open.push_back(*value);
    return value.has_value();
  }
  template <class T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }
  template <class T>
  static std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional(open.back());
  }

  // Each kind has its own stack, so tags may overlap: in "<b><size=10></b>" the bold closes
  // although the size was opened after it.
  std::vector<float> sizes;
  std::vector<Color> colors;
  std::vector<bool> bolds;
};

/// Calls `take(run, tags)` for each stretch of text between tags.
template <class Take>
void ForEachRun(std::string_view text, Take take) {
  OpenTags tags;
  while (!text.empty()) {
    // The '>' has to be among the first 24 bytes, '<' included, or the '<' counts as text.
    const std::size_t end = text[0] == '<' ? text.substr(0, longestTag).find('>') : text.npos;
    if (end != text.npos && tags.Read(text.substr(1, end - 1))) {
      text.remove_prefix(end + 1);
      continue;
    }
    // The search starts at 1 to pass over a '<' that was just rejected. Each run thus has at least
    // one byte, which lets the loop end.
    const std::string_view run = text.substr(0, text.find('<', 1));
    take(run, tags);
    text.remove_prefix(run.size());
  }
}

// File names often come with their accents and syllables taken apart.
std::vector<utf8proc_int32_t> Composed(std::string_view text) {
  const std::u32string decoded = DecodeUtf8(text);
  std::vector<utf8proc_int32_t> codes(decoded.begin(), decoded.end());
  // This composes in place and returns the new length, or a negative error, upon which the letters
  // stay as decoded. An "e" followed by U+0301 becomes one "é", but only within a run: a tag
  // between them keeps them apart.
  const auto count = utf8proc_normalize_utf32(codes.data(), std::ssize(codes), UTF8PROC_COMPOSE);
  if (count >= 0) codes.resize(count);
  return codes;
}

}  // namespace

std::vector<StyledLetter> ReadLetters(std::string_view text, bool readTags) {
  std::vector<StyledLetter> letters;
  letters.reserve(text.size());
  const auto append = [&](std::string_view run, const OpenTags& tags) {
    for (const auto code : Composed(run)) letters.push_back(tags.Style(code));
  };
  if (readTags) {
    ForEachRun(text, append);
  } else {
    append(text, {});
  }
  return letters;
}

std::string StripTags(std::string_view text) {
  std::string plain;
  ForEachRun(text, [&](std::string_view run, const OpenTags&) { plain += run; });
  return plain;
}

}  // namespace nutmeg::engine
