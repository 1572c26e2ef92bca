/*
 * Types a new text over an old one by writing a growing start of the new, followed by what is left
 * of the old or by random letters. It counts in decoded code points, so no UTF-8 sequence is cut,
 * and encodes the result at each step.
 */
#include "engine/tween/text_tweens.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace nutmeg::engine {
namespace {

char32_t RandomLetter(ScrambleMode scramble) {
  std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // The table holds 26 capitals, 26 small letters and then the digits, from index 52.
  if (scramble == ScrambleMode::Uppercase) letters = letters.substr(0, 26);
  if (scramble == ScrambleMode::Lowercase) letters = letters.substr(26, 26);
  if (scramble == ScrambleMode::Numerals) letters = letters.substr(52);
  return letters[Random::Range(0, static_cast<int>(letters.size()))];
}

std::size_t Share(const std::u32string& text, float progress) {
  return std::lround(Clamp01(progress) * static_cast<float>(text.size()));
}

}  // namespace

Tween TypeText(Object& target, std::string& text, const std::string& to, float duration,
               ScrambleMode scramble) {
  return StartTween(target, duration, [&text, end = DecodeUtf8(to), scramble]() -> TweenStep {
    // The old text is read when the tween begins, while `to` was decoded at the call.
    return [&text, start = DecodeUtf8(text), end, scramble](float progress) {
      std::u32string shown = end.substr(0, Share(end, progress));
      if (scramble == ScrambleMode::None) {
        // The old text gives way at its own pace. Going from 10 letters to 4, halfway shows 2 new
        // ones and then the old from index 5. The inner std::min keeps substr in range when the
        // old text is shorter.
        shown +=
            start.substr(std::min(std::max(shown.size(), Share(start, progress)), start.size()));
      } else {
        while (shown.size() < end.size()) shown += RandomLetter(scramble);
      }
      text = EncodeUtf8(shown);
    };
  });
}

}  // namespace nutmeg::engine
