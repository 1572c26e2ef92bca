/*
 * Moves a camera's background and a list of sprites to the colours of one gradient out of several.
 * Both forms of Set and Next choose the index, and Change then publishes that gradient in
 * CurrentColorGradient and starts the tweens. The static Set works through instance, so it has no
 * effect until a component has been created.
 */
#include "ui/colors/ui_background_color.h"

#include "engine/tween/tween.h"
#include "ui/colors/wrap_index.h"

namespace nutmeg::ui {
namespace {

// Seconds.
constexpr float stageChangeTime = 2.5f;
constexpr float stageChangeDelay = 0.5f;
constexpr float firstDelay = 0.25f;
/// The sprites start at once, and take this share of the camera's time.
constexpr float spriteTimeShare = 0.8f;

Color KeyColor(const Gradient& gradient, std::size_t key) {
  const float alpha = key < gradient.alphaKeys.size() ? gradient.alphaKeys[key].alpha : 1;
  return gradient.colorKeys[key].color.WithAlpha(alpha);
}

}  // namespace

void UIBackgroundColor::OnFirstFrame() {
  // A stage's gradient may have been chosen already, earlier in this frame.
  if (currentIndex < 0) Set(0, 0, firstDelay);
}

void UIBackgroundColor::Set(int index) {
  if (instance) instance->Set(index, stageChangeTime, stageChangeDelay);
}

void UIBackgroundColor::Set(int index, float timeAnimation, float timeDelay, Action onDone) {
  index = WrapIndex(index, colorGradients.size());
  // The index is stored and compared in one step. With three gradients, 4 wraps to 1, and nothing
  // starts if 1 was current already.
  if (std::exchange(currentIndex, index) != index) {
    Change(timeAnimation, timeDelay, std::move(onDone));
  }
}

void UIBackgroundColor::Next(float timeAnimation, float timeDelay, Action onDone) {
  ++currentIndex;
  Change(timeAnimation, timeDelay, std::move(onDone));
}

void UIBackgroundColor::Change(float timeAnimation, float timeDelay, Action onDone) {
  if (!cameraColor || colorGradients.empty()) return;
  // Next only counts up, so its wrap happens here: the last of three gradients goes from 2 to 3
  // and then to 0.
  if (onlyOneColor || currentIndex >= std::ssize(colorGradients)) currentIndex = 0;
  const Gradient& gradient = colorGradients[currentIndex];
  CurrentColorGradient = gradient;
  // A gradient without colour keys is still published above, but nothing is tinted and onDone does
  // not run.
  if (gradient.colorKeys.empty()) return;
  const Color last = KeyColor(gradient, gradient.colorKeys.size() - 1);
  for (const auto& sprite : spriteRenders) {
    if (sprite) Tint(*sprite, last, timeAnimation * spriteTimeShare);
  }
  Animate(*cameraColor, cameraColor->backgroundColor, KeyColor(gradient, 0), timeAnimation)
      .After(timeDelay)
      .OnComplete(std::move(onDone));
}

}  // namespace nutmeg::ui
