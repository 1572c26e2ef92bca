// The small effects that `UIAnimation` offers to the screens.

#include <algorithm>
#include <cmath>

#include "core/helpers/transform_extend.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "music/players/sound_manager.h"
#include "ui/panels/ui_animation.h"

namespace nutmeg::ui {
namespace {

using core::TransformExtend;
using music::SoundManager;

/// The share of a blink's time that its way out takes; the rest is the way back.
constexpr float fadeOutShare = 0.7f;

constexpr float secondsToAUnit = 0.01f;
constexpr float shortestCount = 0.25f;
constexpr float longestCount = 1.5f;

/// Clears the way for an effect; false when there is no target.
bool TakeOver(const Object* target, const std::string& effect) {
  if (target) {
    KillTweens(*target);
  } else {
    Log::Error("[UIAnimation] " + effect + ": target NULL");
  }
  return target;
}

}  // namespace

void UIAnimation::DoShakeScreen(Node* tran, float timeAnimation, float strength, float timeDelay,
                                Action onDone) {
  if (!tran) return;
  TransformExtend::DoShakeScreen(*tran, timeAnimation, strength, timeDelay, std::move(onDone));
}

void UIAnimation::DoScale(Node* tran, float scaleTo, float timeAnimation, float delayTime,
                          bool autoRevese) {
  if (!TakeOver(tran, "DoScale")) return;
  TransformExtend::DoScale(tran, 1, scaleTo, timeAnimation, delayTime, autoRevese);
}

void UIAnimation::DoMoveZ(Node* tran, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Action onDone) {
  if (!TakeOver(tran, "DoScale")) return;
  TransformExtend::DoMoveZ(tran, from, to, timeAnimation, delayTime, autoRevese, std::move(onDone));
}

void UIAnimation::DoRotateZ(Node* tran, float to, float timeAnimation, float delayTime,
                            Action onDone) {
  if (!TakeOver(tran, "DoRotateZ")) return;
  TransformExtend::DoRotateZ(tran, to, timeAnimation, delayTime, std::move(onDone));
}

void UIAnimation::DoAlpha(Image* img, float from, float to, float timeAnimation, float delayTime,
                          bool autoRevese, Action onDone) {
  if (!TakeOver(img, "DoScale")) return;
  // Set at once, so the image already shows the starting alpha while a delay runs.
  img->color.a = from;
  const auto lastLeg = [img, onDone](float alpha, float seconds) {
    Fade(*img, alpha, seconds).With(Ease::OutCubic).OnComplete(onDone);
  };
  if (!autoRevese) return lastLeg(to, timeAnimation);
  // A blink of 1 s spends 0.7 s on the way to the target alpha and 0.3 s on the way back. The
  // callback belongs to the last leg, so it runs once, after the return. The lambda copies what it
  // needs because it runs after this function has returned.
  Fade(*img, to, timeAnimation * fadeOutShare).With(Ease::InCubic).After(delayTime).OnComplete([=] {
    lastLeg(from, timeAnimation * (1 - fadeOutShare));
  });
}

void UIAnimation::DoNumber(Text& text, int startValue, int endValue, const std::string& fomat,
                           Action onDone) {
  DoNumber(text, startValue, endValue, fomat, secondsToAUnit, "sfx_score_loop", "sfx_score_stop",
           std::move(onDone));
}

void UIAnimation::DoNumber(Text& text, int startValue, int endValue, const std::string& fomat,
                           float timeAnimationScale, const std::string& soundCount,
                           const std::string& soundCompleted, Action onDone) {
  text.text = std::to_string(startValue);
  // The length depends on the end value and not on the distance, so a count down from 1000 to 0
  // takes the shortest time.
  const float time = std::clamp(endValue * timeAnimationScale, shortestCount, longestCount);
  // The text is held by reference and must outlive the count. The lambda is mutable because it
  // remembers the number last shown.
  const auto step = [=, &text, shown = static_cast<long long>(startValue)](float progress) mutable {
    const auto value = std::llround(std::floor(std::lerp(startValue, endValue, progress)));
    // Many frames fall on the same whole number: 3.2 and 3.7 both give 3. Only a change plays the
    // sound and writes the text.
    if (std::exchange(shown, value) == value) return;
    SoundManager::Play(soundCount);
    text.text = Fill(fomat, value);
  };
  TweenValue(text, 0, 1, time, step).OnComplete([=, &text] {
    SoundManager::Play(soundCompleted);
    // Needed when start and end are equal, since no step then writes the formatted text.
    text.text = Fill(fomat, endValue);
    Notify(onDone);
  });
}

}  // namespace nutmeg::ui
