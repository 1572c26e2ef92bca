/*
 * Animates texts by counting, typing or moving them. A count tweens a progress from 0 to 1, turns
 * it into a whole number and rewrites the text only when that number changes; its completion
 * writes the final number and starts a pulse.
 */
#include "core/helpers/text_extend.h"

#include "core/helpers/transform_extend.h"
#include "engine/base/text.h"
#include "engine/tween/node_tweens.h"

namespace nutmeg::core {
namespace {

constexpr float secondsPerCount = 0.01f;
constexpr float shortestCount = 0.25f;
constexpr float longestCount = 1.5f;

constexpr float pulseScale = 1.05f;
constexpr float pulseTime = 0.25f;
constexpr float pulseDelay = 0.01f;

// The automatic time depends on the end value alone: 100 takes 1 second, 10 is raised to 0.25 and
// 500 is cut to 1.5.
float CountTime(float asked, int endValue) {
  if (asked != TextExtend::automaticTime) return asked;
  return std::clamp(endValue * secondsPerCount, shortestCount, longestCount);
}

}  // namespace

void TextExtend::DOText(Text& uiText, int startValue, int endValue, float timeAnimation,
                        float delayTime, const std::string& format,
                        std::function<void(int)> onChanged, Action onDone) {
  // `shown` keeps the last number between calls. It starts at `endValue`, so a count whose start
  // equals its end reports no change, and its text is left to `finish`. From 0 to 3, a progress of
  // 0.5 shows 1.
  auto show = [=, &uiText, shown = endValue](float progress) mutable {
    // In double precision, where every int is exact.
    const int value =
        static_cast<int>(std::floor(LerpUnclamped<double>(startValue, endValue, progress)));
    if (std::exchange(shown, value) == value) return;
    uiText.text = Fill(format, value);
    Notify(onChanged, value);
  };
  const auto finish = [=, &uiText] {
    uiText.text = Fill(format, endValue);
    // The pulse also replaces the node's other tweens. `onDone` runs as it starts, not when it
    // ends.
    TransformExtend::DoScale(uiText.node, 1, pulseScale, pulseTime, pulseDelay, true);
    Notify(onDone);
  };

  const std::string id = std::to_string(uiText.InstanceId());
  // Has to come before the new tween takes the same id, or it would be stopped as well.
  KillTweens(id);
  TweenValue(uiText, 0, 1, CountTime(timeAnimation, endValue), std::move(show))
      .After(delayTime)
      .Id(id)
      .OnComplete(finish);
}

void TextExtend::DOText(Text& uiText, const std::string& startValue, const std::string& endValue,
                        float timeAnimation, float delayTime, std::string_view /*fomat*/,
                        Action onDone, ScrambleMode scrambleMode) {
  // Started first, since `endValue` may be the text's own field.
  TypeText(uiText, uiText.text, endValue, timeAnimation, scrambleMode)
      .After(delayTime)
      .OnComplete(std::move(onDone));
  // Shown at once, and so during the delay too.
  uiText.text = startValue;
}

void TextMeshExtend::DoMoveY(TextMesh& textMesh, std::string text, float yOffset,
                             float timeAnimation, Action actionOnDone) {
  textMesh.text = std::move(text);
  Move(textMesh.node, Axis::Y, yOffset, timeAnimation).OnComplete(std::move(actionOnDone));
}

}  // namespace nutmeg::core
