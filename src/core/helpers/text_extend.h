#pragma once

#include <string>

#include "engine/render/text_mesh.h"
#include "engine/tween/text_tweens.h"
#include "engine/ui/text.h"

namespace nutmeg::core {

/// Animated UI texts. Times are seconds of scaled time.
struct TextExtend {
  /// As a count's time: longer for a higher end value.
  static constexpr float automaticTime = -1;

  /// Counts, with each number in place of the "{0}" of `format`, and pulses at the end. Replaces a
  /// count that is running on the same text.
  static void DOText(Text& uiText, int startValue, int endValue, float timeAnimation,
                     float delayTime, const std::string& format,
                     std::function<void(int)> onChanged = {}, Action onDone = {});
  /// Types one text over another. `fomat` is not used.
  static void DOText(Text& uiText, const std::string& startValue, const std::string& endValue,
                     float timeAnimation, float delayTime, std::string_view fomat = {},
                     Action onDone = {}, ScrambleMode scrambleMode = ScrambleMode::None);
};

struct TextMeshExtend {
  /// Shows `text`, and moves it to the height `yOffset` in the world.
  static void DoMoveY(TextMesh& textMesh, std::string text, float yOffset, float timeAnimation,
                      Action actionOnDone = {});
};

}  // namespace nutmeg::core
